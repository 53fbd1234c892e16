/*
 * Holds the layout and the spawn table from which rows are made. The table is a set of rising
 * thresholds compared with one drawn number, and TypeForDraw keeps that lookup apart from the
 * random draw. Cell size is computed from the board on request, while the object scale is stored
 * once at wake-up.
 */
#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class Row;

// Builds the rows: one draw of the spawn table per cell.
class RowsGenerator : public platform::Behaviour {
public:
    enum class RowObjectType {
        empty = 0,
        brick = 1,
        halfBrick = 2,
        plusBonus = 3,
        horizontalBouns = 4,
        verticalBonus = 5,
        bounceBonus = 6,
        coinBonus = 7
    };

    static inline platform::Ref<RowsGenerator> instance;
    int numberOfBrickPerRow = 7;
    float spaceBetweenEachBrick = 0.05f;
    platform::Vector2 calculatedBrickScale{0, 0};
    int emptySpawnProbability = 0;
    // These are thresholds, not chances: a type covers the numbers above its own value up to the
    // next one. By default brick covers 36 to 65.
    int brickSpawnProbability = 35;
    int halfBrickSpawnProbability = 65;
    int plusBonusSpawnProbability = 79;
    int horizontalBonusSpawnProbability = 87;
    int verticalBonusSpawnProbability = 92;
    int bounceBonusSpawnProbability = 94;
    int coinBonusSpawnProbability = 97;
    int totalprob = 100;

    void Awake() override;

    float brickSideSize() const;
    Row* GenerateRow();
    RowObjectType GetObjectTypeToSpawn() const;
    RowObjectType TypeForDraw(int a) const;  // the table for one drawn number
    void SpawnBounceBonusAtCenterX(float y);

    static const char* TemplateFor(RowObjectType t);

private:
    Row* NewRow(float y);
    void AddObject(Row* row, RowObjectType type, platform::Vector3 position);
};

}  // namespace ball_shooter
