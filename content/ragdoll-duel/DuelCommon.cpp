/*
 * Builds what the duel's scenes share: a camera object whose components carry the sprite names,
 * and a looping music object. The names come from the same functions that registered the sprites,
 * so both sides agree. Scene builders keep the returned Global and use it as the target of their
 * buttons.
 */
#include "content/ragdoll-duel/DuelCommon.h"

#include "content/kit/Kit.h"
#include "content/ragdoll-duel/DuelContent.h"
#include "games/ragdoll-duel/CharacaterSelection.h"
#include "games/ragdoll-duel/GameBGM.h"
#include "games/ragdoll-duel/Global.h"
#include "shell/BackMainScene.h"
#include "shell/Service.h"

namespace ragdoll_duel::content {

using namespace platform;

Global* DuelCamera(const DuelCameraDef& d) {
    Camera* cam = kit::Camera({.background = d.background, .size = d.size, .position = d.position});
    GameObject* go = cam->gameObject();
    go->AddComponent<shell::Service>();
    auto* global = go->AddComponent<Global>();
    // These counts must equal the lengths of the lists filled below.
    global->OurSceneNumber = kStageChoices;
    global->OurPlayerNumber = kCharacters;
    for (int c = 1; c <= kStageChoices; ++c) global->OurScene.push_back(StagePicture(c));
    auto* looks = go->AddComponent<CharacaterSelection>();
    // One pass fills the four lists, so index n - 1 means character n in each of them.
    for (int n = 1; n <= kCharacters; ++n) {
        global->OurChar.push_back(CharSprite("portrait", n));
        looks->UpBody.push_back(CharSprite("body", n));
        looks->UpLeg.push_back(CharSprite("upleg", n));
        looks->DownLeg.push_back(CharSprite("downleg", n));
    }
    go->AddComponent<shell::BackMainScene>();
    return global;
}

void Music() {
    GameObject* go = GameObject::Create("GameBGM");
    kit::Source(go->transform(), {.name = "", .clip = kMusic, .volume = 1, .loop = true, .playOnAwake = true});
    go->AddComponent<GameBGM>();
}

}  // namespace ragdoll_duel::content
