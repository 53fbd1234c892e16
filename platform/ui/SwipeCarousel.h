#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace platform {

// A row of objects along x that the player swipes sideways with pointer 0. A press that travels less
// than thresholdX pixels is a tap and scrolls nothing. On the release of a swipe the row glides, over
// snappingTime, until the object nearest characterPosition stands on it. The centred object is scaled
// up to maxCharacterScale and pushed toward +z by movingAmount, both fading out over half a spacing,
// and spins about y at rotatingSpeed; a drag stops the spin and eases it back to originalAngles.
// The fields carry the names the shops that use it set and read.
class SwipeCarousel : public Behaviour {
public:
    float minCharacterScale = 1;
    float maxCharacterScale = 1.5f;
    float spaceBetweenCharacters = 10;
    float movingAmount = 2;
    float thresholdX = 5;
    float rotatingSpeed = 50;
    float snappingTime = 0.3f;
    float scrollingSpeed = 0.25f;
    std::vector<Ref<GameObject>> listCharacter;
    Ref<GameObject> currentCharacter, lastCurrentCharacter;
    RoutineHandle rotateCR;
    Vector3 characterPosition{0, 0, 0};
    Vector3 originalScale{1, 1, 1};
    Vector3 originalAngles{0, 0, 0};
    Vector3 firstPos{0, 0, 0}, currentPos{0, 0, 0};
    float firstTime = 0, currentTime = 0;
    // isMoving: the press being read (or the last one) became a swipe.
    bool isCurrentCharRotating = false, isMoving = false;

    // Reads the drag and starts the snap on a swipe's release; a derived row calls it first.
    void Update() override;

    // The object nearest the centre slot (the earlier on a tie).
    GameObject* NearestCharacter() const;
    // Moves one object by v and sets its scale and depth by its distance from the centre.
    void MoveAndScale(GameObject* character, const Vector3& v) const;

protected:
    // Lays out a copy of each template, `selected` (clamped to the list) centred, enlarged and spinning.
    void Fill(const std::vector<Ref<GameObject>>& templates, int selected);

    // A copy of template `index` has just been placed in the row.
    virtual void OnCopyMade(GameObject* /*copy*/, int /*index*/) {}
    // A snap begins: the moment for a tick sound.
    virtual void OnSnapStart() {}

    // The feel differs between the rows built on this, so each sets these once in its constructor.
    // Drag speed is measured on the unscaled clock instead of game time.
    bool unscaledDragClock = false;
    // Pixels per second of pointer travel over this give the row's speed (times scrollingSpeed).
    float dragSpeedDivisor = 10;
    // A new snap runs beside one still running, the ease back keeps going when the spin restarts,
    // the spin follows whichever object is centred, and it restarts a frame after the snap's last step.
    // Off, each of these hands over to the newer motion at once.
    bool overlappingMotions = false;

private:
    float DragClock() const;
    void StartSpin();
    void StopSpin();
    Routine Spin(Ref<GameObject> character);
    Routine EaseBack(Ref<GameObject> character);
    Routine Snap(float distance);
    RoutineHandle snapCR_;
};

}  // namespace platform
