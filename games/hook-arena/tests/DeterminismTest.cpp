// One seed gives one round: the same fighter names, skins and places after some seconds of play,
// run after run on a fresh engine, also when the stored state takes the random level branch.
#include <sstream>

#include "HookFixture.h"
#include "platform/store/Store.h"

namespace hook_arena::test {
namespace {

class DeterminismTest : public HookTest {
protected:
    // Names, skins and positions (to a millimetre) of every bot, plus the visible texts.
    std::string Round(uint64_t seed, int level, const std::string& nickname = "魔法小王子") {
        Random::InitState(seed);
        Store::SetInt("LevelIndex", level);
        Store::SetString("Nickname", nickname);
        LoadGame(0);
        Step(240);
        std::ostringstream out;
        SceneManager_hook* m = manager();
        if (!m) return "no manager";
        for (size_t i = 1; i < m->players.size(); ++i) {
            out << m->names[i] << " skin " << m->skin[i];
            if (GameObject* go = m->players[i].get()) {
                const Vector3 p = go->transform()->position();
                out << " at " << static_cast<long>(p.x * 1000) << "," << static_cast<long>(p.z * 1000);
            }
            out << "\n";
        }
        for (const std::string& t : Texts()) out << t << "\n";
        return out.str();
    }
    void Restart() {
        TearDown();
        SetUp();
    }
};

TEST_F(DeterminismTest, OneSeedGivesTheSameRoundOnAFreshEngine) {
    for (int level : {1, 12}) {
        SCOPED_TRACE(level);
        const std::string first = Round(77, level);
        Restart();
        const std::string second = Round(77, level);
        EXPECT_EQ(first, second);
        Restart();
        // Another seed deals another round: the record above is not empty of chance.
        EXPECT_NE(first, Round(78, level));
        Restart();
    }
}

// The deal also reads the store: a stored nickname equal to a bot's draw makes that bot draw again,
// and every later draw shifts. Runs on a kept data folder differ for that reason, not by chance.
TEST_F(DeterminismTest, TheStoredNicknameIsPartOfTheDeal) {
    Random::InitState(77);
    LoadGame(0);
    const std::string firstBot = manager()->names.at(1);
    const std::string withOther = Round(77, 1);
    Restart();
    EXPECT_NE(withOther, Round(77, 1, firstBot));
}

}  // namespace
}  // namespace hook_arena::test
