#include "games/pen-levels/CharacterScrollerN.h"

#include <algorithm>
#include <cmath>

#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CharacterInfoN.h"
#include "games/pen-levels/CharacterManager1N.h"
#include "games/pen-levels/CoinManagerN.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

namespace {
int CoinsNow() {
    auto* c = VarnelGames::CoinManagerN::Instance.get();
    return c ? c->Coins() : 0;
}
}  // namespace

CharacterInfoN* CharacterScrollerN::CurrentInfo() const {
    return currentCharacter ? currentCharacter->GetComponent<CharacterInfoN>() : nullptr;
}

void CharacterScrollerN::Start() {
    if (ShopVideoBtn) ShopVideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (ShopVideoBtn1) ShopVideoBtn1->gameObject()->SetActive(false);
    CharacterManager1N* manager = CharacterManager1N::Instance.get();
    if (!manager || manager->characters.empty()) return;
    const int n = static_cast<int>(manager->characters.size());
    const int s = Clamp(CharacterManager1N::SelectedIndex(), 0, n - 1);
    for (int i = 0; i < n; ++i) {
        GameObject* tpl = manager->characters[static_cast<size_t>(i)].get();
        if (!tpl) continue;
        GameObject* figure = Instantiate(tpl, characterPosition, Quat::Euler(originalAngles));
        if (auto* info = figure->GetComponent<CharacterInfoN>()) info->characterSequenceNumber = i;
        listCharacter.emplace_back(figure);
        figure->transform()->setLocalScale(originalScale);
        figure->transform()->setPosition(characterPosition +
                                         Vector3(static_cast<float>(i - s) * spaceBetweenCharacters, 0, 0));
        if (i == s) currentCharacter = figure;
    }
    if (!currentCharacter) return;
    currentCharacter->transform()->setLocalScale(originalScale * maxCharacterScale);
    currentCharacter->transform()->setPosition(currentCharacter->transform()->position() + Vector3(0, 0, movingAmount));
    lastCurrentCharacter = nullptr;
    StartSpin();
}

void CharacterScrollerN::MoveAndScale(GameObject* figure, const Vector3& m) const {
    if (!figure) return;
    Transform* t = figure->transform();
    Vector3 p = t->position() + m;
    const float a = std::fabs(p.x - characterPosition.x);
    const float h = spaceBetweenCharacters / 2;
    if (a < h) {
        const float k = 1 - a / h;
        t->setLocalScale(originalScale * Lerp(minCharacterScale, maxCharacterScale, k));
        p.z = characterPosition.z + Lerp(0, movingAmount, k);
    } else {
        t->setLocalScale(originalScale * minCharacterScale);
        p.z = characterPosition.z;
    }
    t->setPosition(p);
}

void CharacterScrollerN::Update() {
    const Vector3 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        firstPos = mouse;
        firstTime = Time::time();
        isMoving = false;
    } else if (Input::GetMouseButton(0)) {
        currentPos = mouse;
        currentTime = Time::time();
        const float d = std::fabs(firstPos.x - currentPos.x);
        const float elapsed = currentTime - firstTime;
        // No game time passed (time scale 0, or two reads in one frame): the speed is undefined, so wait.
        if (d >= thresholdX && elapsed > 0) {
            isMoving = true;
            if (isCurrentCharRotating) {
                StopSpin();
                if (currentCharacter) StartRoutine(EaseBack(currentCharacter));
            }
            const float dir = currentPos.x > firstPos.x ? 1.0f : -1.0f;
            const Vector3 m = Vector3(dir, 0, 0) * (d / elapsed / 30.0f) * scrollingSpeed * Time::deltaTime();
            for (auto& f : listCharacter) MoveAndScale(f.get(), m);
            firstPos = currentPos;
            firstTime = currentTime;
        }
    }
    if (Input::GetMouseButtonUp(0) && isMoving) {
        isMoving = false;
        lastCurrentCharacter = currentCharacter;
        GameObject* nearest = nullptr;
        float best = 0;
        for (auto& f : listCharacter) {
            if (!f) continue;
            float a = std::fabs(f->transform()->position().x - characterPosition.x);
            if (!nearest || a < best) {
                nearest = f.get();
                best = a;
            }
        }
        if (nearest) {
            currentCharacter = nearest;
            StopRoutine(snapCR_);
            snapCR_ = StartRoutine(Snap(characterPosition.x - nearest->transform()->position().x));
        }
    }

    CharacterInfoN* info = CurrentInfo();
    if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(CoinsNow());
    if (info && characterPriceUI) {
        characterPriceUI->SetActive(!info->isFree);
        if (!info->isFree && characterPriceTxt) characterPriceTxt->text = std::to_string(info->characterPrice);
    }
    if (info && currentCharacter.get() != lastCurrentCharacter.get()) {
        const bool open = info->IsUnlocked();
        if (selectButon) selectButon->gameObject()->SetActive(open);
        if (unlockButton) {
            unlockButton->gameObject()->SetActive(!open);
            if (!open) unlockButton->setInteractable(CoinsNow() >= info->characterPrice);
        }
    }
}

void CharacterScrollerN::StartSpin() {
    StopSpin();
    if (!currentCharacter) return;
    rotateCR = StartRoutine(Spin(currentCharacter));
    isCurrentCharRotating = true;
}

void CharacterScrollerN::StopSpin() {
    StopRoutine(rotateCR);
    rotateCR = {};
    isCurrentCharRotating = false;
}

Routine CharacterScrollerN::Spin(Ref<GameObject> figure) {
    while (figure) {
        Transform* t = figure->transform();
        t->setEulerAngles(t->eulerAngles() + Vector3(0, rotatingSpeed * Time::deltaTime(), 0));
        co_await NextFrame{};
    }
}

Routine CharacterScrollerN::EaseBack(Ref<GameObject> figure) {
    if (!figure) co_return;
    const Vector3 from = figure->transform()->eulerAngles();
    const float duration = std::fabs(originalAngles.y - from.y) / 180.0f;
    // Already upright: nothing to ease (and no division by a zero length).
    if (duration <= 0) {
        figure->transform()->setEulerAngles(originalAngles);
        co_return;
    }
    float t = 0;
    while (t < duration && figure && !isCurrentCharRotating) {
        t += Time::deltaTime();
        const float k = std::min(t / duration, 1.0f);
        figure->transform()->setEulerAngles(from + (originalAngles - from) * k);
        co_await NextFrame{};
    }
}

Routine CharacterScrollerN::Snap(float distance) {
    const float total = std::fabs(distance);
    const float sign = distance >= 0 ? 1.0f : -1.0f;
    const float speed = snappingTime > 0 ? total / snappingTime : total;
    float moved = 0;
    Ref<GameObject> before = lastCurrentCharacter;
    while (moved < total) {
        float step = snappingTime > 0 ? speed * Time::deltaTime() : total;
        step = std::min(step, total - moved);
        for (auto& f : listCharacter) MoveAndScale(f.get(), Vector3(sign * step, 0, 0));
        moved += step;
        if (moved < total) co_await NextFrame{};
    }
    if (currentCharacter.get() != before.get() || !isCurrentCharRotating) StartSpin();
}

void CharacterScrollerN::UnlockBtn() {
    CharacterInfoN* info = CurrentInfo();
    if (!info || !info->Unlock()) return;
    if (unlockButton) unlockButton->gameObject()->SetActive(false);
    if (selectButon) selectButon->gameObject()->SetActive(true);
}

void CharacterScrollerN::SelectBtn() {
    if (CharacterInfoN* info = CurrentInfo()) Store::SetInt("PenColor", info->characterSequenceNumber);
    BackBtn();
}

void CharacterScrollerN::BackBtn() {
    std::string level = Store::GetString("LevelToLoad", "");
    // The stored name is outside input: anything but a level scene returns to the first level.
    if (ButtonCanvasN::LevelOf(level) <= 0 || !SceneManager::Exists(level)) level = "PX1";
    SceneManager::LoadScene(level);
}

void CharacterScrollerN::VideoReward() {
    Camera* cam = Camera::main();
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallVideo(22);
}

void CharacterScrollerN::DeclareMethods(Methods& m) {
    m.Add("UnlockBtn", &CharacterScrollerN::UnlockBtn);
    m.Add("SelectBtn", &CharacterScrollerN::SelectBtn);
    m.Add("BackBtn", &CharacterScrollerN::BackBtn);
    m.Add("VideoReward", &CharacterScrollerN::VideoReward);
}

}  // namespace pen_levels
