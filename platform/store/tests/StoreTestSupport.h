#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "platform/store/StoreState.h"

namespace storetest {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Runs SQL on a file through its own connection, the way another tool or app version would.
inline void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

inline std::string QuickCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        } else {
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Commits of a frame stream are coalesced by a clock; in the tests it moves only when a test says so.
inline std::chrono::steady_clock::time_point fakeNow = std::chrono::steady_clock::time_point(std::chrono::hours(1));
inline std::chrono::steady_clock::time_point FakeNow() { return fakeNow; }
// Lets the next CommitFrame write what is pending.
inline void PassCommitWindow() { fakeNow += std::chrono::seconds(1); }

// A file as the store leaves it after a run: two pages, no log beside it.
inline void MakeStoreFile(const fs::path& file) {
    ASSERT_TRUE(platform::Store::OpenFile(file.string()));
    platform::Store::SetInt("allSoundPlay", 1);
    platform::Store::SetString("playerName", "Ann");
    platform::Store::SetFloat("volume", 0.5f);
    platform::Store::Close();
    ASSERT_EQ(fs::file_size(file), 8192u);
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
}

// A run of the store in a child that ends without closing it, as a killed run does: its log keeps
// what it committed.
inline void KilledRun(const fs::path& file, const std::function<void()>& play) {
    platform::Store::Close();  // a connection must not cross fork()
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!platform::Store::OpenFile(file.string())) _exit(3);
        play();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A private folder per test; the store goes back to memory before the folder is removed.
class StoreDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::store::S().now = FakeNow;
        std::string tmpl = ::testing::TempDir() + "store-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "store.db").string();
    }
    void TearDown() override {
        platform::Store::OpenInMemory();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Reopen() {
        platform::Store::Close();
        ASSERT_TRUE(platform::Store::OpenFile(path_));
    }
    std::vector<fs::path> AsideFiles(const fs::path& dir) const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                found.push_back(e.path());
            }
        }
        return found;
    }

    fs::path dir_;
    std::string path_;
};

}  // namespace storetest
