// The live boards: rows by kills once a second, ties by player number, players waiting to respawn at
// zero, names cut past ten characters; the unwired result row leaves the round's scores alone.
#include <set>

#include "games/hook-arena/guiRankSystem.h"
#include "games/hook-arena/guiRankSystemIngame.h"
#include "games/hook-arena/placePlaneMenu.h"
#include "games/hook-arena/tests/HookFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace hook_arena::test {

namespace {
class RankingTest : public HookTest {
protected:
    template <class Board>
    static Board* board() {
        return GameObject::FindObjectOfType<Board>();
    }
    static std::string RowText(guiRankSystem* b, int player, const char* child) {
        Transform* t = b->unitsGUI[player]->transform()->Find(child);
        return t->gameObject()->GetComponent<Text>()->text;
    }
    // Rank of each player by where its row stands.
    static int RankOf(guiRankSystem* b, int player) { return std::stoi(RowText(b, player, "t_num")); }
    void Refresh() { Seconds(1.05f); }
};
}  // namespace

TEST_F(RankingTest, RowsFollowKillsWithTiesToTheLowerNumber) {
    LoadGame();
    Refresh();
    auto* column = board<guiRankSystem>();
    auto* columns = board<guiRankSystemIngame>();
    ASSERT_NE(column, nullptr);
    ASSERT_NE(columns, nullptr);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RankOf(column, i), i + 1);  // all at 0: player order, the human on top
        EXPECT_EQ(column->unitsGUI[i]->transform()->localPosition(), Vector3(0, 240 - 40.0f * i, 0));
    }
    EXPECT_EQ(columns->unitsGUI[0]->transform()->localPosition(), Vector3(225, -3550, 0));
    EXPECT_EQ(columns->unitsGUI[5]->transform()->localPosition(), Vector3(1531, -3550, 0));
    EXPECT_EQ(columns->unitsGUI[9]->transform()->localPosition(), Vector3(1531, -4030, 0));

    manager()->scores = {3, 0, 0, 0, 0, 0, 0, 3, 1, 0};
    Refresh();
    for (guiRankSystem* b : {column, static_cast<guiRankSystem*>(columns)}) {
        EXPECT_EQ(RankOf(b, 0), 1);
        EXPECT_EQ(RankOf(b, 7), 2);
        EXPECT_EQ(RankOf(b, 8), 3);
        EXPECT_EQ(RankOf(b, 1), 4);
        EXPECT_EQ(RowText(b, 7, "t_playerKills"), "3");
        auto colour = [&](int p) {
            return b->unitsGUI[p]->transform()->Find("Image (1)")->gameObject()->GetComponent<Image>()->color;
        };
        EXPECT_GT(colour(0).r, 0.5f);  // red
        EXPECT_GT(colour(7).g, 0.5f);  // green
        EXPECT_GT(colour(8).b, 0.5f);  // blue
        EXPECT_EQ(colour(1), Color::black());
    }
    EXPECT_EQ(columns->unitsGUI[1]->transform()->localPosition(), Vector3(225, -3910, 0));
}

TEST_F(RankingTest, PlayersWaitingToRespawnCountZeroAndKeepTheirOwnSlots) {
    LoadGame();
    manager()->scores = {2, 5, 4, 1, 1, 1, 1, 1, 1, 1};
    Refresh();
    auto* b = board<guiRankSystem>();
    ASSERT_EQ(RankOf(b, 1), 1);
    Destroy(manager()->players[1].get());
    Destroy(manager()->players[2].get());
    Step();
    Refresh();
    std::set<int> ranks;
    for (int i = 0; i < 10; ++i) ranks.insert(RankOf(b, i));
    EXPECT_EQ(ranks.size(), 10u);  // every row has a slot of its own
    EXPECT_EQ(RankOf(b, 0), 1);
    EXPECT_EQ(RowText(b, 1, "t_playerKills"), "0");
    EXPECT_EQ(RankOf(b, 1), 9);
    EXPECT_EQ(RankOf(b, 2), 10);
    manager()->RespawnPlayer(1);
    Refresh();
    EXPECT_EQ(RankOf(b, 1), 1);
}

TEST_F(RankingTest, NamesPastTenCharactersShowTheirFirstEleven) {
    const struct {
        const char* nickname;
        const char* shown;
    } cases[] = {
        {"一二三四五六七八九十壹", "一二三四五六七八九十壹"},  // 11
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJK"},                     // 14
        {"短名", "短名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        Store::SetString("Nickname", c.nickname);
        LoadGame();
        Refresh();
        auto* b = board<guiRankSystem>();
        EXPECT_EQ(RowText(b, 0, "t_playerName"), c.shown);
        // Written once: a later name change does not show.
        const std::string before = RowText(b, 2, "t_playerName");
        fighter(2)->names = "别的";
        Refresh();
        EXPECT_EQ(RowText(b, 2, "t_playerName"), before);
    }
}

TEST_F(RankingTest, RowsAreNamedFromTheFirstFrame) {
    for (int videoAppear : {0, 1}) {
        SCOPED_TRACE(videoAppear);
        Store::SetString("Nickname", "钩子新手");  // as the menu leaves it
        LoadGame(videoAppear);                     // two frames in, long before the first refresh
        for (guiRankSystem* b : {board<guiRankSystem>(), static_cast<guiRankSystem*>(board<guiRankSystemIngame>())})
            for (int i = 0; i < 10; ++i) {
                SCOPED_TRACE(i);
                ASSERT_NE(fighter(i), nullptr);
                EXPECT_FALSE(fighter(i)->names.empty());
                EXPECT_EQ(RowText(b, i, "t_playerName"), fighter(i)->names);
            }
        EXPECT_TRUE(HasText(fighter(3)->names));  // shown, not only stored
    }
}

TEST_F(RankingTest, TheResultRowPlacesItselfWithoutReorderingTheScores) {
    LoadGame();
    GameObject* row = GameObject::CreateWith<RectTransform>("Row");
    for (const char* n : {"t_num", "t_playerName", "t_playerKills"})
        GameObject::CreateWith<RectTransform>(n, row->transform())->AddComponent<Text>();
    auto* r = row->AddComponent<placePlaneMenu>();
    r->SetPlayerText(2, "阿钩", 4, true);
    EXPECT_EQ(row->transform()->Find("t_num")->gameObject()->GetComponent<Text>()->text, "2");
    EXPECT_EQ(row->transform()->Find("t_playerName")->gameObject()->GetComponent<Text>()->text, "阿钩");
    manager()->scores = {0, 5, 0, 7, 0, 0, 0, 0, 0, 1};
    r->ReFresh();
    EXPECT_EQ(manager()->scores, (std::vector<int>{0, 5, 0, 7, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(row->transform()->localPosition(), Vector3(0, 240 - 40.0f * 9, 0));
}

// The live board lets the arena show through a little: its names read at 3:1 or better whatever lies
// behind, a light ground or a white line crossing a row, long names too.
TEST_F(RankingTest, TheLiveBoardReadsOverAnyGround) {
    const Color grounds[] = {Color::white(), Color::FromRGBA8(226, 200, 150), Color::black()};
    for (const Color& ground : grounds)
        for (int row = -1; row < 10; ++row) {  // -1: no line behind the board
            SCOPED_TRACE(testing::Message() << "ground " << ground.r << " " << ground.g << " " << ground.b
                                            << ", white line behind row " << row);
            Store::SetString("Nickname", "ABCDEFGHIJKLMN");
            LoadGame();
            Refresh();
            Camera* cam = Camera::main();
            cam->backgroundColor = ground;
            for (MeshRenderer* r : GameObject::FindObjectsOfType<MeshRenderer>()) r->material()->color = ground;
            GameObject* line = GameObject::Find("MidLine");
            ASSERT_NE(line, nullptr);
            line->GetComponent<MeshRenderer>()->material()->color = Color::white();
            line->transform()->setPosition(Vector3(0, 0.02f, -1000));
            if (row >= 0) {
                // The line across the ground just behind the row's name.
                const Rect r =
                    ScreenBox(board<guiRankSystem>()->unitsGUI[row]->transform()->Find("t_playerName")->gameObject());
                const Ray ray = cam->ScreenPointToRay(Vector3(r.center().x, r.center().y, 0));
                const float t = (0.02f - ray.origin.y) / ray.direction.y;
                line->transform()->setPosition(Vector3(0, 0.02f, (ray.origin + ray.direction * t).z));
                line->transform()->setLocalScale(Vector3(200, 0.02f, 0.4f));
            }
            Step(2);
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            for (const std::string& f : findings)
                if (f.find("RankBoard") != std::string::npos) ADD_FAILURE() << f;
        }
}

}  // namespace hook_arena::test
