/*
 * Creates the playable characters from templates, remembers the chosen one in the store and passes
 * hops and eye changes on to it. Awake builds the list and calls SetCharacter, which activates one
 * character and points GameManager's Player at it; Start then reads its components from that
 * Player, so this order matters. Names are matched by substring throughout the lookups, and the
 * first match in creation order wins.
 */
#include "games/circle-hop/CharactersCtrl.h"

#include "games/circle-hop/Eye.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/MovePlayer.h"
#include "platform/store/Store.h"
#include "shell/StoreHelper.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
// An empty part is found in any string, so CharacterSelect with an empty name returns the first
// live character.
bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
}  // namespace

void CharactersCtrl::Awake() {
    gameManager = GetComponent<GameManager>();
    if (!gameManager) gameManager = GameManager::instance.get();
    std::vector<GameObject*> loaded = Templates::LoadAll(kTemplateFolder);
    // Characters are placed one unit left of the camera: a camera at x 0 puts them at -1.
    const float camX =
        gameManager && gameManager->mainCamera ? gameManager->mainCamera->transform()->position().x : 0.0f;
    Transform* container = charactersContainer ? charactersContainer->transform() : nullptr;
    characters.clear();
    for (const std::string& wanted : charactersNames) {
        // Taken by reference so that the assignment at the end of the loop body replaces the entry
        // in the loaded list.
        for (GameObject*& source : loaded) {
            if (!source || !Contains(source->name(), wanted)) continue;
            const std::string name = source->name();
            GameObject* made = Instantiate(source, Vector3(camX - 1, 1, -0.43f), Quaternion(1, 0, 0, 0), container);
            if (!made) continue;
            // CharacterSelect and SetCharacter look characters up by this name, so the new object
            // must carry the template's.
            made->setName(name);
            characters.emplace_back(made);
            source = made;  // a later name that matches copies the created object
        }
    }
    const std::string key = gameManager ? gameManager->strSelectedCharacter : "SelectedCharacter";
    const std::string earned = gameManager ? gameManager->strIsEarned : "IsEarned";
    // With no selection saved, the default is stored and marked as earned before SetCharacter
    // reads the key below.
    if (Store::GetString(key, "").empty()) {
        Store::SetString(key, kDefaultCharacter);
        shell::StoreHelper::SetBool(earned + kDefaultCharacter, true);
    }
    SetCharacter(Store::GetString(key, ""));
}

void CharactersCtrl::Start() {
    GameObject* player = gameManager ? gameManager->Player.get() : nullptr;
    animPlayer = player ? player->GetComponent<Animator>() : nullptr;
    movePlayerScript = player ? player->GetComponent<MovePlayer>() : nullptr;
    const std::string key = gameManager ? gameManager->strSelectedCharacter : "SelectedCharacter";
    if (player && Store::GetString(key, "") == kDefaultCharacter) eye = player->GetComponent<Eye>();
}

void CharactersCtrl::DeclareMethods(Methods& m) {
    m.Add("SetCharacter", &CharactersCtrl::SetCharacter);
    m.Add("Hop", &CharactersCtrl::Hop);
    m.Add("EyeDeactive", &CharactersCtrl::EyeDeactive);
    m.Add("EyeInCenter", &CharactersCtrl::EyeInCenter);
}

GameObject* CharactersCtrl::CharacterSelect(const std::string& name) const {
    for (const auto& c : characters)
        if (c && Contains(c->name(), name)) return c.get();
    return nullptr;
}

void CharactersCtrl::SetCharacter(const std::string& requested) {
    // A stored name that matches no character would leave no player: the default one plays instead.
    std::string name = requested;
    if (!CharacterSelect(name) && CharacterSelect(kDefaultCharacter)) name = kDefaultCharacter;
    GameObject* player = CharacterSelect(name);
    if (gameManager) gameManager->Player = player;
    const std::string key = gameManager ? gameManager->strSelectedCharacter : "SelectedCharacter";
    const std::string earned = gameManager ? gameManager->strIsEarned : "IsEarned";
    // The selection is saved only when a character matches, so a name that fits none never reaches
    // the store from here.
    for (const auto& c : characters) {
        if (!c || !Contains(c->name(), name)) continue;
        Store::SetString(key, name);
        shell::StoreHelper::SetBool(earned + name, true);
    }
    // Gets the root object, before Player may be narrowed to the child below; passing the child
    // would switch its own root off.
    DisableCharacters(player);
    if (player && Contains(player->name(), kDefaultCharacter)) {
        Transform* body = nullptr;
        for (Transform* child : player->transform()->children())
            if (child->gameObject()->name() == "Body") body = child;
        if (body) {
            // For the default character Player becomes the Body child, so Start and Hop look for
            // the Animator and the Eye there and not on the root.
            if (gameManager) gameManager->Player = body->gameObject();
            if (auto* e = body->gameObject()->GetComponent<Eye>()) e->setEnabled(true);
        }
    }
}

// A null object leaves no character active, since the loop then switches off all of them.
void CharactersCtrl::DisableCharacters(GameObject* obj) {
    if (obj) obj->SetActive(true);
    for (const auto& c : characters)
        if (c && c.get() != obj) c->SetActive(false);
}

void CharactersCtrl::Hop() {
    GameObject* player = gameManager ? gameManager->Player.get() : nullptr;
    if (!player) return;
    // A non-null player can only have come from gameManager, so the pointer needs no second check.
    const std::string key = gameManager->strSelectedCharacter;
    if (Contains(Store::GetString(key, ""), kDefaultCharacter))
        if (auto* e = player->GetComponent<Eye>()) e->BlinkThenRotate();
    if (auto* anim = player->GetComponent<Animator>()) {
        // AnimationPlay works on this field, so it is refreshed in case Player has changed since
        // Start.
        animPlayer = anim;
        StartRoutine(AnimationPlay("IsHop"));
    }
}

// Raises the flag for one frame and drops it again. The name is taken by value because the
// coroutine outlives the caller's temporary string; a reference would dangle after the wait.
Routine CharactersCtrl::AnimationPlay(std::string name) {
    if (animPlayer) animPlayer->SetBool(name, true);
    co_await NextFrame{};
    if (animPlayer) animPlayer->SetBool(name, false);
}

void CharactersCtrl::EyeDeactive() {
    if (eye) eye->DeActive();
}

void CharactersCtrl::EyeInCenter() {
    if (eye) eye->EyeInCenter();
}

}  // namespace circle_hop::Pellory
