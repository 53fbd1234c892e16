#include <climits>
#include <string>

#include "games/circle-hop/tests/CircleHopFixture.h"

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

}  // namespace circle_hop::test
