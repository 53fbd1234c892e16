#include "games/path-runner/CharacterScroller.h"

#include <algorithm>
#include <cmath>

#include "games/path-runner/CharacterInfo1.h"
#include "games/path-runner/CharacterManager1.h"
#include "games/path-runner/CoinManager.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace path_runner {

using namespace platform;
using VarnelGames::CoinManager;
using VarnelGames::SoundManager;

namespace {
enum SoundId { kTick, kUnlock, kButton };

CharacterInfo1* Info(GameObject* go) { return go ? go->GetComponent<CharacterInfo1>() : nullptr; }
}  // namespace

void CharacterScroller::DeclareMethods(Methods& m) {
    m.Add("UnlockBtn", &CharacterScroller::UnlockBtn);
    m.Add("SelectBtn", &CharacterScroller::SelectBtn);
    m.Add("BackBtn", &CharacterScroller::BackBtn);
}

void CharacterScroller::PlayButtonSound(int which) {
    SoundManager* s = SoundManager::Instance.get();
    if (!s) return;
    s->PlaySound(which == kTick ? s->tick : which == kUnlock ? s->unlock : s->button, true, 1);
}

void CharacterScroller::Recolor(GameObject* character) const {
    if (!character) return;
    for (Renderer* r : character->GetComponentsInChildren<Renderer>(true)) r->material()->color = unlockColor;
}

void CharacterScroller::Start() {
    if (ShopVideoBtn) ShopVideoBtn->SetActive(shell::GlobalValue::VideoAppear() == 1);
    CharacterManager1* cm = CharacterManager1::Instance.get();
    if (!cm || cm->characters.empty()) return;
    const int n = static_cast<int>(cm->characters.size());
    const int s = std::clamp(cm->SelectedIndex(), 0, n - 1);
    for (int i = 0; i < n; ++i) {
        GameObject* tmpl = cm->characters[static_cast<size_t>(i)].get();
        if (!tmpl) continue;
        GameObject* copy = Instantiate(tmpl, characterPosition, Quat::Euler(originalAngles));
        if (CharacterInfo1* info = Info(copy)) info->characterSequenceNumber = i;
        listCharacter.emplace_back(copy);
        copy->transform()->setLocalScale(originalScale);
        copy->transform()->setPosition(characterPosition +
                                       Vector3(static_cast<float>(i - s) * spaceBetweenCharacters, 0, 0));
        Recolor(copy);
        if (i == s) currentCharacter = copy;
    }
    if (currentCharacter) {
        currentCharacter->transform()->setLocalScale(originalScale * maxCharacterScale);
        currentCharacter->transform()->setPosition(currentCharacter->transform()->position() +
                                                   Vector3(0, 0, movingAmount));
    }
    lastCurrentCharacter = nullptr;
    StartRotating();
}

void CharacterScroller::StartRotating() {
    if (rotateCR) StopRoutine(rotateCR);
    rotateCR = StartRoutine(Rotate());
    isCurrentCharRotating = true;
}

void CharacterScroller::StopRotating(bool reset) {
    if (rotateCR) StopRoutine(rotateCR);
    rotateCR = {};
    isCurrentCharRotating = false;
    if (reset && currentCharacter) StartRoutine(ResetRotation(currentCharacter));
}

Routine CharacterScroller::Rotate() {
    while (true) {
        if (currentCharacter) {
            Transform* t = currentCharacter->transform();
            t->setEulerAngles(t->eulerAngles() + Vector3(0, rotatingSpeed * Time::deltaTime(), 0));
        }
        co_await NextFrame{};
    }
}

Routine CharacterScroller::ResetRotation(Ref<GameObject> character) {
    if (!character) co_return;
    const Vector3 start = character->transform()->eulerAngles();
    const Vector3 end = originalAngles;
    const float duration = std::fabs(end.y - start.y) / 180.0f;
    for (float t = 0; t < duration;) {
        t += Time::deltaTime();
        if (!character) co_return;
        character->transform()->setEulerAngles(Vec::Lerp(start, end, t / duration));
        co_await NextFrame{};
    }
}

void CharacterScroller::MoveAndScale(GameObject* character, const Vector3& v) const {
    if (!character) return;
    Transform* t = character->transform();
    Vector3 p = t->position() + v;
    const float a = std::fabs(p.x - characterPosition.x);
    const float b = spaceBetweenCharacters * 0.5f;
    if (a < b) {
        t->setLocalScale(originalScale * Mathf::Lerp(minCharacterScale, maxCharacterScale, 1 - a / b));
        p.z = Mathf::Lerp(0, movingAmount, 1 - a / b) + characterPosition.z;
    } else {
        t->setLocalScale(originalScale * minCharacterScale);
        p.z = characterPosition.z;
    }
    t->setPosition(p);
}

GameObject* CharacterScroller::NearestCharacter() const {
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& c : listCharacter) {
        if (!c) continue;
        const float d = std::fabs(c->transform()->position().x - characterPosition.x);
        if (!best || d < bestDistance) {
            best = c.get();
            bestDistance = d;
        }
    }
    return best;
}

Routine CharacterScroller::Snap(float distance) {
    PlayButtonSound(kTick);
    if (distance != 0) {
        const float speed = std::fabs(distance) / snappingTime;
        const float sign = distance > 0 ? 1.0f : -1.0f;
        float moved = 0;
        while (std::fabs(moved) < std::fabs(distance)) {
            const float left = std::fabs(distance) - std::fabs(moved);
            const float step = std::clamp(sign * speed * Time::deltaTime(), -left, left);
            for (const auto& c : listCharacter) MoveAndScale(c.get(), Vector3(step, 0, 0));
            moved += step;
            co_await NextFrame{};
        }
    }
    if (currentCharacter != lastCurrentCharacter || !isCurrentCharRotating) StartRotating();
}

void CharacterScroller::Update() {
    if (Input::GetMouseButtonDown(0)) {
        firstPos = Input::mousePosition();
        firstTime = Time::realtimeSinceStartup();
        isMoving = false;
    } else if (Input::GetMouseButton(0)) {
        currentPos = Input::mousePosition();
        currentTime = Time::realtimeSinceStartup();
        const float a = std::fabs(firstPos.x - currentPos.x);
        const float elapsed = currentTime - firstTime;
        // No time between the two readings gives no speed to scroll by (and no division by zero).
        if (a >= thresholdX && elapsed > 0) {
            isMoving = true;
            if (isCurrentCharRotating) StopRotating(true);
            const float direction = firstPos.x - currentPos.x < 0 ? 1.0f : -1.0f;
            const Vector3 move(direction * (a / elapsed / 10) * scrollingSpeed * Time::deltaTime(), 0, 0);
            for (const auto& c : listCharacter) MoveAndScale(c.get(), move);
            firstPos = currentPos;
            firstTime = currentTime;
        }
    } else if (Input::GetMouseButtonUp(0) && isMoving) {
        lastCurrentCharacter = currentCharacter;
        currentCharacter = NearestCharacter();
        if (currentCharacter) StartRoutine(Snap(characterPosition.x - currentCharacter->transform()->position().x));
    }

    CoinManager* coins = CoinManager::Instance.get();
    if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(coins ? coins->Coins() : 0);
    CharacterInfo1* info = Info(currentCharacter.get());
    if (!info) return;
    if (characterPriceUI) {
        characterPriceUI->SetActive(!info->isFree);
        if (!info->isFree && characterPriceTxt) characterPriceTxt->text = std::to_string(info->characterPrice);
    }
    if (currentCharacter != lastCurrentCharacter) {
        const bool unlocked = info->IsUnlocked();
        if (unlockButton) unlockButton->gameObject()->SetActive(!unlocked);
        if (selectButon) selectButon->gameObject()->SetActive(unlocked);
    }
}

void CharacterScroller::UnlockBtn() {
    CharacterInfo1* info = Info(currentCharacter.get());
    if (info && info->Unlock()) {
        Recolor(currentCharacter.get());
        if (unlockButton) unlockButton->gameObject()->SetActive(false);
        if (selectButon) selectButon->gameObject()->SetActive(true);
        PlayButtonSound(kUnlock);
        return;
    }
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* service = cam ? cam->GetComponent<shell::Service>() : nullptr) service->CallShowToast("钻石不足");
}

void CharacterScroller::SelectBtn() {
    PlayButtonSound(kButton);
    CharacterInfo1* info = Info(currentCharacter.get());
    if (CharacterManager1* cm = CharacterManager1::Instance.get(); cm && info)
        cm->SetSelectedIndex(info->characterSequenceNumber);
    BackBtn();
}

void CharacterScroller::BackBtn() {
    GameManager1::isRestart = false;
    PlayButtonSound(kButton);
    SceneManager::LoadScene("Gameplay");
}

}  // namespace path_runner
