/*
 * Keeps a course running ahead of the player by reusing a few pieces. Awake clones each sample
 * into a list, spreads the pieces out and links hoops to gates by index; after that, two separate
 * paths recycle them. LinesMove checks the lines on a timer, while each call to NewLoopObjPos
 * shifts loopColliderItems and moves one gate, one hoop and one acorn to the front. Moving these
 * together is what keeps a linked hoop and gate side by side.
 */
#include "games/circle-hop/Looper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/circle-hop/Circle.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/LineVertical.h"
#include "platform/physics2d/BoxCollider2D.h"

namespace circle_hop::Pellory {

using namespace platform;

float Looper::PlayerX() const {
    return gameManager && gameManager->Player ? gameManager->Player->transform()->position().x : 0.0f;
}

void Looper::Awake() {
    gameManager = GameManager::instance.get();
    yMinCircle = -0.9f;
    yMaxCircle = 2;
    yMinAcorn = -1.01f;
    yMaxAcorn = 1.01f;
    lineWidth = 0;
    // The box's scaled y size is the line length along x that all spacing uses. Without a first
    // child carrying a BoxCollider2D it stays 0, and the pieces of a kind share one x.
    if (lineSample && lineSample->childCount() > 0) {
        Transform* first = lineSample->GetChild(0);
        if (auto* box = first->gameObject()->GetComponent<BoxCollider2D>())
            lineWidth = box->size().y * first->localScale().y;
    }
    gameItemsDistance = 1.2f * lineWidth;
    if (gameManager) gameManager->LineWidth = lineWidth;

    listLines.clear();
    listLinesVertical.clear();
    listCircles.clear();
    listAcorns.clear();
    // The sample goes in first because SpawnObjects copies entry 0. It then serves as a piece of
    // the course itself, so five copies make six lines and two copies make three gates.
    if (lineSample) listLines.emplace_back(lineSample.get());
    if (lineVerticalSample) listLinesVertical.emplace_back(lineVerticalSample.get());
    if (circleSample) listCircles.emplace_back(circleSample.get());
    if (acornSample) listAcorns.emplace_back(acornSample.get());
    SpawnObjects(listLines, 5);
    SpawnObjects(listLinesVertical, 2);
    SpawnObjects(listCircles, 2);
    SpawnObjects(listAcorns, 2);

    GameObjInitPos();
    // GameObjInitPos has just sorted both lists by x, so hoop i and gate i are neighbours when
    // they are linked here.
    for (size_t i = 0; i < listCircles.size(); ++i) {
        if (Transform* c = listCircles[i].get()) {
            Vector3 p = c->position();
            c->setPosition(Vector3(p.x, Random::Range(yMinCircle, yMaxCircle), p.z));
            if (auto* circle = c->gameObject()->GetComponent<Circle>())
                circle->LinkedLineVertical =
                    i < listLinesVertical.size() && listLinesVertical[i] ? listLinesVertical[i]->gameObject() : nullptr;
        }
        if (i < listAcorns.size() && listAcorns[i]) {
            Transform* a = listAcorns[i].get();
            Vector3 p = a->position();
            a->setPosition(Vector3(p.x, Random::Range(yMinAcorn, yMaxAcorn), p.z));
            AcornChoose(a->gameObject());
        }
    }
}

void Looper::Start() { StartRoutine(LinesMove(2)); }

void Looper::DeclareMethods(Methods& m) {
    m.Add("NewLoopObjPos", &Looper::NewLoopObjPos);
    m.Add("GameOver", &Looper::GameOver);
    m.Add("GameObjInitPos", &Looper::GameObjInitPos);
}

Looper::List& Looper::SpawnObjects(List& list, int count) {
    if (list.empty() || !list[0]) return list;
    Transform* first = list[0].get();
    const Vector3 base = first->position();
    float lastX = base.x;
    for (int k = 1; k <= count; ++k) {
        GameObject* copy = Instantiate(first->gameObject(), Vector3(lastX + lineWidth, base.y, base.z),
                                       Quaternion(1, 0, 0, 0), first->parent());
        // A failed copy leaves lastX alone, so the next one takes its place and no gap opens in
        // the row.
        if (!copy) continue;
        copy->setName(first->gameObject()->name() + std::to_string(k));
        lastX = copy->transform()->position().x;
        list.emplace_back(copy->transform());
    }
    return list;
}

void Looper::GameObjInitPos() {
    const float px = PlayerX();
    if (loopColliderItems) loopColliderItems->setPosition(Vector3(px + 2 * lineWidth, 0, 0));
    MySort(listLinesVertical, 0);
    MySort(listCircles, -2.5f);
    MySort(listAcorns, -4);
    for (size_t i = 0; i < listLinesVertical.size(); ++i) {
        if (Transform* g = listLinesVertical[i].get())
            if (auto* gate = g->gameObject()->GetComponent<LineVertical>()) gate->SetInitial(g->position().x);
        if (i < listCircles.size() && listCircles[i])
            if (auto* circle = listCircles[i]->gameObject()->GetComponent<Circle>()) circle->SetInitial();
        // MySort has just activated every acorn, so the draw that may hide it has to come
        // afterwards.
        if (i < listAcorns.size() && listAcorns[i]) AcornChoose(listAcorns[i]->gameObject());
    }
}

// Places pieces by rank, not by their old distances. With the player at 0 and a line length of 10,
// the spacing is 12, so gates land at 5 + 12 = 17, then 29 and 41; the offset of -2.5 puts hoops
// at 14.5, 26.5 and 38.5, just before their gates.
void Looper::MySort(List& list, float xOffSet) {
    std::erase_if(list, [](const Ref<Transform>& t) { return !t; });
    std::stable_sort(list.begin(), list.end(), [](const Ref<Transform>& a, const Ref<Transform>& b) {
        return a->position().x < b->position().x;
    });
    const float px = PlayerX();
    for (size_t i = 0; i < list.size(); ++i) {
        Transform* t = list[i].get();
        Vector3 p = t->position();
        t->setPosition(
            Vector3(px + 0.5f * lineWidth + static_cast<float>(i + 1) * gameItemsDistance + xOffSet, p.y, p.z));
        t->gameObject()->SetActive(true);
    }
}

// Slot 0 is the rearmost piece and slot 1 the foremost, hidden ones included. A single piece fills
// both slots and an empty list leaves both null, hence the callers' tests.
std::array<Transform*, 2> Looper::DefineLastFirst(const List& list) {
    std::array<Transform*, 2> out{nullptr, nullptr};
    float smallest = 100000, largest = -100000;
    for (const auto& r : list) {
        Transform* t = r.get();
        if (!t) continue;
        const float x = t->position().x;
        if (x < smallest) {
            smallest = x;
            out[0] = t;
        }
        if (x > largest) {
            largest = x;
            out[1] = t;
        }
    }
    return out;
}

void Looper::NewLoopObjPos() {
    if (loopColliderItems) {
        const Vector3 p = loopColliderItems->position();
        loopColliderItems->setPosition(Vector3(p.x + gameItemsDistance, 0, 0));
    }
    auto gates = DefineLastFirst(listLinesVertical);
    if (gates[0] && gates[1]) {
        // With gates at 17, 29 and 41 and a spacing of 12, the first goes to 53, and the one at 29
        // is the rearmost for the next call.
        const Vector3 own = gates[0]->position();
        const Vector3 fore = gates[1]->position();
        gates[0]->setPosition(Vector3(fore.x + gameItemsDistance, fore.y, own.z));
        if (auto* gate = gates[0]->gameObject()->GetComponent<LineVertical>())
            gate->SetInitial(fore.x + gameItemsDistance);
    }
    auto hoops = DefineLastFirst(listCircles);
    if (hoops[0] && hoops[1]) {
        const float foreX = hoops[1]->position().x;
        const float z = hoops[0]->position().z;
        hoops[0]->setPosition(Vector3(foreX + gameItemsDistance, Random::Range(yMinCircle, yMaxCircle), z));
        hoops[0]->gameObject()->SetActive(true);
    }
    auto acorns = DefineLastFirst(listAcorns);
    if (acorns[0] && acorns[1]) {
        const float foreX = acorns[1]->position().x;
        const float z = acorns[0]->position().z;
        acorns[0]->setPosition(Vector3(foreX + gameItemsDistance, Random::Range(yMinAcorn, yMaxAcorn), z));
        AcornChoose(acorns[0]->gameObject());
    }
}

// A hidden acorn keeps its place in the list, so the spacing holds however the draw falls.
void Looper::AcornChoose(GameObject* accorn) {
    if (accorn) accorn->SetActive(Random::Range(1, 6) == 3);
}

Routine Looper::LinesMove(float waitTime) {
    // One pass every waitTime seconds; a loop does what restarting the routine each pass would.
    for (;;) {
        if (gameManager && !gameManager->IsGameOver) {
            auto ends = DefineLastFirst(listLines);
            // With a line length of 10, a line at 0 is reused once the player is beyond 20. At
            // most one line moves per pass, so passes have to come at least as often as the player
            // crosses a line.
            if (ends[0] && ends[1] && std::fabs(ends[0]->position().x - PlayerX()) > 2 * lineWidth) {
                const Vector3 own = ends[0]->position();
                ends[0]->setPosition(Vector3(ends[1]->position().x + lineWidth, own.y, own.z));
            }
        }
        // The wait sits outside the test so that the loop still yields after game over; inside it,
        // the loop would spin without end.
        co_await WaitForSeconds{waitTime};
    }
}

void Looper::GameOver() {
    for (size_t i = 0; i < listCircles.size(); ++i) {
        if (listCircles[i])
            if (auto* circle = listCircles[i]->gameObject()->GetComponent<Circle>()) circle->GameOver();
        if (i < listAcorns.size() && listAcorns[i]) listAcorns[i]->gameObject()->SetActive(false);
    }
}

}  // namespace circle_hop::Pellory
