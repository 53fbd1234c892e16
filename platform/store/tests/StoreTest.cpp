/*
 * Drives the static Store against real files and checks what survives a commit, a reopen, damage,
 * failed writes and a file swapped while it is open. The Store is shared by the whole process, so
 * the tests open, close and reopen it in turn, and the fixtures built on StoreDirTest supply the
 * folder and path. A change goes from a setter into pending memory and from there to the file at
 * CommitFrame, Save or Close, where a reopen or a second SQLite connection looks for it. Two tests
 * close the store and fork a child that gives up root or limits file sizes, then reports through
 * its exit status and a stderr pipe.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <variant>

#include "platform/store/Store.h"
#include "platform/store/tests/StoreTestSupport.h"

namespace {

using platform::Store;
using Type = Store::Type;
using namespace storetest;

// Declared first: run in its own process, this is the store before anything opened it.
TEST(StoreBeforeOpen, WorksInMemoryAndLogsNothing) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Store::HasKey("coins"));
    // A missing key gives the caller's default and is not created by the read: the key list below
    // holds only what was set.
    EXPECT_EQ(Store::GetInt("coins", 5), 5);
    Store::SetInt("coins", 12);
    // With no file behind the store both calls have nowhere to write, yet they must neither print
    // nor drop the value.
    Store::CommitFrame();
    Store::Save();
    EXPECT_EQ(Store::GetInt("coins"), 12);
    EXPECT_EQ(Store::Keys(), std::vector<std::string>{"coins"});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

using Value = std::variant<int, float, std::string>;

// The variant holds one alternative and get_if gives null for the other two, so exactly one setter
// runs.
void Set(const std::string& key, const Value& v) {
    if (auto* i = std::get_if<int>(&v)) Store::SetInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) Store::SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&v)) Store::SetString(key, *s);
}

// Checks that `key` holds exactly `v`: its own getter sees it (floats bit for bit), the other getters
// see their defaults.
void ExpectHolds(const std::string& key, const Value& v) {
    SCOPED_TRACE(key);
    // None of the tables uses these defaults as a value, so a getter that returns one has found
    // nothing of its own type.
    const int intDefault = -77;
    const float floatDefault = -7.5f;
    const std::string stringDefault = "default";
    const auto* i = std::get_if<int>(&v);
    const auto* f = std::get_if<float>(&v);
    const auto* s = std::get_if<std::string>(&v);
    EXPECT_TRUE(Store::HasKey(key));
    EXPECT_EQ(Store::TypeOf(key), i ? Type::Int : f ? Type::Float : Type::String);
    EXPECT_EQ(Store::GetInt(key, intDefault), i ? *i : intDefault);
    // Compared as bits because a NaN is unequal to itself and -0.0 equals 0.0: a float comparison
    // would fail the first and miss a lost sign in the second.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Store::GetFloat(key, floatDefault)),
              std::bit_cast<std::uint32_t>(f ? *f : floatDefault));
    EXPECT_EQ(Store::GetString(key, stringDefault), s ? *s : stringDefault);
}

class StoreFileTest : public StoreDirTest {
protected:
    // Each test of this fixture starts with an open, file-backed store. A fatal failure here keeps
    // the test body from running.
    void SetUp() override {
        StoreDirTest::SetUp();
        ASSERT_TRUE(Store::OpenFile(path_));
    }
};

TEST_F(StoreFileTest, ValuesRoundTripExactlyThroughTheFile) {
    // The NaN has extra bits set in its payload, so a store that replaced it with the usual NaN
    // would be caught. The string with a zero byte is given its length, 3, since building it from
    // the literal alone would stop after the first letter.
    const std::pair<std::string, Value> cases[] = {
        {"int.zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.nan.payload", std::bit_cast<float>(0x7fc12345u)},
        {"float.neg.inf", -std::numeric_limits<float>::infinity()},
        {"float.denorm", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.integral", 3.0f},
        {"string.empty", std::string()},
        {"string.utf8", std::string("Привет, 世界 ١٢٣")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100000, 'x')},
        {"", std::string("empty key")},
    };
    for (const auto& [key, v] : cases) Set(key, v);
    // The same check runs twice: here against what the setters left in memory, and after the
    // reopen against what was read back from the file.
    for (const auto& [key, v] : cases) ExpectHolds(key, v);
    Store::CommitFrame();
    Reopen();
    for (const auto& [key, v] : cases) ExpectHolds(key, v);
    // Looking up the known keys cannot show a surplus one; the count can.
    EXPECT_EQ(Store::Keys().size(), std::size(cases));
}

TEST_F(StoreFileTest, ReadsOfAnotherTypeGetTheDefaultAndASetReplacesTheType) {
    const Value canonical[] = {7, 2.5f, std::string("seven")};
    const char* names[] = {"int", "float", "string"};
    std::vector<std::pair<std::string, Value>> expected;
    for (int from = 0; from < 3; ++from) {
        // All nine pairs are tried, the three that keep the type included. For int to float, the
        // key BestScore.int.float gets 7, is saved, and then gets 2.5, after which GetInt must
        // give its default.
        for (int to = 0; to < 3; ++to) {
            const std::string key = std::string("BestScore.") + names[from] + "." + names[to];
            Set(key, canonical[from]);
            Store::Save();  // the earlier type reaches the file before it is replaced
            Set(key, canonical[to]);
            expected.emplace_back(key, canonical[to]);
        }
    }
    // Checked before the commit too, so that a wrong result can be placed either in memory or in
    // the file.
    for (const auto& [key, v] : expected) ExpectHolds(key, v);
    Store::CommitFrame();
    Reopen();
    for (const auto& [key, v] : expected) ExpectHolds(key, v);
}

TEST_F(StoreFileTest, KeysAreCaseSensitive) {
    Store::SetInt("BestScore", 1);
    Store::SetInt("bestscore", 2);
    Store::SetInt("BESTSCORE", 3);
    Store::CommitFrame();
    Reopen();
    EXPECT_EQ(Store::GetInt("BestScore"), 1);
    EXPECT_EQ(Store::GetInt("bestscore"), 2);
    EXPECT_EQ(Store::GetInt("BESTSCORE"), 3);
    // This spelling was not set, so a lookup that ignored case would find one of the other three.
    EXPECT_FALSE(Store::HasKey("Bestscore"));
    Store::DeleteKey("bestscore");
    Store::CommitFrame();
    Reopen();
    // Keys come back in byte order, capitals before small letters, so the second letter puts
    // BESTSCORE ahead of BestScore. The deleted spelling must take neither of the others with it.
    EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"BESTSCORE", "BestScore"}));
}

TEST_F(StoreFileTest, DeletionsReachTheFile) {
    struct Case {
        const char* name;
        std::function<void()> frame;
        // Despite its name this is also what must be seen before the commit, and it is listed in
        // the order Keys gives.
        std::vector<std::string> keysAfterReopen;
    };
    const Case cases[] = {
        {"delete one", [] { Store::DeleteKey("b"); }, {"a", "c"}},
        {"delete a missing key", [] { Store::DeleteKey("zz"); }, {"a", "b", "c"}},
        {"delete then set again",
         [] {
             Store::DeleteKey("b");
             Store::SetInt("b", 9);
         },
         {"a", "b", "c"}},
        {"set new then delete",
         [] {
             Store::SetInt("n", 1);
             Store::DeleteKey("n");
         },
         {"a", "b", "c"}},
        {"delete all", [] { Store::DeleteAll(); }, {}},
        {"delete all then set",
         [] {
             Store::DeleteAll();
             Store::SetInt("n", 1);
         },
         {"n"}},
        {"set then delete all",
         [] {
             Store::SetInt("n", 1);
             Store::DeleteAll();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one file, so what the last one left is cleared first and each starts
        // from a, b and c alone.
        Store::DeleteAll();
        Store::SetInt("a", 1);
        Store::SetString("b", "two");
        Store::SetFloat("c", 3.0f);
        Store::CommitFrame();
        // Not committed yet: the checks that follow must already see the deletions while the file
        // still has the old rows.
        c.frame();
        // Covers the three starting keys, the one that some cases add, and one that is never set.
        for (const char* key : {"a", "b", "c", "n", "zz"}) {
            const bool kept = std::count(c.keysAfterReopen.begin(), c.keysAfterReopen.end(), key) > 0;
            EXPECT_EQ(Store::HasKey(key), kept) << key;
        }
        EXPECT_EQ(Store::Keys(), c.keysAfterReopen);
        Store::CommitFrame();
        Reopen();
        // A deletion that was dropped from memory but not from the file would bring the key back
        // here.
        EXPECT_EQ(Store::Keys(), c.keysAfterReopen);
    }
    EXPECT_EQ(Store::GetInt("n"), 0);  // last case: a delete-all after the set wins
}

// data_version on a second connection moves exactly when some other connection commits.
class Observer {
public:
    explicit Observer(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~Observer() { sqlite3_close(db_); }
    // The number means something only in comparison with an earlier one from the same connection,
    // so a test keeps one Observer for before and after. Its own connection writes nothing, so a
    // move comes from somebody else's commit.
    long long Version() {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &stmt, nullptr);
        // No row, for instance after a failed open, gives -1.
        const long long v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return v;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(StoreFileTest, CommitWritesOnlyWhenSomethingChanged) {
    // The starting values that the cases compare against. They are committed before the observer
    // opens, so the file and its table exist by then.
    Store::SetInt("coins", 10);
    Store::SetFloat("volume", 0.0f);
    Store::SetString("name", "ann");
    Store::CommitFrame();
    Observer observer(path_);
    struct Case {
        const char* name;
        std::function<void()> frame;
        // A plain function pointer lets the same loop try both CommitFrame and Save.
        void (*commit)();
        bool writes;
    };
    // The order matters, since each case builds on what the earlier ones stored. coins is 10, then
    // 11, then the float 11, which is a change of type alone. Minus zero compares equal to zero
    // but has other bits, so it must count as a change. The Save with nothing to do follows the
    // one that stored bob.
    const Case cases[] = {
        {"nothing", [] {}, Store::CommitFrame, false},
        {"reads only",
         [] {
             Store::GetInt("coins");
             Store::HasKey("x");
             Store::Keys();
         },
         Store::CommitFrame, false},
        {"same int", [] { Store::SetInt("coins", 10); }, Store::CommitFrame, false},
        {"same string", [] { Store::SetString("name", "ann"); }, Store::CommitFrame, false},
        {"delete a missing key", [] { Store::DeleteKey("missing"); }, Store::CommitFrame, false},
        {"changed int", [] { Store::SetInt("coins", 11); }, Store::CommitFrame, true},
        {"negative zero over zero", [] { Store::SetFloat("volume", -0.0f); }, Store::CommitFrame, true},
        {"same value as another type", [] { Store::SetFloat("coins", 11.0f); }, Store::CommitFrame, true},
        {"explicit save", [] { Store::SetString("name", "bob"); }, Store::Save, true},
        {"nothing after a save", [] {}, Store::Save, false},
        {"delete all", [] { Store::DeleteAll(); }, Store::CommitFrame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = observer.Version();
        c.frame();
        // Setting and deleting must touch memory only; the file may move only at the commit.
        EXPECT_EQ(observer.Version(), before) << "written before the commit";
        // With the window passed, a commit that writes nothing does so because nothing changed,
        // not because it is still waiting.
        PassCommitWindow();
        c.commit();
        EXPECT_EQ(observer.Version() != before, c.writes);
    }
    // The last case deleted everything, and that has to hold in the file as well.
    Reopen();
    EXPECT_TRUE(Store::Keys().empty());
}

// Appended rather than "key." + to_string(): GCC 12 warns falsely (-Wrestrict) on the latter.
std::string NumberedKey(int i) {
    std::string k = "key.";
    k += std::to_string(i);
    return k;
}

// A commit's log goes to the OS in pieces the file layer takes whole, so no frame is too large.
TEST_F(StoreFileTest, LargeFramesCommitWholeAndSoDoTheFramesAfterThem) {
    struct Case {
        const char* name;
        std::function<void()> frame;
        // Runs after the reopen, when the value can come only from the file.
        std::function<void()> check;
    };
    // The lambdas hold these by reference and use them again in the checks after the reopen, so
    // they must outlive both loops.
    const std::string big120k(120'000, 'x'), big1m(1'000'000, 'y');
    const Case cases[] = {
        {"120 KB string", [&] { Store::SetString("big120k", big120k); },
         [&] { EXPECT_EQ(Store::GetString("big120k"), big120k); }},
        {"1 MB string", [&] { Store::SetString("big1m", big1m); },
         [&] { EXPECT_EQ(Store::GetString("big1m"), big1m); }},
        {"10,000 new keys",
         [] {
             for (int i = 0; i < 10'000; ++i) Store::SetInt(NumberedKey(i), i);
         },
         [] {
             // Mismatches are counted and tested once, so a broken store gives one failure instead
             // of up to 10,000.
             int wrong = 0;
             for (int i = 0; i < 10'000; ++i) wrong += Store::GetInt(NumberedKey(i), -1) != i;
             EXPECT_EQ(wrong, 0);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        c.frame();
        Store::Save();
        // Save returns nothing that is looked at here; the count of pending changes is what shows
        // that the large frame went through.
        EXPECT_EQ(Store::Unsaved(), 0u) << c.name;
        // A small frame after each large one shows that the store still commits. The counter ends
        // at 3, and the reopen must find that last number.
        Store::SetInt("after", ++n);
        Store::Save();
    }
    Reopen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
    EXPECT_EQ(Store::GetInt("after"), n);
}

TEST_F(StoreFileTest, RowsOfUnknownShapeReadAsAbsentAndAreLeftAlone) {
    // SetUp has already made the file with its table, which the inserts below rely on. The store
    // is closed so that the rows are there when it next reads the file.
    Store::Close();
    // Type 1 goes with ival, 2 with fval and 3 with sval, and each odd row breaks that in one way:
    // an unknown type, a type or number given as text, a null, or a blob. 1099511627776 is 2 to
    // the power of 40, which a 32-bit int cannot hold. Of the nine rows only 'good' and 'float
    // from real' can be read.
    Sql(path_,
        "INSERT INTO kv VALUES('good', 1, 5, NULL, NULL), ('future', 9, 1, 1.0, 'x'), ('type as text', 'int', 1, "
        "NULL, NULL), ('int as text', 1, 'five', NULL, NULL), ('int too big', 1, 1099511627776, NULL, NULL), "
        "('string null', 3, NULL, NULL, NULL), ('string as blob', 3, NULL, NULL, x'6869'), "
        "('float from real', 2, NULL, 1.5, NULL), ('float empty', 2, NULL, NULL, NULL)");
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Store::OpenFile(path_));
    // Such rows are no damage: the open succeeds without a message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"float from real", "good"}));
    EXPECT_EQ(Store::GetFloat("float from real"), 1.5f);
    EXPECT_EQ(Store::TypeOf("future"), Type::None);
    EXPECT_EQ(Store::GetString("future", "d"), "d");
    EXPECT_EQ(Store::GetInt("int too big", -1), -1);
    Store::SetInt("good", 6);
    // A set on a key whose row could not be read replaces that row, so the key appears in the list
    // after the reopen.
    Store::SetInt("int as text", 4);
    Reopen();
    EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"float from real", "good", "int as text"}));
    Store::Close();
    // Keys does not show unreadable rows, so a connection of the test's own has to count them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Nine rows went in and nine remain: two were updated in place and none of the unreadable ones
    // was dropped.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 9);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(StoreFileTest, MissingFoldersAreCreated) {
    // Neither a nor b exists yet, so the open has to make two levels.
    const std::string nested = (dir_ / "a" / "b" / "store.db").string();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Store::OpenFile(nested));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    Store::SetString("where", "nested");
    Store::Close();
    // Opening the same path again shows that the value reached the new folder and was not just
    // held in memory.
    ASSERT_TRUE(Store::OpenFile(nested));
    EXPECT_EQ(Store::GetString("where"), "nested");
}

// ---- files that cannot be used as they are -----------------------------------------------------------

void MakeValidStore(const fs::path& file) {
    // One transaction for all the rows, since otherwise each insert would be a commit of its own
    // and far slower.
    std::string sql =
        "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT) "
        "WITHOUT ROWID; BEGIN;";
    // 400 values of 200 bytes are 80,000 bytes, about twenty pages of 4096. That leaves inner
    // pages to damage and something to lose when the file is cut in half.
    for (int i = 0; i < 400; ++i) {
        sql += "INSERT INTO kv VALUES('key" + std::to_string(i) + "', 3, NULL, NULL, '" + std::string(200, 'v') + "');";
    }
    Sql(file, sql + "COMMIT;");
}

// Overwrites count bytes from offset and leaves the file's length alone, so what is tested is bad
// content and not a short file.
void Clobber(const fs::path& file, size_t offset, size_t count) {
    std::string bytes = ReadBytes(file);
    // Keeps the loop inside the buffer. A fatal failure leaves only this function, and the caller
    // carries on with an undamaged file.
    ASSERT_GE(bytes.size(), offset + count);
    // The pattern changes from byte to byte (A5, A4, A7 and so on), so the damage is not a run of
    // one value.
    for (size_t i = 0; i < count; ++i) bytes[offset + i] = static_cast<char>(0xA5 ^ i);
    WriteBytes(file, bytes);
}

// The sizes are unsigned, so bytes must not exceed the file's size or the subtraction wraps round
// to a huge length.
void CutShort(const fs::path& file, std::uintmax_t bytes) { fs::resize_file(file, fs::file_size(file) - bytes); }

// Adds no open of its own, unlike StoreFileTest, so a test can lay out its file before it opens
// the store.
class StoreBadFileTest : public StoreDirTest {};

TEST_F(StoreBadFileTest, DamagedOrForeignFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // Left out, it is an empty string, which is found in any line; those cases then check only
        // the prefix and the file name.
        std::string said = {};  // the reason the line gives
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { WriteBytes(f, "{\"coins\": 12}\n"); }},
        // A read of the last page would fill in zeros: one key would lose its last byte.
        {"cut a byte short",
         [](const fs::path& f) {
             MakeStoreFile(f);
             // The file is two pages, 8192 bytes, so one byte less gives the 8191 in the message.
             CutShort(f, 1);
         },
         "cut short: 8191 bytes is not a whole number of 4096-byte pages"},
        {"cut half a page short",
         [](const fs::path& f) {
             MakeStoreFile(f);
             // Leaves 6144 bytes, a page and a half.
             CutShort(f, 2048);
         }},
        // Whole pages, but fewer than the header counts.
        {"cut a page short",
         [](const fs::path& f) {
             MakeStoreFile(f);
             // Leaves 4096 bytes, which passes a test for whole pages; only the page count in the
             // header shows that the second page is gone.
             CutShort(f, 4096);
         },
         "malformed"},
        {"a trigger on kv",
         [](const fs::path& f) {
             MakeStoreFile(f);
             // This trigger would abort each insert into kv, so a store that accepted the file
             // could add no key.
             Sql(f, "CREATE TRIGGER t AFTER INSERT ON kv BEGIN SELECT RAISE(ABORT,'nope'); END");
         },
         "unexpected schema (has trigger 't')"},
        {"a view of kv",
         [](const fs::path& f) {
             MakeStoreFile(f);
             Sql(f, "CREATE VIEW v AS SELECT key FROM kv");
         },
         "unexpected schema (has view 'v')"},
        {"another index on kv",
         [](const fs::path& f) {
             MakeStoreFile(f);
             // With this index two keys could not hold the same string.
             Sql(f, "CREATE UNIQUE INDEX one_per_value ON kv(sval)");
         },
         "unexpected schema (has index 'one_per_value')"},
        {"a second unique key on kv",
         [](const fs::path& f) {
             // SQLite makes an index of its own for each of the two unique columns. The first
             // belongs to the primary key and is accepted elsewhere, so the message names the
             // second.
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, "
                 "sval TEXT UNIQUE)");
         },
         "unexpected schema (has index 'sqlite_autoindex_kv_2')"},
        {"damaged header",
         [](const fs::path& f) {
             MakeValidStore(f);
             // The first 16 bytes are the text by which SQLite knows its files, so nothing after
             // them is even looked at as a database.
             Clobber(f, 0, 16);
         }},
        {"damaged page",
         [](const fs::path& f) {
             MakeValidStore(f);
             // Offset 12296 is eight bytes into the fourth page. The file's header and length
             // still look right, so only reading or checking that page brings out the damage.
             Clobber(f, 4096 * 3 + 8, 64);
         }},
        {"truncated",
         [](const fs::path& f) {
             MakeValidStore(f);
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"another program's tables", [](const fs::path& f) { Sql(f, "CREATE TABLE scores(player TEXT, points INT)"); }},
        {"kv of another layout", [](const fs::path& f) { Sql(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, value)"); }},
        {"kv without a unique key",
         [](const fs::path& f) { Sql(f, "CREATE TABLE kv(key TEXT, type INTEGER, ival, fval, sval)"); }},
        // The right names, other types: every value would read as absent. Other constraints: every
        // write would fail. Either is moved aside before anything is written.
        {"kv with ival TEXT",
         [](const fs::path& f) {
             // Column affinity would turn a stored number into text here, and a number kept as
             // text does not read as an int.
             Sql(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival TEXT, fval REAL, sval TEXT)");
         },
         "unexpected schema (kv's 'ival' is TEXT, not INTEGER)"},
        {"kv with type TEXT",
         [](const fs::path& f) {
             Sql(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, ival INTEGER, fval REAL, sval TEXT)");
         },
         "unexpected schema (kv's 'type' is TEXT, not INTEGER)"},
        {"kv with sval INTEGER",
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, "
                 "sval INTEGER)");
         },
         "unexpected schema (kv's 'sval' is INTEGER, not TEXT)"},
        {"kv with an extra NOT NULL column",
         [](const fs::path& f) {
             // An insert that does not name owner would fail, because the column has neither a
             // default nor permission to be null.
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, "
                 "sval TEXT, owner TEXT NOT NULL)");
         },
         "unexpected schema (kv has an extra column 'owner')"},
        {"kv with a CHECK",
         [](const fs::path& f) {
             // Column names and types all match here, so the difference is found in the table's
             // CREATE text, which the message quotes. The condition would refuse an int of 0 or
             // below.
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER CHECK(ival > 0), "
                 "fval REAL, sval TEXT) WITHOUT ROWID");
         },
         "unexpected schema (kv is not the table this store makes: CREATE TABLE kv("},
        {"kv whose keys ignore case",
         [](const fs::path& f) {
             // Under this collation BestScore and bestscore would be one key, while the store
             // keeps them apart.
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY COLLATE NOCASE, type INTEGER NOT NULL, ival INTEGER, "
                 "fval REAL, sval TEXT) WITHOUT ROWID");
         },
         "unexpected schema (kv is not the table this store makes"},
        {"kv with a NOT NULL value column",
         [](const fs::path& f) {
             // Rows of floats or strings may leave ival null, as the inserts in these tests do,
             // and this table would refuse them.
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER NOT NULL, fval REAL, "
                 "sval TEXT) WITHOUT ROWID");
         },
         "unexpected schema (kv is not the table this store makes"},
        {"damaged, with a write-ahead log",
         [](const fs::path& f) {
             // Leave committed frames in the log (no checkpoint), then damage the main file: the log
             // belongs to the damaged file and must not be replayed into the fresh one.
             MakeValidStore(f);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "PRAGMA journal_mode=WAL; INSERT INTO kv VALUES('from log', 1, 1, NULL, NULL)", nullptr,
                          nullptr, nullptr);
             // Closing the last connection normally copies the log into the file and deletes it;
             // this setting leaves it in place.
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             sqlite3_close(db);
             ASSERT_TRUE(fs::exists(f.string() + "-wal"));
             Clobber(f, 0, 16);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the array is the case's index, which gives each case a
        // folder of its own.
        const fs::path dir = dir_ / std::to_string(&c - cases);
        fs::create_directories(dir);
        const fs::path file = dir / "store.db";
        c.make(file);
        // Taken before the store sees the file, to prove later that it was moved without a byte
        // changed.
        const std::string original = ReadBytes(file);
        const bool hadLog = fs::exists(file.string() + "-wal");
        const std::string originalLog = hadLog ? ReadBytes(file.string() + "-wal") : "";

        ::testing::internal::CaptureStderr();
        // The open counts as a success although the old file was no use, since a new file now
        // stands at the path.
        EXPECT_TRUE(Store::OpenFile(file.string()));
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        const std::vector<std::string> log = Lines(stderrText);
        // One line for the whole event, and a fatal check because the next ones read the first
        // element.
        ASSERT_EQ(log.size(), 1u) << stderrText;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the prefix.
        EXPECT_EQ(log[0].rfind("[store] ", 0), 0u) << log[0];
        EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.said), std::string::npos) << log[0];
        EXPECT_TRUE(Store::Keys().empty());

        const std::vector<fs::path> aside = AsideFiles(dir);
        // Also one entry in the case with a log: the log is looked up below under the moved file's
        // name plus -wal, the name by which SQLite pairs the two.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].filename().string().rfind("store.db.corrupt-", 0), 0u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the file moved aside differs from the original";
        if (hadLog) {
            EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == originalLog) << "the log moved aside differs";
        }

        // Shows that the replacement is a working file: the value is stored, the next open is
        // silent, and no second file is moved aside.
        Store::SetInt("fresh", 1);
        Store::Close();
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Store::OpenFile(file.string()));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Store::Keys(), std::vector<std::string>{"fresh"});
        EXPECT_EQ(AsideFiles(dir).size(), 1u);
        Store::Close();
        EXPECT_EQ(QuickCheck(file), "ok");
    }
}

// Files that look odd but are sound open as they are, without a word.
TEST_F(StoreBadFileTest, SoundFilesOpenSilentlyWithTheirValues) {
    const auto grownInTheLog = [](const fs::path& f) {
        // Rows committed to the log only, as a killed process leaves them: the file holds two pages,
        // the log the pages the rows added.
        MakeStoreFile(f);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
        // Without automatic checkpoints a commit stays in the log and is not copied into the file.
        std::string sql = "PRAGMA wal_autocheckpoint=0; BEGIN;";
        // Forty values of 300 bytes are 12,000 bytes, more than the file's two pages could hold,
        // so the log must contain pages that the file does not have yet.
        for (int i = 0; i < 40; ++i) {
            sql += "INSERT INTO kv VALUES('row" + std::to_string(i) + "', 3, NULL, NULL, '" + std::string(300, 'r') +
                   "');";
        }
        EXPECT_EQ(sqlite3_exec(db, (sql + "COMMIT").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        // Proves the setup: the file is still two pages long and the new rows are in the log
        // alone.
        ASSERT_EQ(fs::file_size(f), 8192u);
        ASSERT_GT(fs::file_size(f.string() + "-wal"), 4096u);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // Counts what the file and its log hold together: MakeStoreFile gives 3 keys and
        // grownInTheLog adds 40, hence 43.
        size_t keys;
    };
    const Case cases[] = {
        {"its key's own index (a table with row ids)",
         [](const fs::path& f) {
             // A table with row ids gets an automatic index for its primary key. It belongs to the
             // table and must not be taken for a foreign index.
             Sql(f,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"
                 "INSERT INTO kv VALUES('allSoundPlay', 1, 1, NULL, NULL)");
         },
         1},
        // SQLite's names are blind to ASCII case: these are the store's own table and columns.
        {"its table named KV",
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE KV(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT) "
                 "WITHOUT ROWID; INSERT INTO KV VALUES('allSoundPlay', 1, 1, NULL, NULL)");
         },
         1},
        {"its columns in capitals",
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE Kv(KEY TEXT PRIMARY KEY, Type INTEGER NOT NULL, IVAL INTEGER, fVal REAL, SVAL TEXT) "
                 "WITHOUT ROWID; INSERT INTO Kv VALUES('allSoundPlay', 1, 1, NULL, NULL)");
         },
         1},
        {"statistics of the table",
         [](const fs::path& f) {
             MakeStoreFile(f);
             // This adds a statistics table of SQLite's own to the schema, which must not count as
             // another program's table.
             Sql(f, "ANALYZE");
         },
         3},
        {"rows still in the log", grownInTheLog, 43},
        {"a checkpoint a full disk stopped in a page",
         [&](const fs::path& f) {
             grownInTheLog(f);
             // A read first sets up the log's index, which needs room of its own.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr), SQLITE_OK);
             // Past the limit (SIGXFSZ ignored) writes fail as on a full disk: the copy of the log's
             // first new page stops half-way, the log still holds it whole.
             signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit is lowered, so the process may raise it again to the value kept
             // here.
             const rlim_t unlimited = limit.rlim_cur;
             // 10,240 bytes: the third page starts at 8192, so just the first 2048 of its 4096
             // bytes can be written.
             limit.rlim_cur = 8192 + 2048;
             setrlimit(RLIMIT_FSIZE, &limit);
             EXPECT_NE(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
             // Closing must not try the copy again or remove the log, which holds the only whole
             // copy of that page.
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             sqlite3_close(db);
             limit.rlim_cur = unlimited;
             // Limit and signal handling belong to the whole test process, so both are put back
             // before the store opens the file.
             setrlimit(RLIMIT_FSIZE, &limit);
             signal(SIGXFSZ, SIG_DFL);
             // Proves the tear: half of the third page is in the file.
             ASSERT_EQ(fs::file_size(f), 8192u + 2048u);
         },
         43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / std::to_string(&c - cases);
        fs::create_directories(dir);
        const fs::path file = dir / "store.db";
        c.make(file);
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(Store::OpenFile(file.string()));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Store::Keys().size(), c.keys);
        // All the cases hold this key with the value 1, so one check shows that real values were
        // read in each.
        EXPECT_EQ(Store::GetInt("allSoundPlay"), 1);
        Store::SetInt("written", 1);
        Store::Close();
        // A half page at the end looks like a file cut short; with the rest of it in the log, the
        // file must not be moved aside.
        EXPECT_TRUE(AsideFiles(dir).empty());
        EXPECT_EQ(QuickCheck(file), "ok");
        // After the close the half page has to be gone. The torn case started with 2048 bytes
        // over.
        EXPECT_EQ(fs::file_size(file) % 4096, 0u);
    }
}

TEST_F(StoreBadFileTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        // In the second round this overwrites the fresh store that the first round left at the
        // path.
        WriteBytes(path_, "garbage " + std::to_string(round));
        EXPECT_TRUE(Store::OpenFile(path_));
        Store::Close();
    }
    std::vector<std::string> kept;
    // The contents show that both files were kept. Had the second taken the name of the first,
    // "garbage 0" would be missing.
    for (const fs::path& p : AsideFiles(dir_)) kept.push_back(ReadBytes(p));
    // A folder is listed in no fixed order, so the texts are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"garbage 0", "garbage 1"}));
}

TEST_F(StoreBadFileTest, UnusableLocationFallsBackToMemory) {
    struct Case {
        const char* name;
        std::function<std::string(const fs::path&)> make;  // returns the store path to try
    };
    const Case cases[] = {
        {"the path is a folder",
         [](const fs::path& d) {
             // A folder takes the store's own name, so no file can be opened or made there.
             fs::create_directories(d / "store.db");
             return (d / "store.db").string();
         }},
        {"the folder cannot be created",
         [](const fs::path& d) {
             // A plain file stands where the folder data would have to be, so creating the folders
             // fails.
             WriteBytes(d / "data", "a file where the folder should be");
             return (d / "data" / "store.db").string();
         }},
        {"no path", [](const fs::path&) { return std::string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / std::to_string(&c - cases);
        fs::create_directories(dir);
        const std::string path = c.make(dir);
        // Names and bytes of all that lies below the folder, so that a file added, removed or
        // rewritten by the failed open would show.
        std::vector<std::pair<fs::path, std::string>> before;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            before.emplace_back(e.path(), e.is_regular_file() ? ReadBytes(e.path()) : "");
        }

        ::testing::internal::CaptureStderr();
        // False means that no file is behind the store, not that it cannot be used: the set and
        // get below still work.
        EXPECT_FALSE(Store::OpenFile(path));
        const std::vector<std::string> log = Lines(::testing::internal::GetCapturedStderr());
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("[store] ", 0), 0u) << log[0];
        EXPECT_NE(log[0].find(path), std::string::npos) << log[0];

        Store::SetInt("coins", 3);
        // A commit without a file must keep the value and, as the second listing shows, create
        // nothing.
        Store::CommitFrame();
        EXPECT_EQ(Store::GetInt("coins"), 3);
        Store::Close();
        std::vector<std::pair<fs::path, std::string>> after;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            after.emplace_back(e.path(), e.is_regular_file() ? ReadBytes(e.path()) : "");
        }
        EXPECT_TRUE(after == before) << "the location was changed";
    }
}

// Root writes through file modes, so the child gives up root before it tries the read-only file.
TEST_F(StoreBadFileTest, ReadOnlyFileIsNeverWritten) {
    ASSERT_TRUE(Store::OpenFile(path_));
    Store::SetInt("coins", 40);
    // Closing puts the value into the file and leaves no open connection for the child to inherit.
    Store::Close();
    const std::string original = ReadBytes(path_);
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    // Other users may enter and read the folder, so the child still reaches the file after it has
    // given up root.
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);

    int err[2];
    ASSERT_EQ(pipe(err), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(err[1], 2);
        // The group goes first, because a process that is no longer root may not change it. Exit
        // code 10 cannot be mistaken for a failed check, since the bits 1, 2 and 4 add up to 7 at
        // most.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        // The child's gtest results would not reach the parent, so each check sets a bit of the
        // exit status. A status of 5, for example, means that the first and third checks failed.
        int failures = 0;
        failures |= Store::OpenFile(path_) ? 1 : 0;            // must report the memory fallback
        failures |= Store::GetInt("coins", -1) != -1 ? 2 : 0;  // a fresh store, not half of the file
        Store::SetInt("coins", 41);
        Store::CommitFrame();
        failures |= Store::GetInt("coins") != 41 ? 4 : 0;
        Store::Close();
        // Leaves at once, without the exit handlers and the rest of the test run that the child
        // copied from its parent.
        _exit(failures);
    }
    // While the parent keeps its own writing end open, the read loop below would never see the end
    // of the pipe.
    close(err[1]);
    std::string log;
    char buf[512];
    // Emptied before waiting: a child stuck on a full pipe would never exit, and the wait would
    // never return.
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) log.append(buf, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::vector<std::string> lines = Lines(log);
    ASSERT_EQ(lines.size(), 1u) << log;
    EXPECT_EQ(lines[0].rfind("[store] ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(path_), std::string::npos) << lines[0];

    EXPECT_TRUE(ReadBytes(path_) == original) << "the read-only file was changed";
    EXPECT_TRUE(AsideFiles(dir_).empty());
    // Makes the file writable again for the parent, which may not be running as root.
    ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
    ASSERT_TRUE(Store::OpenFile(path_));
    // 40 is the value from before the child ran; its 41 lived only in memory.
    EXPECT_EQ(Store::GetInt("coins"), 40);
}

// A file-size limit (SIGXFSZ ignored, as a full disk) makes every write fail: the changes stay
// pending and readable, and once writes work again one commit stores them all.
TEST_F(StoreFileTest, FailedWritesKeepEveryChangeUntilACommitSucceeds) {
    Store::SetInt("before", 1);
    Store::SetString("kept", "old");
    // The store is closed before the fork, as an SQLite connection must not be carried into a
    // child.
    Store::Close();

    int err[2];
    ASSERT_EQ(pipe(err), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(err[1], 2);
        // Past the limit a write would otherwise end the process with this signal. Ignored, the
        // write returns an error, which is what the store must cope with.
        signal(SIGXFSZ, SIG_IGN);
        int failures = 0;
        failures |= Store::OpenFile(path_) ? 0 : 1;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        // 64 KB is far less than the 200,000-byte string, so a commit that contains it cannot be
        // written whole.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        Store::SetString("big", std::string(200'000, 'x'));
        Store::SetString("kept", "new");
        Store::DeleteKey("before");
        // Many frames with writes still failing, so that retries happen and a message for each of
        // them would show in the log.
        for (int frame = 0; frame < 200; ++frame) Store::CommitFrame();
        // The three are the big string, the new value of kept and the deletion of before. None may
        // be dropped, however often the commit fails.
        failures |= Store::Unsaved() == 3 ? 0 : 2;
        failures |= Store::GetString("kept") == "new" ? 0 : 4;
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Frames alone must bring the retry, without a new change or a Save. The loop ends as soon
        // as nothing is pending, and 100 frames bound it.
        for (int frame = 0; frame < 100 && Store::Unsaved() > 0; ++frame) Store::CommitFrame();
        failures |= Store::Unsaved() == 0 ? 0 : 8;
        Store::Close();
        _exit(failures);
    }
    close(err[1]);
    std::string log;
    char buf[512];
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) log.append(buf, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // A failed check shows as its bit: 1 for the open, 2 for the pending count, 4 for the read
    // while writes fail, 8 for changes left over at the end.
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    // One line when writes fail, one when they work again: not one per retry.
    const std::vector<std::string> lines = Lines(log);
    ASSERT_EQ(lines.size(), 2u) << log;
    EXPECT_NE(lines[0].find("cannot write " + path_), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("works again; 3 changes stored"), std::string::npos) << lines[1];

    // The parent reads the file afresh, so these values come from what the child committed.
    ASSERT_TRUE(Store::OpenFile(path_));
    EXPECT_EQ(Store::GetString("big"), std::string(200'000, 'x'));
    EXPECT_EQ(Store::GetString("kept"), "new");
    EXPECT_FALSE(Store::HasKey("before"));
    EXPECT_EQ(QuickCheck(path_), "ok");
}

// Another process holding the write lock for seconds: no frame waits for it (a frame blocked by the
// busy timeout would take a second), every change is kept, and they all land once the lock is free.
TEST_F(StoreFileTest, AHeldWriteLockStallsNoFrameAndTheChangesLandAfter) {
    Store::SetInt("before", 1);
    Store::CommitFrame();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, without writing anything; a plain BEGIN would take it only at
    // the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    using Clock = std::chrono::steady_clock;
    // The slowest single CommitFrame so far, over both calls of the lambda below.
    double longest = 0;
    int frame = 0;
    auto frames = [&](double seconds, const std::function<bool()>& done) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before each new change, so once all is stored no further frame
        // number is set. The comparison of the file with the last number depends on that.
        while (Clock::now() < end && !done()) {
            Store::SetInt("frame", ++frame);
            // Makes each commit due, so that frames are quick because the store does not wait for
            // the lock and not because the window holds them back.
            PassCommitWindow();
            // Only the commit is timed; passing the window and the 16 ms sleep stay out of it.
            const auto t0 = Clock::now();
            Store::CommitFrame();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    };
    ::testing::internal::CaptureStderr();
    frames(3.0, [] { return false; });
    // 50 ms leaves room for a slow machine and is still far below the second that a blocked frame
    // would take.
    EXPECT_LT(longest, 0.05) << "a frame waited for the lock";
    EXPECT_GT(Store::Unsaved(), 0u);
    // Ends the empty transaction and so frees the lock.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    const int held = frame;
    // Retries come at most about a second of frames apart.
    frames(3.0, [] { return Store::Unsaved() == 0; });
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Store::Unsaved(), 0u) << log;
    // At least one frame ran after the release, so the number in the file is newer than any set
    // under the lock.
    EXPECT_GT(frame, held);
    EXPECT_NE(log.find("works again"), std::string::npos) << log;
    sqlite3_stmt* read = nullptr;
    // The other connection reads while the store is still open, so the value was written by a
    // frame and not by the close.
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT ival FROM kv WHERE key = 'frame'", -1, &read, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(read, 0), frame) << "the last change reached the file";
    sqlite3_finalize(read);
    sqlite3_close(other);
    Reopen();
    EXPECT_EQ(Store::GetInt("frame"), frame);
    EXPECT_EQ(Store::GetInt("before"), 1);
}

// The store's path stops naming the open file while it runs (the folder removed, the file moved or
// replaced): nothing more goes into the orphan, the store says so once and every later change counts
// as unsaved; the file now at the path is left as it is.
TEST_F(StoreFileTest, AFileRemovedOrReplacedWhileOpenIsNoticedAndItsChangesCountAsUnsaved) {
    struct Case {
        const char* name;
        // Gets the open file and the case's outer folder. A file moved to the outer folder stays
        // out of data, where the store lives.
        std::function<void(const fs::path& file, const fs::path& dir)> act;
    };
    const Case cases[] = {
        {"nothing happens", [](const fs::path&, const fs::path&) {}},
        {"the file removed",
         [](const fs::path& f, const fs::path&) {
             fs::remove(f);
             fs::remove(f.string() + "-wal");
         }},
        {"the folder removed", [](const fs::path& f, const fs::path&) { fs::remove_all(f.parent_path()); }},
        {"the file moved away", [](const fs::path& f, const fs::path& dir) { fs::rename(f, dir / "moved.db"); }},
        {"another file moved over it",
         [](const fs::path& f, const fs::path& dir) {
             WriteBytes(dir / "other", "not ours");
             // The rename puts a different file under the same name in one step, while the store
             // still has the old one open.
             fs::rename(dir / "other", f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / std::to_string(&c - cases);
        const fs::path folder = dir / "data", file = folder / "store.db";
        fs::create_directories(folder);
        ASSERT_TRUE(Store::OpenFile(file.string()));
        Store::SetInt("before", 1);
        // Commits before ahead of the change to the path, so it is not among the changes counted
        // as unsaved below.
        Store::CommitFrame();
        c.act(file, dir);
        // The first case is the control, in which the path goes on naming the open file.
        const bool gone = &c != cases;
        // What lies at the path after the change, kept to show that the store does not write into
        // it; empty if nothing is there.
        const std::string atPath = fs::exists(file) ? ReadBytes(file) : "";
        ::testing::internal::CaptureStderr();
        Store::SetInt("after", 2);
        PassCommitWindow();
        Store::CommitFrame();
        // A second change after the loss has been noticed: it must raise the count to 2 without a
        // second notice.
        Store::SetInt("later", 3);
        PassCommitWindow();
        Store::CommitFrame();
        EXPECT_EQ(Store::FileReplaced(), gone);
        EXPECT_EQ(Store::Unsaved(), gone ? 2u : 0u);
        Store::Close();
        const std::string log = ::testing::internal::GetCapturedStderr();
        // Close keeps the answer and the count, so a caller can still ask afterwards whether
        // anything was lost.
        EXPECT_EQ(Store::FileReplaced(), gone) << "still known after the close";
        EXPECT_EQ(Store::Unsaved(), gone ? 2u : 0u);
        if (!gone) {
            EXPECT_EQ(log, "");
            continue;
        }
        const std::vector<std::string> lines = Lines(log);
        // One line says that the file is gone, however many frames follow, and one gives the
        // number of changes lost.
        ASSERT_EQ(lines.size(), 2u) << log;
        EXPECT_NE(lines[0].find(file.string() + " was removed or replaced while the store was open"), std::string::npos)
            << lines[0];
        EXPECT_NE(lines[1].find("2 changes could not be written"), std::string::npos) << lines[1];
        if (fs::exists(file)) {
            EXPECT_TRUE(ReadBytes(file) == atPath) << "the file now at the path was written";
        }
        if (fs::exists(dir / "moved.db")) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open((dir / "moved.db").c_str(), &db), SQLITE_OK);
            // A row found aborts the query.
            EXPECT_NE(sqlite3_exec(
                          db, "SELECT 1 FROM kv WHERE key = 'after'", [](void*, int, char**, char**) { return 1; },
                          nullptr, nullptr),
                      SQLITE_ABORT)
                << "nothing after the move went into the moved file";
            sqlite3_close(db);
        }
        // Opening another path clears the flag, and it also gets the next case started from a
        // working store.
        ASSERT_TRUE(Store::OpenFile((dir / "fresh" / "store.db").string()));
        EXPECT_FALSE(Store::FileReplaced());
    }
}

// Switching to a memory store starts clean: no replaced file and nothing unsaved carried over.
TEST_F(StoreFileTest, AMemoryStoreForgetsThatTheFileWasReplaced) {
    Store::SetInt("before", 1);
    Store::Save();
    // The name disappears while the store still holds the file open, so the Save below has nowhere
    // valid to put its change.
    fs::remove(path_);
    Store::SetInt("after", 2);
    ::testing::internal::CaptureStderr();
    Store::Save();
    // Must drop both the flag and the pending change from the lost file, which the two checks
    // below ask for.
    Store::OpenInMemory();
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Store::FileReplaced());
    EXPECT_EQ(Store::Unsaved(), 0u);
}

// A frame stream is written once a window, not every frame; Save writes at once, and what a frame
// changed last lands at the first frame after the window without anything else changing.
TEST_F(StoreFileTest, AFrameStreamIsWrittenOnceAWindowAndSaveWritesAtOnce) {
    Store::SetInt("gift", 0);
    Store::Save();
    Observer observer(path_);
    // Holds the last version seen and moves it on with each call, so one call tells whether
    // anything was committed since the call before. It must therefore run exactly once per step.
    auto written = [&, last = observer.Version()]() mutable {
        const long long now = observer.Version();
        const bool moved = now != last;
        last = now;
        return moved;
    };
    struct Step {
        const char* name;
        std::function<void()> frame;
        // Applied after the change and before CommitFrame, so that same commit finds the window
        // over.
        bool passWindow;
        bool writes;
    };
    // The steps follow one another. 1 is written, 2 and 3 wait, and the frame without a change
    // writes 3 once the window has passed. 4 waits again until Save writes it.
    const Step steps[] = {
        {"a change after a quiet while", [] { Store::SetInt("gift", 1); }, true, true},
        {"the next frame's change", [] { Store::SetInt("gift", 2); }, false, false},
        {"and the next", [] { Store::SetInt("gift", 3); }, false, false},
        {"a frame without changes, the window not past", [] {}, false, false},
        {"a frame without changes once the window passed", [] {}, true, true},
        {"nothing pending", [] {}, false, false},
        {"a change within the window", [] { Store::SetInt("gift", 4); }, false, false},
        {"Save within the window", [] { Store::Save(); }, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.frame();
        if (step.passWindow) PassCommitWindow();
        // Runs after the Save step as well, where it finds nothing left to do.
        Store::CommitFrame();
        EXPECT_EQ(written(), step.writes);
    }
    // The Save just before has started a new window, so this commit holds 5 back and only the
    // close can bring it into the file.
    Store::SetInt("gift", 5);
    Store::CommitFrame();
    Store::Close();  // the exit writes what the window held back
    ASSERT_TRUE(Store::OpenFile(path_));
    EXPECT_EQ(Store::GetInt("gift"), 5);
}

}  // namespace
