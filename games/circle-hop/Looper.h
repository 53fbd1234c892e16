#pragma once
#include <array>
#include <vector>

#include "platform/Engine.h"

namespace circle_hop::Pellory {

class GameManager;

// The endless course from a few pooled pieces: the rearmost item of a kind moves ahead of the foremost.
class Looper : public platform::Behaviour {
public:
    using List = std::vector<platform::Ref<platform::Transform>>;

    platform::Ref<platform::Transform> lineSample, lineVerticalSample, circleSample, acornSample;
    platform::Ref<platform::Transform> loopColliderItems;
    platform::Ref<platform::Transform> gameItemsContainer;
    platform::Ref<GameManager> gameManager;
    List listLines, listLinesVertical, listCircles, listAcorns;
    float lineWidth = 0;
    float yMinCircle = -0.9f, yMaxCircle = 2;
    float yMinAcorn = -1.01f, yMaxAcorn = 1.01f;
    float gameItemsDistance = 0;

    const List& ListLines() const { return listLines; }
    const List& ListLinesVertical() const { return listLinesVertical; }
    const List& ListCircles() const { return listCircles; }

    // After the character loader (the player's x) and the sample hoop and gate.
    int executionOrder() const override { return -70; }
    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void NewLoopObjPos();
    void GameOver();
    void GameObjInitPos();
    List& SpawnObjects(List& list, int count);
    void MySort(List& list, float xOffSet);
    static std::array<platform::Transform*, 2> DefineLastFirst(const List& list);
    void AcornChoose(platform::GameObject* accorn);
    platform::Routine LinesMove(float waitTime);

private:
    float PlayerX() const;
};

}  // namespace circle_hop::Pellory
