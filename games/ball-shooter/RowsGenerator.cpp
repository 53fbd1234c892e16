/*
 * Builds rows of equally sized cells that fill the board's width. On waking it measures a
 * throwaway brick to get the scale that later objects receive, so waking must come before any row
 * is built. A full row draws a type per cell, skips the empty ones and hangs the rest under a new
 * row object. A second path makes a row holding just a bounce bonus. Both share the same helpers
 * for creating the row and filling it.
 */
#include "games/ball-shooter/RowsGenerator.h"

#include "games/ball-shooter/BGameBounds.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/RowsManager.h"
#include "platform/render/SpriteRenderer.h"

namespace ball_shooter {

using namespace platform;

void RowsGenerator::Awake() {
    instance = this;
    // The probe is placed far from the board because it exists just to be measured, and it is
    // destroyed below.
    GameObject* probe =
        Instantiate(Templates::Get(TemplateFor(RowObjectType::brick)), Vector3(10000, 10000, 10000), Quat::identity);
    if (!probe) return;
    auto* sprite = probe->GetComponent<SpriteRenderer>();
    float width = sprite ? sprite->bounds().size().x : 0.0f;
    if (width > 0) {
        // The measured width already includes the probe's own scale, so that scale is multiplied
        // back in. A probe 2 wide at scale 1 with a side of 1 gives 0.5. The bounds must be
        // available by now, since this class computes the scale nowhere else.
        float scale = brickSideSize() * probe->transform()->localScale().x / width;
        calculatedBrickScale = Vector2(scale, scale);
    }
    Destroy(probe);
}

float RowsGenerator::brickSideSize() const {
    float width = BGameBounds::instance ? BGameBounds::instance->GetWidth() : 0.0f;
    if (numberOfBrickPerRow <= 0) return 0;
    // There is a gap before, between and after the cells, hence one more gap than bricks. A width
    // of 7.4 with 7 bricks and gaps of 0.05 leaves 7.0, so each side is 1.0.
    return (width - (numberOfBrickPerRow + 1) * spaceBetweenEachBrick) / numberOfBrickPerRow;
}

const char* RowsGenerator::TemplateFor(RowObjectType t) {
    switch (t) {
        case RowObjectType::brick: return "ball-shooter/Brick";
        case RowObjectType::halfBrick: return "ball-shooter/HalfBrick";
        case RowObjectType::plusBonus: return "ball-shooter/PlusBonus";
        case RowObjectType::horizontalBouns: return "ball-shooter/HorizontalBonus";
        case RowObjectType::verticalBonus: return "ball-shooter/VerticalBonus";
        case RowObjectType::bounceBonus: return "ball-shooter/BounceBonus";
        case RowObjectType::coinBonus: return "ball-shooter/Coin";
        case RowObjectType::empty: break;
    }
    return "";
}

// Later tests overwrite earlier ones, so the highest threshold passed decides and the thresholds
// must rise in this order. With the defaults, 70 passes 35 and 65 but not 79 and gives a half
// brick; 35 passes none and stays empty.
RowsGenerator::RowObjectType RowsGenerator::TypeForDraw(int a) const {
    RowObjectType t = RowObjectType::empty;
    if (a > brickSpawnProbability) t = RowObjectType::brick;
    if (a > halfBrickSpawnProbability) t = RowObjectType::halfBrick;
    if (a > plusBonusSpawnProbability) t = RowObjectType::plusBonus;
    if (a > horizontalBonusSpawnProbability) t = RowObjectType::horizontalBouns;
    if (a > verticalBonusSpawnProbability) t = RowObjectType::verticalBonus;
    if (a > bounceBonusSpawnProbability) t = RowObjectType::bounceBonus;
    if (a > coinBonusSpawnProbability) t = RowObjectType::coinBonus;
    return t;
}

RowsGenerator::RowObjectType RowsGenerator::GetObjectTypeToSpawn() const {
    return TypeForDraw(Random::Range(0, totalprob));
}

Row* RowsGenerator::NewRow(float y) {
    GameObject* go = Instantiate(Templates::Get("ball-shooter/Row"), transform(), false);
    if (!go) return nullptr;
    Vector3 p = go->transform()->position();
    go->transform()->setPosition(Vector3(p.x, y, p.z));
    return go->GetComponent<Row>();
}

void RowsGenerator::AddObject(Row* row, RowObjectType type, Vector3 position) {
    GameObject* go = Instantiate(Templates::Get(TemplateFor(type)), position, Quat::identity);
    if (!go) return;
    go->transform()->setLocalScale(Vector3(calculatedBrickScale.x, calculatedBrickScale.y, 0));
    if (auto* ro = go->GetComponent<RowObject>()) row->rowObjects.emplace_back(ro);
    go->transform()->SetParent(row->transform(), true);
}

Row* RowsGenerator::GenerateRow() {
    float side = brickSideSize(), gap = spaceBetweenEachBrick;
    Vector2 corner = BGameBounds::instance ? BGameBounds::instance->topLeftCorner() : Vector2(0, 0);
    // Half a side plus one gap below the top edge puts the row's centre where its first cells fit.
    Row* row = NewRow(corner.y - side * 0.5f - gap);
    if (!row) return nullptr;
    float y = row->transform()->position().y;
    for (int i = 0; i < numberOfBrickPerRow; ++i) {
        RowObjectType type = GetObjectTypeToSpawn();
        if (type == RowObjectType::empty) continue;
        // Gives the centre of cell i. With a left edge of -3.7, a side of 1 and a gap of 0.05, the
        // first centre is -3.15 and the second -2.1.
        AddObject(row, type, Vector3(corner.x + side * 0.5f + gap + i * (side + gap), y, 0));
    }
    return row;
}

// Registers its row with the manager itself, whereas GenerateRow leaves that to its caller.
void RowsGenerator::SpawnBounceBonusAtCenterX(float y) {
    Row* row = NewRow(y);
    if (!row) return;
    AddObject(row, RowObjectType::bounceBonus, Vector3(0, y, 0));
    if (RowsManager::instance) RowsManager::instance->rows.emplace_back(row);
}

}  // namespace ball_shooter
