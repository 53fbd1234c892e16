#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/Engine.h"

namespace hook_arena {

// The analytics recorder: times rounds and builds the parameter sets of its three events. Nothing is
// sent; the last set built is kept for inspection.
class Metrica : public platform::Behaviour {
public:
    using Value = std::variant<int, std::string>;
    using Params = std::map<std::string, Value>;

    float gameTimer = 0;
    std::string lastEvent;
    Params lastParams;

    void Start() override;
    void Update() override;
    void level_start(int level_number, const std::string& level_name, int level_count);
    void level_finish(int level_number, const std::string& level_name, int level_count, const std::string& winlose,
                      int progress, int continues);
    void skin_unlock(const std::string& skin_type, const std::string& skin_name, const std::string& skin_rarity,
                     const std::string& unlock_type);

    // The recorder of the running game, or null.
    static Metrica* Find();

private:
    Params LevelParams(const std::string& level_name, int level_count) const;
};

}  // namespace hook_arena
