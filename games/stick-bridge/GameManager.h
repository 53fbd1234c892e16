#pragma once
#include <vector>

#include "platform/Engine.h"

namespace stick_bridge {

// The course manager: the run's flags, the two leapfrogging stands and their scoring markers, cherries,
// backgrounds, keep-awake and the back key.
class GameManager : public platform::Behaviour {
public:
    float lastStandXPosition = 0;
    bool isGameOver = false;
    bool stopMovement = false;
    std::vector<platform::Ref<platform::GameObject>> pillars;
    std::vector<platform::Ref<platform::GameObject>> environments;
    platform::Ref<platform::GameObject> cherry;  // template
    static inline int currentEnvironment = 0, previousEnvironment = 0;
    bool isPilarOne = true;
    platform::Ref<platform::GameObject> pilar1StartCheryPos, pilar2StartCheryPos;
    bool isCheeyCollected = false;
    platform::Ref<platform::GameObject> pilarOneMidpoint, pilarOneOtherpointL, pilarOneOtherpointR;
    platform::Ref<platform::GameObject> pilarTwoMidPoint, pilarTwoOtherpointL, pilarTwoOtherpointR;
    bool isCherryGenerated = false;

    // The manager of the scene: component of the child "GameManager" of the object "Manager".
    static GameManager* Find();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void MoveDone();
    void GenrateCherry(float gap);
    void SetRandomEnvironment();

private:
    uint64_t moveDone_ = 0;
    bool keepAwakeBefore_ = false;
};

}  // namespace stick_bridge
