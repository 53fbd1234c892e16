/*
 * Tests scene names for route rows; a name that does not parse as an integer fails the range test.
 */
#include "shell/BackRoute.h"

#include "shell/TextParse.h"

namespace shell {

bool BackRoute::SceneNumberIn(const BackContext& c, int lo, int hi) {
    std::optional<int> n = TextParse::Int(c.scene);
    return n && *n >= lo && *n <= hi;
}

bool BackRoute::SceneStartsWith(const BackContext& c, const std::string& prefix) {
    return c.scene.size() >= prefix.size() && c.scene.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace shell
