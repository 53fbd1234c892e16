/*
 * Moves a row down by one cell and removes the row once it has held objects and lost them.
 * References in the object list turn false when their object is destroyed, so counting the row
 * also prunes it. A watcher started with the row polls that count, lets a running step finish,
 * then takes the row out of the manager's list and destroys it.
 */
#include "games/ball-shooter/Row.h"

#include <algorithm>

#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/RowsGenerator.h"
#include "games/ball-shooter/RowsManager.h"

namespace ball_shooter {

using namespace platform;

void Row::Start() { StartRoutine(WatchEmptiness()); }

// Compacts the list before counting, so it must not be called while rowObjects is being iterated.
int Row::objectCount() {
    rowObjects.erase(std::remove_if(rowObjects.begin(), rowObjects.end(), [](const Ref<RowObject>& r) { return !r; }),
                     rowObjects.end());
    return static_cast<int>(rowObjects.size());
}

Routine Row::MoveDown() {
    // Runs on the row manager, so it checks its row after every wait.
    Ref<Row> self = this;
    isScrollingDown = true;
    DestroyObjectThatNeedToBeDestroyedAtRowMoveDown();
    RowsGenerator* gen = RowsGenerator::instance;
    // Without a generator the step is 0, the target equals the present position and the loop below
    // ends without a wait.
    float step = gen ? gen->brickSideSize() + gen->spaceBetweenEachBrick : 0.0f;
    Vector3 p = transform()->position();
    Vector3 target(p.x, p.y - step, p.z);
    while (self && !Vec::Equal(self->transform()->position(), target)) {
        self->transform()->setPosition(
            Vec::MoveTowards(self->transform()->position(), target, self->moveDownVelocity * Time::deltaTime()));
        co_await WaitForEndOfFrame{};
    }
    if (self) self->isScrollingDown = false;
}

void Row::DestroyObjectThatNeedToBeDestroyedAtRowMoveDown() {
    // DestroySelf erases from rowObjects, which would invalidate iterators over the list itself.
    std::vector<Ref<RowObject>> copy = rowObjects;
    for (const Ref<RowObject>& o : copy)
        if (o && o->hasToBeDestroyedAtNextRowMoveDown) o->DestroySelf();
}

void Row::DestroyThisRow() {
    if (RowsManager* m = RowsManager::instance) {
        auto& rows = m->rows;
        rows.erase(
            std::remove_if(rows.begin(), rows.end(), [this](const Ref<Row>& r) { return !r || r.get() == this; }),
            rows.end());
    }
    Destroy(gameObject());
}

// The first loop keeps a new row alive until it receives an object; only after that does a count
// of zero mean emptied.
Routine Row::WatchEmptiness() {
    while (objectCount() == 0) co_await WaitForEndOfFrame{};
    while (objectCount() > 0) co_await WaitForEndOfFrame{};
    while (isScrollingDown) co_await WaitForEndOfFrame{};
    DestroyThisRow();
}

}  // namespace ball_shooter
