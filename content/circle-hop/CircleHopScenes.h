#pragma once
// What the circle-hopping game's content files share.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"

namespace circle_hop::content {

void RegisterAssets();
void RegisterTemplates();
void BuildGame3();

// Character names in unlock order; entry 0 is the default character.
const std::vector<std::string>& CharacterNames();
// The sprite a character shows (on its body and in the character panel).
std::string CharacterSprite(const std::string& name);

// A one-parameter bool controller: `param` true plays `on` (looping or held at its end), false rests.
platform::AnimatorControllerPtr BoolController(const std::string& name, const std::string& param,
                                               std::shared_ptr<platform::AnimClip> on, bool loop);
std::shared_ptr<platform::AnimClip> ScaleClip(const std::string& name, const std::string& path, float length,
                                              std::vector<platform::Keyframe> x, std::vector<platform::Keyframe> y);

}  // namespace circle_hop::content
