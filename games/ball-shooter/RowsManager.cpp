/*
 * Drives the game turn by turn. The loop waits until play is on and no ball is left, adds a row,
 * starts the rows moving down, raises the score by one and recolours the bricks. It then waits for
 * a ball to appear before it starts over. The row list is shared with the rows, which erase
 * themselves from it when destroyed, so code here prunes or copies it first.
 */
#include "games/ball-shooter/RowsManager.h"

#include <algorithm>

#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/Brick.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/RowsGenerator.h"
#include "games/ball-shooter/ScoreHandler.h"

namespace ball_shooter {

using namespace platform;

namespace {
bool Playing() { return BGameManager::instance && BGameManager::instance->gameState == BGameManager::GameState::game; }
int InFlight() { return BallsContainer::instance ? BallsContainer::instance->childCount() : 0; }
}  // namespace

void RowsManager::Awake() { instance = this; }
void RowsManager::Start() { StartRoutine(TurnLoop()); }

void RowsManager::Prune() {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Ref<Row>& r) { return !r; }), rows.end());
}

Routine RowsManager::TurnLoop() {
    while (true) {
        while (!Playing()) co_await WaitForEndOfFrame{};
        while (InFlight() != 0) co_await WaitForEndOfFrame{};
        if (RowsGenerator::instance)
            if (Row* row = RowsGenerator::instance->GenerateRow()) rows.emplace_back(row);
        // Started rather than awaited, so the score and colours change while the rows are still
        // moving.
        StartRoutine(TranslateRowsDown());
        if (ScoreHandler::instance) ScoreHandler::instance->increaseScore(1);
        // Comes after the new row is added, so that its bricks are coloured too. The wait that
        // follows stops the loop from adding another row before a ball has been shot.
        RefreshBrickColors();
        while (InFlight() == 0) co_await WaitForEndOfFrame{};
    }
}

Routine RowsManager::TranslateRowsDown() {
    Prune();
    for (const Ref<Row>& r : rows) {
        // Set before the routine starts, so the wait below sees the newest row as moving whatever
        // the timing of MoveDown.
        r->isScrollingDown = true;
        StartRoutine(r->MoveDown());
    }
    Ref<Row> last = rows.empty() ? Ref<Row>() : rows.back();
    while (last && last->isScrollingDown) co_await WaitForEndOfFrame{};
}

void RowsManager::RefreshBrickColors() {
    Prune();
    for (const Ref<Row>& r : rows)
        for (const Ref<RowObject>& o : r->rowObjects)
            if (o && o->objectType == RowObject::ObjectType::BRICK && o->brickComponent)
                o->brickComponent->SetColorBasedOnLife();
}

void RowsManager::DestroyFirstRow() {
    // Three oldest rows; with fewer, what there is.
    for (int i = 0; i < 3; ++i) {
        Prune();
        if (rows.empty()) return;
        // DestroyThisRow erases the row from the list, which makes the next oldest row the front
        // for the next pass. The local reference keeps the call independent of that erased slot.
        Ref<Row> first = rows.front();
        first->DestroyThisRow();
    }
}

void RowsManager::Reset() {
    // Ends the turn loop and also the row steps, which run on this object; the loop must therefore
    // be started again below.
    StopAllRoutines();
    Prune();
    // Each DestroyThisRow changes rows, so the walk uses a copy.
    std::vector<Ref<Row>> copy = rows;
    for (const Ref<Row>& r : copy)
        if (r) r->DestroyThisRow();
    rows.clear();
    StartRoutine(TurnLoop());
}

}  // namespace ball_shooter
