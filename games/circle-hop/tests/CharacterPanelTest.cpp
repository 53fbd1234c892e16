#include <set>
#include <string>
#include <vector>

#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/headless/ScriptUi.h"
#include "shell/GlobalValue.h"

namespace circle_hop::test {

namespace {
void Earned(const std::string& name) { Store::SetInt("IsEarned" + name, 1); }

void ExpectReadable() {
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    EXPECT_TRUE(findings.empty()) << findings.front();
}

// The shapes of a slot's face, colours left out: a character must be told apart by its figure.
std::string FaceShapes(GameObject* face) {
    std::string s;
    for (Image* part : face->GetComponentsInChildren<Image>(true)) {
        const Vector2 size = static_cast<RectTransform*>(part->transform())->sizeDelta();
        s += part->gameObject()->name() + ":" + part->sprite + ":" + std::to_string(static_cast<int>(size.x)) + "x" +
             std::to_string(static_cast<int>(size.y)) + ";";
    }
    return s;
}
}  // namespace

class CharacterPanelTest : public CircleHopTest {
protected:
    void OpenPanel() {
        ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnCharacterChoose"));
        Step(1);
        ASSERT_TRUE(Active("Canvas/PanelCharacters"));
    }
    static Vector2 Centre(const std::string& path) { return ScreenBox(path).center(); }
};

// Owned characters show their faces, each of its own shapes; the chosen one stands on the mark.
TEST_F(CharacterPanelTest, OwnedCharactersShowTheirOwnFacesAndTheChosenOneIsMarked) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(video);
        shell::GlobalValue::SetVideoAppear(video);
        Store::SetInt("SessionCount", 1);
        Earned("MovedEye");
        Earned("Chick");
        Earned("Piggy");
        Store::SetString("SelectedCharacter", "Piggy");
        LoadGame();
        player()->GameOver();
        Step(1);
        OpenPanel();
        std::set<std::string> shapes;
        const std::vector<bool> owned = {true, true, false, true, false, false};
        for (size_t i = 0; i < owned.size(); ++i) {
            const std::string slot = "Canvas/PanelCharacters/Char" + std::to_string(i);
            GameObject* face = GameObject::Find(slot)->transform()->Find("Face")->gameObject();
            EXPECT_EQ(face->activeSelf(), owned[i]) << slot;
            EXPECT_EQ(Active(slot + "/Lock") != nullptr, !owned[i]) << slot;
            // Owned and not chosen (Char3 is): a tile of its own behind it, tagged for a tap.
            const std::string plate = "Canvas/PanelCharacters/OwnedPlate" + std::to_string(i);
            EXPECT_EQ(Active(plate) != nullptr, owned[i] && i != 3) << plate;
            if (owned[i] && i != 3) {
                EXPECT_EQ(Centre(plate), Centre(slot));
                EXPECT_EQ(LabelText(plate + "/Tag/Text"), "点击使用");
            }
            shapes.insert(FaceShapes(face));
        }
        EXPECT_EQ(shapes.size(), owned.size());
        EXPECT_EQ(Active("Canvas/PanelCharacters/ShopVideoBtn") != nullptr, video == 1);
        ASSERT_TRUE(Active("Canvas/PanelCharacters/SelectedMark"));
        EXPECT_EQ(Centre("Canvas/PanelCharacters/SelectedMark"), Centre("Canvas/PanelCharacters/Char3"));
        EXPECT_TRUE(HasText("使用中"));
        ExpectReadable();

        // Choosing another moves the mark there when the panel opens again.
        ASSERT_TRUE(TapObject("Canvas/PanelCharacters/Char1"));
        Step(1);
        OpenPanel();
        EXPECT_EQ(Centre("Canvas/PanelCharacters/SelectedMark"), Centre("Canvas/PanelCharacters/Char1"));
        EXPECT_FALSE(Active("Canvas/PanelCharacters/OwnedPlate1"));
        EXPECT_TRUE(Active("Canvas/PanelCharacters/OwnedPlate3"));
        ExpectReadable();
        Store::DeleteAll();
    }
}

// The end panel shown again after an unlock reads the acorns left, and drops the offer once its
// character is the chosen one (a close without choosing keeps it).
TEST_F(CharacterPanelTest, TheEndPanelShownAgainReadsTheAcornsLeftAndNoStaleOffer) {
    for (int video : {0, 1}) {
        for (bool choose : {false, true}) {
            SCOPED_TRACE(testing::Message() << video << (choose ? " choose" : " close"));
            shell::GlobalValue::SetVideoAppear(video);
            shell::GlobalValue::SetCommentAppear(video);
            Store::SetInt("acorns", 130);
            LoadGame();
            player()->GameOver();
            Step(1);
            EXPECT_EQ(LabelText("Canvas/PanelEnd/acornQtyEnd"), "130/100");  // read before the unlock
            ASSERT_TRUE(Active("Canvas/PanelEnd/btnNewCharacter"));
            OpenPanel();
            ASSERT_TRUE(TapObject(choose ? "Canvas/PanelCharacters/Char1" : "Canvas/PanelCharacters/BtnClose"));
            Step(1);
            ASSERT_TRUE(Active("Canvas/PanelEnd"));
            EXPECT_EQ(LabelText("Canvas/PanelEnd/acornQtyEnd"), "30/100");
            EXPECT_TRUE(HasText("30/100"));
            EXPECT_EQ(Active("Canvas/PanelEnd/btnNewCharacter") != nullptr, !choose);
            EXPECT_EQ(HasText("新角色! 点击选择"), !choose);
            ExpectReadable();
            Store::DeleteAll();
        }
    }
}

// Each locked slot names the price; the panel says what the next unlock still takes.
TEST_F(CharacterPanelTest, TheNextUnlockReadsTheAcornsAgainstTheHundredItTakes) {
    struct Case {
        int acorns;
        const char* line;
    };
    const Case cases[] = {{40, "下一个角色: 100 橡果\n已有 40，还差 60"},
                          {100, "下一个角色: 100 橡果\n已有 100，本局结束时解锁"},
                          {150, "下一个角色: 100 橡果\n已有 150，本局结束时解锁"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acorns);
        Store::SetInt("SessionCount", 1);
        LoadGame();
        player()->GameOver();
        Step(1);
        Store::SetInt("acorns", c.acorns);  // after the end panel's unlock pass
        OpenPanel();
        EXPECT_EQ(LabelText("Canvas/PanelCharacters/NextUnlock"), c.line);
        EXPECT_EQ(LabelText("Canvas/PanelCharacters/Char1/Lock/Price"), "100 橡果");
        EXPECT_TRUE(HasText(c.acorns < 100 ? "还差 60" : "本局结束时解锁"));
        ExpectReadable();
        Store::DeleteAll();
    }
    // Every character owned: nothing left to unlock.
    Store::SetInt("SessionCount", 1);
    for (const char* name : {"MovedEye", "Chick", "Frog", "Piggy", "Owl", "Bunny"}) Earned(name);
    LoadGame();
    player()->GameOver();
    Step(1);
    OpenPanel();
    EXPECT_EQ(LabelText("Canvas/PanelCharacters/NextUnlock"), "全部角色已解锁");
    EXPECT_FALSE(HasText("橡果\n"));
}

}  // namespace circle_hop::test
