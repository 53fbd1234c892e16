/*
 * Pins down the exact text and numbers that several state helpers write to a key/value Store, plus
 * the results of a text parser and a score-to-percentage formatter. Many tests write through a
 * helper and read the raw Store, or plant raw text and read it through the helper, so writing and
 * reading are checked apart. GlobalValue also keeps static members outside the Store, so the tests
 * call its reload or read functions after changing the stored text and before checking those
 * members.
 */
#include <gtest/gtest.h>

#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/PlayerPrefsExtend.h"
#include "shell/PlayerShare.h"
#include "shell/StoreHelper.h"
#include "shell/TextParse.h"

using platform::Store;
using namespace shell;

class StoredState : public ::testing::Test {
protected:
    // Several tests reuse keys such as "k" and expect them to be absent at first, so each test
    // needs to start from an empty store.
    void SetUp() override { Store::OpenInMemory(); }
};

TEST_F(StoredState, IntArrayTexts) {
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit a
    // 32-bit int before the minus applies.
    struct Case {
        std::vector<int> values;
        const char* text;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "0|0|0|0|0|0|1|0|0|0"},
        {{7}, "7"},
        {{-3, 2147483647, -2147483647 - 1}, "-3|2147483647|-2147483648"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PlayerPrefsExtend::SetIntArray("k", c.values));
        EXPECT_EQ(Store::GetString("k"), c.text);
        EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k"), c.values);
    }
}

TEST_F(StoredState, OtherArrayTextsReadBack) {
    ASSERT_TRUE(PlayerPrefsExtend::SetBoolArray("b", {true, false, true}));
    EXPECT_EQ(Store::GetString("b"), "True|False|True");
    // Reading ignores case, although writing gives only "True" and "False".
    Store::SetString("b", "TRUE|false");
    EXPECT_EQ(PlayerPrefsExtend::GetBoolArray("b"), (std::vector<bool>{true, false}));

    // Equality is exact, so the stored text must carry enough digits: 1/3 cut to 0.333333 would
    // read back as a different float.
    std::vector<float> f{0.1f, -2.5f, 3e20f, 1.0f / 3.0f};
    ASSERT_TRUE(PlayerPrefsExtend::SetFloatArray("f", f));
    EXPECT_EQ(PlayerPrefsExtend::GetFloatArray("f"), f);

    ASSERT_TRUE(PlayerPrefsExtend::SetStringArray("s", {"a", "b c", ""}));
    // The trailing newline is the separator before the empty last element, so the reader must keep
    // an empty final piece.
    EXPECT_EQ(Store::GetString("s"), "a\nb c\n");
    EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s"), (std::vector<std::string>{"a", "b c", ""}));
    // Separators inside an element are not escaped: "x,y" and "z" are joined as "x,y,z" and come
    // back as three elements.
    ASSERT_TRUE(PlayerPrefsExtend::SetStringArray("s2", ',', {"x,y", "z"}));
    EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s2", ','), (std::vector<std::string>{"x", "y", "z"}));

    ASSERT_TRUE(PlayerPrefsExtend::SetVector3("v", {1.5f, -2, 0.25f}));
    EXPECT_EQ(Store::GetString("v"), "1.5|-2|0.25");
    EXPECT_EQ(PlayerPrefsExtend::GetVector3("v"), platform::Vector3(1.5f, -2, 0.25f));
}

TEST_F(StoredState, EmptySetKeepsStoredValue) {
    Store::SetString("k", "1|2");
    EXPECT_FALSE(PlayerPrefsExtend::SetIntArray("k", {}));
    EXPECT_FALSE(PlayerPrefsExtend::SetBoolArray("k", {}));
    EXPECT_EQ(Store::GetString("k"), "1|2");
}

TEST_F(StoredState, DefaultsOnlyForMissingKeys) {
    // The arguments after the key are the default value and the count, so 5, 3 gives three fives.
    // Reading this way must not create the key.
    EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k", 5, 3), (std::vector<int>{5, 5, 5}));
    EXPECT_TRUE(PlayerPrefsExtend::GetIntArray("k", 5, 0).empty());
    EXPECT_FALSE(Store::HasKey("k"));
    Store::SetString("k", "1|2");
    // An existing key decides the length: two stored values come back as two, not padded to the
    // requested ten.
    EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k", 0, 10), (std::vector<int>{1, 2}));
    EXPECT_EQ(PlayerPrefsExtend::GetStringArray("missing", "x", 2), (std::vector<std::string>{"x", "x"}));
}

TEST_F(StoredState, UnreadableTextFailsAsAWhole) {
    // One bad piece discards the whole array, so "1|x|3" gives nothing instead of {1, 3}. The
    // other texts cover empty input, an empty piece, a number beyond int and a fraction.
    for (const char* text : {"1|x|3", "", "1||2", "99999999999", "1.5"}) {
        Store::SetString("k", text);
        EXPECT_TRUE(PlayerPrefsExtend::GetIntArray("k").empty()) << text;
    }
    Store::SetString("b", "True|yes");
    EXPECT_TRUE(PlayerPrefsExtend::GetBoolArray("b").empty());
}

TEST_F(StoredState, Vector3NeedsThreeFloats) {
    Store::SetString("v", "1|2");
    EXPECT_EQ(PlayerPrefsExtend::GetVector3("v"), platform::Vector3(0, 0, 0));
    EXPECT_EQ(PlayerPrefsExtend::GetVector3("missing"), platform::Vector3(0, 0, 0));
}

TEST_F(StoredState, RecordFirstRunAndWrite) {
    GlobalValue::ReloadRecord();
    EXPECT_EQ(GlobalValue::TheRecordNumber, std::vector<int>(10, 0));
    EXPECT_FALSE(Store::HasKey("TheRecordNumber"));
    // A slot write stores the whole array, not one element. Slots count from zero, so slot 6 is
    // the seventh number.
    GlobalValue::SetRecordSlot(6, 1);
    EXPECT_EQ(Store::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
}

TEST_F(StoredState, ShortOrBrokenRecordIsPaddedToTenSlots) {
    // "1|2" parses but is too short, while "garbage" does not parse at all. Both must end up with
    // ten slots, or slot 6 would lie outside the vector.
    for (const char* text : {"1|2", "garbage"}) {
        Store::SetString("TheRecordNumber", text);
        GlobalValue::ReloadRecord();
        ASSERT_EQ(GlobalValue::TheRecordNumber.size(), 10u) << text;
        GlobalValue::SetRecordSlot(6, 1);
        EXPECT_EQ(GlobalValue::RecordSlot(6), 1);
    }
}

TEST_F(StoredState, HostSwitchesStoreTheirDefaults) {
    struct Case {
        int (*read)();
        const char* key;
        int fallback;
    } cases[] = {{&GlobalValue::UITpyeAppear, "uiTpyeAppear", 1},
                 {&GlobalValue::VideoAppear, "videoAppear", 0},
                 {&GlobalValue::CommentAppear, "commentAppear", 0}};
    for (const Case& c : cases) {
        // The first read of a missing key returns the fallback and also stores it, so this call
        // must come before the key checks.
        EXPECT_EQ(c.read(), c.fallback);
        EXPECT_TRUE(Store::HasKey(c.key));
        // -7 matches no fallback, so a missing key cannot pass for a stored one.
        EXPECT_EQ(Store::GetInt(c.key, -7), c.fallback);
    }
    EXPECT_EQ(GlobalValue::GetNoTest_BL(), 100);
    EXPECT_FALSE(Store::HasKey("getNoTest_BL"));
}

TEST_F(StoredState, MusicSwitchIsOnlyTheIntOne) {
    for (auto [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        Store::SetInt("allSoundPlay", stored);
        EXPECT_EQ(GlobalValue::AllSoundPlay(), on) << stored;
    }
    GlobalValue::SetAllSoundPlay(true);
    EXPECT_EQ(Store::GetInt("allSoundPlay"), 1);
}

TEST_F(StoredState, AppleWithoutListenerOnlyStores) {
    GlobalValue::SetApple(GlobalValue::Apple() + 50);
    EXPECT_EQ(Store::GetInt("apple"), 50);
    // -1 differs from the value set below, so a listener that is never called fails the check.
    int seen = -1;
    GlobalValue::appleStored().Subscribe([&](int v) { seen = v; });
    GlobalValue::SetApple(70);
    EXPECT_EQ(seen, 70);
}

TEST_F(StoredState, CoinsSaturateInsteadOfWrapping) {
    Store::SetInt("Coin", 2147483000);
    // Only 647 fits below the int maximum, so adding 5000 stops at 2147483647.
    EXPECT_EQ(GlobalValue::AddToKey("Coin", 5000), 2147483647);
}

TEST_F(StoredState, TimeStampsRoundTripAndBadTextKeepsField) {
    GlobalValue::ReadLastChoujiangTime();  // missing: yesterday, stored
    std::string stored = Store::GetString("LastChoujiangTime");
    ASSERT_FALSE(stored.empty());
    std::time_t before = GlobalValue::LastChoujiangTime;
    GlobalValue::ReadLastChoujiangTime();
    EXPECT_EQ(GlobalValue::LastChoujiangTime, before);
    // A failed parse must leave the field at the last good value, not reset it to zero or a new
    // default.
    Store::SetString("LastChoujiangTime", "not a date");
    GlobalValue::ReadLastChoujiangTime();
    EXPECT_EQ(GlobalValue::LastChoujiangTime, before);
}

TEST(StoreHelperForms, IntArrayIsBase64OfTypeByteAndWords) {
    // This test does not use the fixture, so it opens the store itself.
    platform::Store::OpenInMemory();
    // 01, then 01 00 00 00, then five zero words: 25 bytes.
    std::string text = StoreHelper::EncodeIntArray({1, 0, 0, 0, 0, 0});
    EXPECT_EQ(text, "AQEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==");
    // Words are little-endian: the bytes are 01, FF FF FF FF, then 02 01 00 00 for 258. Nine bytes
    // make twelve characters with no padding.
    EXPECT_EQ(StoreHelper::EncodeIntArray({-1, 258}), "Af////8CAQAA");
    ASSERT_TRUE(StoreHelper::SetIntArray("u", {5, -2, 70000}));
    EXPECT_EQ(StoreHelper::GetIntArray("u"), (std::vector<int>{5, -2, 70000}));
    EXPECT_EQ(StoreHelper::GetIntArray("missing", 0, 6), std::vector<int>(6, 0));
    // In order: type byte 02 instead of 01, a word cut short after two bytes, characters outside
    // the base64 alphabet, and padding in the middle.
    for (const char* bad : {"AgEAAAA=", "AQEA", "!!!!", "AQ=A"}) EXPECT_FALSE(StoreHelper::DecodeIntArray(bad)) << bad;
    StoreHelper::SetBool("b", true);
    EXPECT_EQ(platform::Store::GetInt("b"), 1);
    StoreHelper::SetBool("b", false);
    EXPECT_EQ(platform::Store::GetInt("b", 9), 0);
    EXPECT_TRUE(StoreHelper::GetBool("missing", true));
}

// Whitespace around the text is ignored, but not between sign and digits. An empty {} means no
// value: "2" is an int but not a bool, and 2147483648 is one past the int range.
TEST(HostTextParse, AcceptsOnlyStandardForms) {
    struct Case {
        const char* text;
        std::optional<bool> b;
        std::optional<int> i;
    } cases[] = {
        {"true", true, {}}, {"TRUE ", true, {}}, {" False\n", false, {}}, {"yes", {}, {}},
        {"", {}, {}},       {"2", {}, 2},        {" -15 ", {}, -15},      {"+3", {}, 3},
        {"two", {}, {}},    {"1.0", {}, {}},     {"2147483648", {}, {}},  {"-2147483648", {}, -2147483647 - 1},
        {"- 1", {}, {}},    {"0x10", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextParse::Bool(c.text), c.b) << c.text;
        EXPECT_EQ(TextParse::Int(c.text), c.i) << c.text;
    }
}

TEST(PlayerShareFigure, SamplesAndText) {
    struct Case {
        float score;
        const char* shown;
    } cases[] = {{0, "0"},    {1, "0.7"},  {3, "2.2"},    {50, "36"},  {99, "71.3"}, {100, "72"},
                 {150, "76"}, {201, "80"}, {750, "92.5"}, {999, "95"}, {1000, "95"}, {1001, "99.2"}};
    // Up to 100 the samples fit 0.72 per point: 3 gives 2.16, shown as "2.2", and 50 gives "36"
    // with no trailing ".0".
    for (const Case& c : cases) EXPECT_EQ(PlayerShare::Format(PlayerShare::Percent(c.score)), c.shown) << c.score;
    EXPECT_EQ(PlayerShare::TextForScore(3), "超越了全国2.2% 的玩家");
    EXPECT_EQ(PlayerShare::Format(0.25f), "0.2");  // half to even
    // 0.25 and 0.75 are exact in binary, so both are true ties. This one rounds up to the even 8,
    // which rules out plain truncation.
    EXPECT_EQ(PlayerShare::Format(0.75f), "0.8");
}
