// A log beside the store is replayed only when it is provably the file's own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "platform/store/tests/StoreTestSupport.h"

namespace {

using platform::Store;
using namespace storetest;

class StoreLogTest : public StoreDirTest {
public:
    fs::path Dir() const { return dir_; }
    fs::path Store1() const { return dir_ / "store.db"; }
    fs::path Other() const { return dir_ / "other" / "store.db"; }
    static std::string Log(const fs::path& f) { return f.string() + "-wal"; }
    std::vector<fs::path> ForeignLogs() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_)) {
            if (e.path().filename().string().rfind("store.db-wal.foreign-", 0) == 0) found.push_back(e.path());
        }
        return found;
    }
};

void SaveName(const std::string& name) {
    Store::SetString("playerName", name);
    Store::Save();
}

// Leaves rows in a file's log through a connection of its own, as another program or an older
// release would: no page 1 in the transaction unless the SQL writes it.
void LeaveInLog(const fs::path& f, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, ("PRAGMA wal_autocheckpoint=0; " + sql).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(f.string() + "-wal"));
}

TEST_F(StoreLogTest, OnlyTheFilesOwnLogIsReplayed) {
    struct Case {
        const char* name;
        std::function<void(StoreLogTest&)> make;  // leaves a file (name "Ann") and a log beside it
        std::string reason;                       // why the log is moved aside; empty: replayed
        std::string nameAfter;                    // what the player sees
    };
    const Case cases[] = {
        {"its own log, left by a killed run",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Store1());
             KilledRun(t.Store1(), [] { SaveName("Cy"); });
         },
         "", "Cy"},
        {"another store's log, every transaction naming it",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Store1());
             MakeStoreFile(t.Other());
             KilledRun(t.Other(), [] { SaveName("Bob"); });
             fs::copy_file(Log(t.Other()), Log(t.Store1()));
         },
         "it belongs to another store", "Ann"},
        {"another store's log that only updated a value (no page 1)",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Store1());
             MakeStoreFile(t.Other());
             LeaveInLog(t.Other(), "UPDATE kv SET sval = 'Bob' WHERE key = 'playerName'");
             fs::copy_file(Log(t.Other()), Log(t.Store1()));
         },
         "a transaction in it does not name its store", "Ann"},
        {"its own log from an older point",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Store1());
             KilledRun(t.Store1(), [] { SaveName("Old"); });
             fs::copy_file(Log(t.Store1()), t.Dir() / "kept-wal");
             ASSERT_TRUE(Store::OpenFile(t.Store1().string()));
             SaveName("Ann");
             Store::Close();
             fs::copy_file(t.Dir() / "kept-wal", Log(t.Store1()));
         },
         "it is older than the file", "Ann"},
        {"its file put back from an older copy",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Store1());
             fs::copy_file(t.Store1(), t.Dir() / "copy.db");
             ASSERT_TRUE(Store::OpenFile(t.Store1().string()));
             SaveName("Mid");
             Store::Close();
             KilledRun(t.Store1(), [] { SaveName("New"); });
             fs::copy_file(t.Dir() / "copy.db", t.Store1(), fs::copy_options::overwrite_existing);
         },
         "commits between the file and it are missing", "Ann"},
        {"replaced by another store while a run had it open, then the run killed",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Other());
             ASSERT_TRUE(Store::OpenFile(t.Other().string()));
             SaveName("Ann");  // the replacing store holds "Ann"
             Store::Close();
             MakeStoreFile(t.Store1());
             KilledRun(t.Store1(), [&t] {
                 SaveName("Bob");
                 fs::rename(t.Other(), t.Store1());
             });
         },
         "it belongs to another store", "Ann"},
        {"a log with no file",
         [](StoreLogTest& t) {
             MakeStoreFile(t.Other());
             KilledRun(t.Other(), [] { SaveName("Bob"); });
             fs::copy_file(Log(t.Other()), Log(t.Store1()));
         },
         "there is no store file for it", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path(), ec);
        fs::create_directories(Other().parent_path());
        c.make(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(fs::exists(Log(Store1())));
        const std::string log = ReadBytes(Log(Store1()));

        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Store::OpenFile(Store1().string()));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Store::GetString("playerName"), c.nameAfter);
        Store::SetInt("after", 1);
        Store::Close();
        EXPECT_EQ(QuickCheck(Store1()), "ok");
        if (c.reason.empty()) {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(ForeignLogs().empty());
            continue;
        }
        const std::vector<std::string> lines = Lines(said);
        ASSERT_EQ(lines.size(), 1u) << said;
        EXPECT_NE(lines[0].find(Log(Store1()) + " is not this store's own log (" + c.reason + "); moved it to " +
                                Log(Store1()) + ".foreign-"),
                  std::string::npos)
            << lines[0];
        const std::vector<fs::path> aside = ForeignLogs();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == log) << "the log moved aside differs";
        // The next start is silent: the store's own log from now on.
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Store::OpenFile(Store1().string()));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Store::GetInt("after"), 1);
        Store::Close();
    }
}

// A file made before the store named itself: nothing tells its log from another's, so it is
// replayed (the README says so), and the file gets its name in the same open.
TEST_F(StoreLogTest, ALogBesideAFileFromBeforeTheIdIsReplayed) {
    Sql(Store1(),
        "PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval "
        "REAL, sval TEXT) WITHOUT ROWID; INSERT INTO kv VALUES('playerName', 3, NULL, NULL, 'Ann')");
    LeaveInLog(Store1(), "UPDATE kv SET sval = 'Cy' WHERE key = 'playerName'");
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Store::OpenFile(Store1().string()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Store::GetString("playerName"), "Cy");
    Store::Close();
    // Named now: another store's log is told apart from here on.
    MakeStoreFile(Other());
    KilledRun(Other(), [] { SaveName("Bob"); });
    fs::copy_file(Log(Other()), Log(Store1()));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Store::OpenFile(Store1().string()));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("it belongs to another store"), std::string::npos);
    EXPECT_EQ(Store::GetString("playerName"), "Cy");
}

// The run that finds another store moved over its file takes its own log away with it, so the next
// start opens the other store exactly as it came; what it committed before stays in its own file.
TEST_F(StoreLogTest, AStoreMovedOverTheOpenOneOpensAsItCameAtTheNextStart) {
    fs::create_directories(Other().parent_path());
    MakeStoreFile(Other());
    const std::string replacing = ReadBytes(Other());
    MakeStoreFile(Store1());
    ASSERT_TRUE(Store::OpenFile(Store1().string()));
    SaveName("Bob");  // an update in place, still in the log
    fs::rename(Store1(), dir_ / "moved.db");
    fs::rename(Other(), Store1());
    Store::SetInt("coins", 5);
    PassCommitWindow();
    ::testing::internal::CaptureStderr();
    Store::CommitFrame();
    Store::Close();
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::vector<std::string> lines = Lines(said);
    ASSERT_EQ(lines.size(), 2u) << said;
    EXPECT_NE(lines[0].find("was removed or replaced while the store was open"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("1 change could not be written"), std::string::npos) << lines[1];
    EXPECT_FALSE(fs::exists(Log(Store1()))) << "the replaced store's log stayed beside the new file";
    EXPECT_TRUE(ReadBytes(Store1()) == replacing);

    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Store::OpenFile(Store1().string()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Store::GetString("playerName"), "Ann");
    EXPECT_FALSE(Store::HasKey("coins"));
    ASSERT_TRUE(Store::OpenFile((dir_ / "moved.db").string()));
    EXPECT_EQ(Store::GetString("playerName"), "Bob") << "what was committed before the move was lost";
}

}  // namespace
