/*
 * Checks the course of "game3": where its pieces stand at load, how they are recycled, how a hoop
 * hides and returns, what the end of a run does to them, and how colours spread. The tests load
 * the scene and then drive its components directly, by raising a static event, calling a method or
 * moving the player. Timed behaviour is sampled shortly before and after its limit.
 */
#include "games/circle-hop/tests/CircleHopFixture.h"

namespace circle_hop::test {

namespace {
float X(const Ref<Transform>& t) { return t->position().x; }
}  // namespace

TEST_F(CircleHopTest, TheCourseIsLaidOutAheadOfThePlayerAtOneAndAHalfLineSteps) {
    LoadGame();
    Looper* l = looper();
    ASSERT_EQ(l->lineWidth, 5.0f);  // L = 5, S = 6
    EXPECT_EQ(gm()->LineWidth, 5.0f);
    ASSERT_EQ(l->listLines.size(), 6u);
    ASSERT_EQ(l->listLinesVertical.size(), 3u);
    ASSERT_EQ(l->listCircles.size(), 3u);
    ASSERT_EQ(l->listAcorns.size(), 3u);
    // Distances are taken from the player, so the layout may start anywhere.
    const float px = gm()->Player->transform()->position().x;
    // Neighbours of a kind stand 6 apart. Within a set the acorn comes first, the hoop 1.5 after
    // it and the gate 2.5 after the hoop: 4.5, 6 and 8.5.
    const float gates[] = {8.5f, 14.5f, 20.5f}, hoops[] = {6, 12, 18}, acorns[] = {4.5f, 10.5f, 16.5f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(X(l->listLinesVertical[i]) - px, gates[i], 1e-4);
        EXPECT_NEAR(X(l->listCircles[i]) - px, hoops[i], 1e-4);
        EXPECT_NEAR(X(l->listAcorns[i]) - px, acorns[i], 1e-4);
        // Hoop i is paired with gate i, the one 2.5 beyond it.
        EXPECT_EQ(hoop(i)->LinkedLineVertical.get(), l->listLinesVertical[i]->gameObject());
        // The height is checked as a range, not as a fixed value.
        const float y = l->listCircles[i]->position().y;
        EXPECT_GE(y, -0.9f);
        EXPECT_LE(y, 2.0f);
    }
    // The trigger at 10 lies past the first gate at 8.5 and before the second acorn at 10.5, so
    // the whole first set is behind the player when it is reached.
    EXPECT_NEAR(X(l->loopColliderItems) - px, 10, 1e-4);
    // Clones are named after the sample with their number.
    EXPECT_EQ(l->listLines[5]->gameObject()->name(), "Line5");
    EXPECT_EQ(l->listCircles[2]->gameObject()->name(), "Circle2");
}

TEST_F(CircleHopTest, EachRecyclingPassMovesOneGateHoopAndAcornOneStepAhead) {
    LoadGame();
    Looper* l = looper();
    const float trigger = X(l->loopColliderItems);
    // Pointers to the pieces are kept, so the checks follow the same objects after they have
    // moved.
    Transform* gate0 = l->listLinesVertical[0].get();
    Transform* hoop0 = l->listCircles[0].get();
    Transform* acorn0 = l->listAcorns[0].get();
    const float gateFore = X(l->listLinesVertical[2]), hoopFore = X(l->listCircles[2]), acornFore = X(l->listAcorns[2]);
    // Opened beforehand, so that finding it closed after the pass shows that recycling resets it.
    gate0->gameObject()->GetComponent<LineVertical>()->CanMoveAway = true;
    // Raises the event itself, so the pass runs while the player stays where it is. The rear gate
    // goes from 8.5 to 20.5 + 6 = 26.5 and its hoop from 6 to 24, which keeps them 2.5 apart.
    MovePlayer::OnLoopItemps.Invoke();
    EXPECT_NEAR(X(l->loopColliderItems), trigger + 6, 1e-4);
    EXPECT_NEAR(gate0->position().x, gateFore + 6, 1e-4);
    EXPECT_NEAR(hoop0->position().x, hoopFore + 6, 1e-4);
    EXPECT_NEAR(acorn0->position().x, acornFore + 6, 1e-4);
    EXPECT_FALSE(gate0->gameObject()->GetComponent<LineVertical>()->CanMoveAway);  // closed again
    // The others stayed.
    EXPECT_NEAR(X(l->listLinesVertical[1]), gateFore - 6, 1e-4);
    EXPECT_NEAR(X(l->listCircles[1]), hoopFore - 6, 1e-4);
    // The hoop still stands 2.5 before its own gate.
    EXPECT_NEAR(gate0->position().x - hoop0->position().x, 2.5f, 1e-4);
}

TEST_F(CircleHopTest, OneLinePieceMovesPerTwoSecondsOnceItIsFarBehind) {
    LoadGame();
    Looper* l = looper();
    // Entry 0 is the rearmost piece and entry 1 the foremost.
    auto ends = Looper::DefineLastFirst(l->listLines);
    const float rear = ends[0]->position().x, fore = ends[1]->position().x;
    // Put the player far ahead: still one piece per pass.
    gm()->Player->transform()->setPosition(Vector3(fore + 40, 1, 0));
    // Long enough for one two-second pass but not for a second.
    Seconds(2.05f);
    auto after = Looper::DefineLastFirst(l->listLines);
    // The old rear piece now stands one width of 5 beyond the old front, and its former neighbour,
    // 5 further on, has become the rear.
    EXPECT_NEAR(after[1]->position().x, fore + 5, 1e-4);
    EXPECT_GT(after[0]->position().x, rear);
    EXPECT_NEAR(after[0]->position().x, rear + 5, 1e-4);
}

// Samples at 0.05, 0.15, 2.25 and 2.35 s lie on both sides of the two limits, 0.1 and 2.3 s, with
// room for the length of a frame.
TEST_F(CircleHopTest, AHoopVanishesAfterPointOneSecondsAndReturnsAfterTwoPointThree) {
    LoadGame();
    Circle* h = hoop(0);
    GameObject* anim = h->circle4Anim.get();
    h->Hide();
    EXPECT_TRUE(h->animator->GetBool("IsToTransparent"));
    Seconds(0.05f);
    EXPECT_TRUE(h->circleDown->gameObject()->activeSelf());
    EXPECT_FALSE(anim->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(h->circleDown->gameObject()->activeSelf());
    EXPECT_FALSE(h->circleUp->gameObject()->activeSelf());
    EXPECT_TRUE(anim->activeSelf());
    // The zones are off while the hoop is hidden and must stay off until it returns, so an
    // invisible hoop cannot be crossed for points.
    EXPECT_FALSE(h->aboveCircle->enabled());
    Seconds(2.1f);  // 2.25 s
    EXPECT_FALSE(h->aboveCircle->enabled());
    Seconds(0.1f);  // 2.35 s
    EXPECT_TRUE(h->circleDown->gameObject()->activeSelf());
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_TRUE(h->aboveCircle->enabled());
    EXPECT_TRUE(h->underCircle->enabled());
    EXPECT_FALSE(h->animator->GetBool("IsToTransparent"));
    // Hiding switches the hoop's parts, not the hoop object itself, unlike at the end of a run.
    EXPECT_TRUE(h->gameObject()->activeSelf());
}

TEST_F(CircleHopTest, AtTheEndEveryGateOpensLiveHoopsShrinkAndAVanishingOneGoesAway) {
    LoadGame();
    Looper* l = looper();
    // Switched on first, so that finding them inactive after the end proves that the end hid them.
    for (auto& a : l->listAcorns) a->gameObject()->SetActive(true);
    // Hoop 0 is already vanishing when the run ends; hoops 1 and 2 are still live.
    hoop(0)->Hide();
    player()->GameOver();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(hoop(i)->LinkedLineVertical->GetComponent<LineVertical>()->CanMoveAway);
        EXPECT_FALSE(l->listAcorns[i]->gameObject()->activeSelf());
    }
    // The vanishing hoop is not told to shrink as well.
    EXPECT_FALSE(hoop(0)->animator->GetBool("IsScaleDown"));
    EXPECT_TRUE(hoop(1)->animator->GetBool("IsScaleDown"));
    // Past the 2.3 s at which a hidden hoop would normally return; here the whole object is
    // inactive instead, while hoop 1, which shrinks, stays active.
    Seconds(2.4f);
    EXPECT_FALSE(l->listCircles[0]->gameObject()->activeSelf());
    EXPECT_TRUE(l->listCircles[1]->gameObject()->activeSelf());
}

TEST_F(CircleHopTest, TheCourseStartsInTheFirstPaletteColourAndAnOffColourCrossingRepaintsIt) {
    LoadGame();
    ColorCtrl* cc = colors();
    const Color first = cc->colors[0];
    EXPECT_TRUE(GameManager::SameColor32(gm()->generalColor, first));
    ASSERT_FALSE(cc->circlesColor.empty());
    ASSERT_FALSE(cc->linesColor.empty());
    ASSERT_FALSE(cc->linesVertColor.empty());
    EXPECT_EQ(cc->linesColor.size(), 12u);  // six pieces, two lines each
    EXPECT_EQ(cc->linesVertColor.size(), 6u);
    for (auto& sr : cc->linesColor) EXPECT_TRUE(GameManager::SameColor32(sr->color, first));

    // An off-colour hoop crossed: everything takes its colour, other off-colour hoops included.
    const Color off = cc->colors[2];
    // Hoop 1 gets a third colour, neither the general one nor that of the crossed hoop, so the
    // final check shows that off-colour hoops are repainted too.
    for (Transform* c : hoop(1)->transform()->children())
        if (auto* sr = c->gameObject()->GetComponent<SpriteRenderer>()) sr->color = cc->colors[3];
    for (Transform* c : hoop(0)->transform()->children())
        if (auto* sr = c->gameObject()->GetComponent<SpriteRenderer>()) sr->color = off;
    // No step follows before the checks: the repaint must be complete when the call returns.
    hoop(0)->CirleColorChange();
    EXPECT_TRUE(GameManager::SameColor32(gm()->generalColor, off));
    for (auto* list : {&cc->circlesColor, &cc->linesColor, &cc->linesVertColor})
        for (auto& sr : *list) EXPECT_TRUE(GameManager::SameColor32(sr->color, off));
}

TEST_F(CircleHopTest, ANewOffColourComesTwoSecondsLaterAndNeverMatchesTheGeneralColour) {
    LoadGame();
    ColorCtrl* cc = colors();
    // A fixed seed makes the draws repeat from run to run; twenty rounds give a wrong match many
    // chances to show up.
    Random::InitState(7);
    for (int round = 0; round < 20; ++round) {
        Color c;
        ASSERT_TRUE(cc->DrawOffColour(c));
        EXPECT_FALSE(GameManager::SameColor32(c, gm()->generalColor));
    }
    Circle* h = hoop(0);
    cc->StartRoutine(cc->WaitAndCircleColorChange(2, h->gameObject()));
    // At 1.9 s the two-second wait is still running and the hoop keeps the general colour; at 2.1
    // s it is over.
    Seconds(1.9f);
    EXPECT_TRUE(GameManager::SameColor32(h->circleDownSpriteR->color, gm()->generalColor));
    Seconds(0.2f);
    EXPECT_FALSE(GameManager::SameColor32(h->circleDownSpriteR->color, gm()->generalColor));
    // Every direct child with a sprite took it, the animation ring included.
    const Color got = h->circleDownSpriteR->color;
    EXPECT_TRUE(GameManager::SameColor32(h->circle4Anim->GetComponent<SpriteRenderer>()->color, got));
    EXPECT_TRUE(GameManager::SameColor32(h->circleUp->gameObject()->GetComponent<SpriteRenderer>()->color, got));
}

TEST_F(CircleHopTest, APaletteWithoutASecondColourLeavesTheHoopAsItIs) {
    struct Case {
        const char* what;
        std::vector<Color> palette;
    };
    const Color red(0.9f, 0.2f, 0.2f);
    // The doubled entry shows that colours are compared by value: two entries are not enough if
    // both are red.
    for (const Case& c : {Case{"one colour", {red}}, Case{"one colour twice", {red, red}}}) {
        SCOPED_TRACE(c.what);
        // Each case loads the scene again, so the palette set by the case before is gone.
        LoadGame();
        ColorCtrl* cc = colors();
        cc->colors = c.palette;
        // Makes red the current colour, which leaves the palette with nothing different to draw.
        cc->PaintAll(red);
        Color out;
        EXPECT_FALSE(cc->DrawOffColour(out));
        Circle* h = hoop(0);
        cc->StartRoutine(cc->WaitAndCircleColorChange(2, h->gameObject()));
        Seconds(2.2f);  // the routine ends instead of drawing for ever
        EXPECT_TRUE(GameManager::SameColor32(h->circleDownSpriteR->color, red));
    }
}

}  // namespace circle_hop::test
