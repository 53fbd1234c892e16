/*
 * Connects MovePlayer's static events to the menu, the course, the camera and the characters.
 * Awake finds the targets, OnEnable subscribes handlers and records the id of each, and OnDisable
 * walks that record to remove them. The events are static and do not end with this component, so a
 * subscription left out of the record would stay behind after it is disabled.
 */
#include "games/circle-hop/EventManager.h"

#include "games/circle-hop/AudioManager.h"
#include "games/circle-hop/CharactersCtrl.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/Looper.h"
#include "games/circle-hop/MenuManager.h"
#include "games/circle-hop/MoveCamera.h"
#include "games/circle-hop/MovePlayer.h"
#include "platform/store/Store.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
// Tells OnDisable which event an id belongs to. A newly wired event needs its own value here and a
// case in that switch, or its handler is never removed.
enum EventId { kLoop, kScore, kOver, kHop, kEye };
}  // namespace

void EventManager::Awake() {
    looper = GetComponent<Looper>();
    menuManeger = GetComponent<MenuManager>();
    gameManager = GetComponent<GameManager>();
    audioManager = GetComponent<AudioManager>();
    charCtrl = GetComponent<CharactersCtrl>();
    // MoveCamera sits on the camera object, so this lookup needs gameManager to be set first.
    moveCamera = gameManager && gameManager->mainCamera ? gameManager->mainCamera->GetComponent<MoveCamera>() : nullptr;
}

void EventManager::OnEnable() {
    added_->clear();
    // The handlers capture copies of these references and test them when the event fires, so an
    // absent target is skipped. A field changed later has no effect on them until the next
    // OnEnable.
    Ref<Looper> l = looper;
    Ref<MenuManager> menu = menuManeger;
    Ref<MoveCamera> cam = moveCamera;
    Ref<CharactersCtrl> chars = charCtrl;
    auto add = [&](int event, uint64_t id) { added_->push_back({event, id}); };
    add(kLoop, MovePlayer::OnLoopItemps.Subscribe(
                   [l] {
                       if (l) l->NewLoopObjPos();
                   },
                   this));
    add(kScore, MovePlayer::OnScoreUp.Subscribe(
                    [menu](int s, GameObject* o) {
                        if (menu) menu->ShowScore(s, o);
                    },
                    this));
    add(kOver, MovePlayer::OnGameOver.Subscribe(
                   [menu] {
                       if (menu) menu->ShowGameOverMenu();
                   },
                   this));
    add(kOver, MovePlayer::OnGameOver.Subscribe(
                   [l] {
                       if (l) l->GameOver();
                   },
                   this));
    add(kOver, MovePlayer::OnGameOver.Subscribe(
                   [cam] {
                       if (cam) cam->ShakeCamera();
                   },
                   this));
    add(kHop, MovePlayer::OnHop.Subscribe(
                  [chars] {
                      if (chars) chars->Hop();
                  },
                  this));
    const std::string key = gameManager ? gameManager->strSelectedCharacter : "SelectedCharacter";
    // CharactersCtrl wakes earlier, at order -90 against -50, and stores the default name if none
    // is saved, so a first launch takes this branch too. The choice is made once per enable.
    if (Store::GetString(key, "").find(CharactersCtrl::kDefaultCharacter) != std::string::npos) {
        add(kOver, MovePlayer::OnGameOver.Subscribe(
                       [chars] {
                           if (chars) chars->EyeDeactive();
                       },
                       this));
        add(kEye, MovePlayer::OnEyeInCircle.Subscribe(
                      [chars] {
                          if (chars) chars->EyeInCenter();
                      },
                      this));
    }
}

void EventManager::OnDisable() {
    for (const Added& a : *added_) {
        switch (a.event) {
            case kLoop: MovePlayer::OnLoopItemps.Unsubscribe(a.id); break;
            case kScore: MovePlayer::OnScoreUp.Unsubscribe(a.id); break;
            case kOver: MovePlayer::OnGameOver.Unsubscribe(a.id); break;
            case kHop: MovePlayer::OnHop.Unsubscribe(a.id); break;
            case kEye: MovePlayer::OnEyeInCircle.Unsubscribe(a.id); break;
        }
    }
    // Leaves no old ids behind, so a repeated disable does not unsubscribe them twice.
    added_->clear();
}

}  // namespace circle_hop::Pellory
