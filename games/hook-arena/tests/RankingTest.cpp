// The live boards: rows by kills once a second, ties by player number, players waiting to respawn at
// zero, names cut past ten characters and to their row's room; the unwired result row leaves the round's scores alone.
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

// A nickname past ten characters is cut to its first eleven; a cut name, or one too wide for its row,
// ends in an ellipsis, and what shows fits its box a gap short of the kills, on every row of both boards.
TEST_F(RankingTest, LongNamesAreCutWithAnEllipsisAndEndShortOfTheKills) {
    const struct {
        const char* nickname;
        const char* eleven;  // the board's cut
        const char* live;    // what the live board's narrow rows show
    } cases[] = {
        {"短名", "短名", "短名"},
        {"ABCDEFGHIJK", "ABCDEFGHIJK", "ABCDEFGHIJK"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJK", "ABCDEFGHIJK…"},
        {"一二三四五六七八九十壹", "一二三四五六七八九十壹", "一二三四五六…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        Store::SetString("Nickname", c.nickname);
        LoadGame();
        for (int i = 1; i < 10; ++i) fighter(i)->names = c.nickname;  // the same name at every rank
        auto* live = board<guiRankSystem>();
        auto* final = static_cast<guiRankSystem*>(board<guiRankSystemIngame>());
        for (guiRankSystem* b : {live, final}) b->colSet = false;
        manager()->scores.assign(10, 99);
        Refresh();
        const std::string eleven = c.eleven;
        for (guiRankSystem* b : {live, final})
            for (int i = 0; i < 10; ++i) {
                SCOPED_TRACE(testing::Message() << (b == live ? "live row " : "final row ") << i);
                const std::string shown = RowText(b, i, "t_playerName");
                if (b == live) {
                    EXPECT_EQ(shown, c.live);
                } else if (shown != eleven) {
                    EXPECT_EQ(shown, eleven + "…");
                }
                Transform* row = b->unitsGUI[i]->transform();
                auto* name = row->Find("t_playerName")->gameObject()->GetComponent<Text>();
                const Vector2 box = static_cast<RectTransform*>(name->transform())->size();
                EXPECT_LE(Text::Measure(shown, name->FittedSize(box)).x, box.x);
                // Room on screen between the name's last glyph and a two-digit kill count.
                auto* kills = row->Find("t_playerKills")->gameObject()->GetComponent<Text>();
                const Rect nameBox = ScreenBox(name->gameObject()), killsBox = ScreenBox(kills->gameObject());
                const float scale = nameBox.width / box.x;
                const float nameEnd = nameBox.xMin() + Text::Measure(shown, name->FittedSize(box)).x * scale;
                const float killsStart =
                    killsBox.center().x - Text::Measure(kills->text, kills->fontSize).x * scale / 2;
                EXPECT_EQ(kills->text, "99");
                EXPECT_GE(killsStart - nameEnd, 3.0f);
            }
        Step(2);
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        for (const std::string& f : findings)
            if (f.find("RankBoard") != std::string::npos) ADD_FAILURE() << f;
        // Written once: a later name change does not show.
        const std::string before = RowText(live, 2, "t_playerName");
        fighter(2)->names = "别的";
        Refresh();
        EXPECT_EQ(RowText(live, 2, "t_playerName"), before);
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
