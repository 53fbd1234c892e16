#include <climits>
#include <string>
#include <vector>

#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"

namespace circle_hop::test {

// Stored acorns are outside input: at either int limit an acorn picked up, the unlock pass, the end
// panel and the character panel's shortfall saturate instead of wrapping.
TEST_F(CircleHopTest, AcornsAtTheIntLimitsNeitherWrapOnScreenNorInTheStore) {
    struct Case {
        int stored;
        int afterAcorn;  // one acorn picked up
        int left;        // after the end of the run's unlock pass (five characters, a hundred each)
        const char* nextUnlock;
    };
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX - 500, "全部角色已解锁"},
        {INT_MAX - 1, INT_MAX, INT_MAX - 500, "全部角色已解锁"},
        {INT_MIN, INT_MIN + 1, INT_MIN + 1, "下一个角色: 100 橡果\n已有 -2147483647，还差 2147483647"},
        {INT_MIN + 5, INT_MIN + 6, INT_MIN + 6, "下一个角色: 100 橡果\n已有 -2147483642，还差 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store::DeleteAll();
        Store::SetInt("SessionCount", 1);
        Store::SetInt("acorns", c.stored);
        LoadGame();
        GameObject* acorn = looper()->listAcorns[0]->gameObject();
        acorn->SetActive(true);
        player()->OnTriggerEnter2D(acorn->GetComponent<Collider2D>());
        EXPECT_EQ(Store::GetInt("acorns"), c.afterAcorn);
        EXPECT_EQ(LabelText("Canvas/PanelGamePLay/acornQty"), std::to_string(c.afterAcorn));
        player()->GameOver();
        Step(1);
        EXPECT_EQ(Store::GetInt("acorns"), c.left);
        // The end panel reads the count before the unlock pass.
        EXPECT_EQ(LabelText("Canvas/PanelEnd/acornQtyEnd"), std::to_string(c.afterAcorn) + "/100");
        ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnCharacterChoose"));
        Step(1);
        EXPECT_EQ(LabelText("Canvas/PanelCharacters/NextUnlock"), c.nextUnlock);
    }
}

// The acorn count and the best read at every value the store can hold: each whole, inside the screen.
TEST_F(CircleHopTest, TheAcornsAndTheBestReadAtEveryStoredValue) {
    using namespace platform;
    for (int stored : {0, 1234, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        desktop::InstallTextMeasurer();  // best fit measures with the fonts the frame is drawn in
        Store::FillIntReads(stored);     // every int the screen reads, as a store at that value holds it
        LoadGame();
        Seconds(1);
        EXPECT_EQ(LabelText("Canvas/PanelGamePLay/acornQty"), std::to_string(stored));
        EXPECT_EQ(LabelText("Canvas/PanelGamePLay/bestScoreGame"), "最高分: " + std::to_string(stored));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        for (const std::string& f : findings) ADD_FAILURE() << f;
        Store::FillIntReads(std::nullopt);
    }
}

}  // namespace circle_hop::test
