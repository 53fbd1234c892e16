#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"

namespace circle_hop::Pellory {

class GameManager;
class MovePlayer;
class Eye;

// Creates every character from the templates, shows the selected one and plays its hop.
class CharactersCtrl : public platform::Behaviour {
public:
    static inline const std::string kDefaultCharacter = "MovedEye";
    // Where the character templates are registered.
    static inline const std::string kTemplateFolder = "circle-hop/Prefab/Characters/";

    std::vector<std::string> charactersNames;
    std::vector<platform::Ref<platform::GameObject>> characters;
    platform::Ref<platform::GameObject> charactersContainer;
    platform::Ref<GameManager> gameManager;
    platform::Ref<platform::Animator> animPlayer;
    platform::Ref<MovePlayer> movePlayerScript;
    platform::Ref<Eye> eye;

    // After the game state, before the course (which reads the player's x).
    int executionOrder() const override { return -90; }
    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void SetCharacter(const std::string& name);
    platform::GameObject* CharacterSelect(const std::string& name) const;
    void DisableCharacters(platform::GameObject* obj);
    void Hop();
    void EyeDeactive();
    void EyeInCenter();
    platform::Routine AnimationPlay(std::string name);
};

}  // namespace circle_hop::Pellory
