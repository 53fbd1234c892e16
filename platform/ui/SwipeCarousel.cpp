/*
 * Moves a row of object copies by swipe, using routines for the spin, the ease back and the snap.
 * Fill builds the row and starts the spin on the selected copy. Update drags the row through
 * MoveAndScale and, on release, makes the nearest object current and starts Snap, which glides the
 * row and restarts the spin if needed. The routines coordinate through currentCharacter and
 * isCurrentCharRotating, so the order in which these are set matters.
 */
#include "platform/ui/SwipeCarousel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace platform {

// Adds to listCharacter without clearing it. An empty template leaves its slot as a gap in the row
// but takes no list entry, so list indexes can differ from template indexes.
void SwipeCarousel::Fill(const std::vector<Ref<GameObject>>& templates, int selected) {
    if (templates.empty()) return;
    const int n = static_cast<int>(templates.size());
    const int s = std::clamp(selected, 0, n - 1);
    for (int i = 0; i < n; ++i) {
        GameObject* tmpl = templates[static_cast<size_t>(i)].get();
        if (!tmpl) continue;
        GameObject* copy = Instantiate(tmpl, characterPosition, Quat::Euler(originalAngles));
        if (!copy) continue;
        listCharacter.emplace_back(copy);
        copy->transform()->setLocalScale(originalScale);
        // Four templates with selected 2 and spacing 10 stand at x offsets -20, -10, 0 and 10.
        copy->transform()->setPosition(characterPosition +
                                       Vector3(static_cast<float>(i - s) * spaceBetweenCharacters, 0, 0));
        OnCopyMade(copy, i);
        if (i == s) currentCharacter = copy;
    }
    if (!currentCharacter) return;
    Transform* t = currentCharacter->transform();
    t->setLocalScale(originalScale * maxCharacterScale);
    t->setPosition(t->position() + Vector3(0, 0, movingAmount));
    lastCurrentCharacter = nullptr;
    StartSpin();
}

float SwipeCarousel::DragClock() const { return unscaledDragClock ? Time::realtimeSinceStartup() : Time::time(); }

void SwipeCarousel::StartSpin() {
    // rotateCR can track one spin only, so the earlier one is ended before it is overwritten.
    StopSpin();
    if (!currentCharacter) return;
    rotateCR = StartRoutine(Spin(currentCharacter));
    isCurrentCharRotating = true;
}

void SwipeCarousel::StopSpin() {
    StopRoutine(rotateCR);
    rotateCR = {};
    isCurrentCharRotating = false;
}

Routine SwipeCarousel::Spin(Ref<GameObject> character) {
    // Tested again after each frame, so the spin ends when its object is gone.
    while (character) {
        Transform* t = character->transform();
        t->setEulerAngles(t->eulerAngles() + Vector3(0, rotatingSpeed * Time::deltaTime(), 0));
        co_await NextFrame{};
        if (overlappingMotions) character = currentCharacter;
    }
}

Routine SwipeCarousel::EaseBack(Ref<GameObject> character) {
    if (!character) co_return;
    const Vector3 from = character->transform()->eulerAngles();
    // Eases at 180 degrees per second of y. The angles are treated as plain numbers: from 270 to 0
    // takes 1.5 seconds and passes back through 180.
    const float duration = std::fabs(originalAngles.y - from.y) / 180.0f;
    // Already upright: nothing to ease (and no division by a zero length).
    if (duration <= 0) {
        character->transform()->setEulerAngles(originalAngles);
        co_return;
    }
    float t = 0;
    // Gives way once a spin restarts, as both would write the same angles.
    while (t < duration && character && (overlappingMotions || !isCurrentCharRotating)) {
        t += Time::deltaTime();
        character->transform()->setEulerAngles(Vec::Lerp(from, originalAngles, t / duration));
        co_await NextFrame{};
    }
}

// Scale and depth come from the position after the move. With the default sizes and the centre at
// 0, an object arriving at x = 2 has k = 1 - 2/5 = 0.6, so scale 1.3 and z raised by 1.2.
void SwipeCarousel::MoveAndScale(GameObject* character, const Vector3& v) const {
    if (!character) return;
    Transform* t = character->transform();
    Vector3 p = t->position() + v;
    const float a = std::fabs(p.x - characterPosition.x);
    const float half = spaceBetweenCharacters * 0.5f;
    // Zero spacing makes this false, so the division by half is not reached.
    if (a < half) {
        const float k = 1 - a / half;
        t->setLocalScale(originalScale * Mathf::Lerp(minCharacterScale, maxCharacterScale, k));
        p.z = characterPosition.z + Mathf::Lerp(0, movingAmount, k);
    } else {
        t->setLocalScale(originalScale * minCharacterScale);
        p.z = characterPosition.z;
    }
    t->setPosition(p);
}

GameObject* SwipeCarousel::NearestCharacter() const {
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

Routine SwipeCarousel::Snap(float distance) {
    OnSnapStart();
    const float total = std::fabs(distance);
    const float sign = distance >= 0 ? 1.0f : -1.0f;
    const float speed = snappingTime > 0 ? total / snappingTime : total;
    float moved = 0;
    while (moved < total) {
        // The last step is cut to what remains, so the row does not overshoot. A distance of 3
        // over 0.3 seconds runs at 10 units per second; with no snapping time it is covered in one
        // step.
        const float step = std::min(snappingTime > 0 ? speed * Time::deltaTime() : total, total - moved);
        for (const auto& c : listCharacter) MoveAndScale(c.get(), Vector3(sign * step, 0, 0));
        moved += step;
        if (overlappingMotions || moved < total) co_await NextFrame{};
    }
    // An object that is still current and still spinning keeps its spin instead of starting
    // another.
    if (currentCharacter != lastCurrentCharacter || !isCurrentCharRotating) StartSpin();
}

void SwipeCarousel::Update() {
    if (Input::GetMouseButtonDown(0)) {
        firstPos = Input::mousePosition();
        firstTime = DragClock();
        isMoving = false;
    } else if (Input::GetMouseButton(0)) {
        currentPos = Input::mousePosition();
        currentTime = DragClock();
        const float a = std::fabs(firstPos.x - currentPos.x);
        // Travel below thresholdX leaves firstPos and firstTime alone, so slow movement adds up
        // over several frames until it counts.
        const float elapsed = currentTime - firstTime;
        // No time between the two readings (time scale 0, or two reads in one frame) gives no speed.
        if (a >= thresholdX && elapsed > 0) {
            isMoving = true;
            if (isCurrentCharRotating) {
                // Must come before EaseBack, whose loop ends at once while isCurrentCharRotating
                // is set, unless motions overlap.
                StopSpin();
                if (currentCharacter) StartRoutine(EaseBack(currentCharacter));
            }
            const float direction = currentPos.x > firstPos.x ? 1.0f : -1.0f;
            // By default, 10 pixels in 0.02 seconds is 500 per second; divided by 10 and times
            // 0.25 that is 12.5 units per second, or 0.25 units in a 0.02 second frame.
            const Vector3 move(direction * (a / elapsed / dragSpeedDivisor) * scrollingSpeed * Time::deltaTime(), 0, 0);
            for (const auto& c : listCharacter) MoveAndScale(c.get(), move);
            firstPos = currentPos;
            firstTime = currentTime;
        }
    } else if (Input::GetMouseButtonUp(0) && isMoving) {
        // Saved before the new choice, so that Snap can tell whether the centred object changed.
        lastCurrentCharacter = currentCharacter;
        if (GameObject* nearest = NearestCharacter()) {
            currentCharacter = nearest;
            // Two snaps at once would both push the row, adding their distances.
            if (!overlappingMotions) StopRoutine(snapCR_);
            snapCR_ = StartRoutine(Snap(characterPosition.x - nearest->transform()->position().x));
        }
    }
}

}  // namespace platform
