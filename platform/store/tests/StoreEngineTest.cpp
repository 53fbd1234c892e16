// The engine's frames and the store: a frame stream written a few times a second, a scene change at once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Runner.h"
#include "platform/store/Store.h"
#include "platform/store/tests/StoreTestSupport.h"

namespace {

using platform::Store;
using namespace storetest;

// The stored value of `key` as another program reading the file sees it.
int OnDisk(const std::string& file, const char* key) {
    // SQLite usually hands back a handle even when the open fails, so the close below stands
    // outside the check.
    sqlite3* db = nullptr;
    // Stays -1 when the open or the query fails or the key has no row. The test stores only 1 to
    // 31, so -1 cannot pass for a stored value.
    int value = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ival FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        // A null statement, left by a failed prepare, is accepted here and does nothing.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

class StoreEngineTest : public StoreDirTest {};

TEST_F(StoreEngineTest, FramesWriteOnceAWindowAndLeavingASceneWritesAtOnce) {
    platform::SceneManager::Register("store-stream", [] { platform::GameObject::Create("Main Camera"); });
    platform::SceneManager::Register("store-next", [] { platform::GameObject::Create("Main Camera"); });
    platform::headless::EngineOptions options;
    options.seed = 1;
    options.storeFile = path_;
    ASSERT_TRUE(platform::headless::Engine::Init(options));
    ASSERT_TRUE(platform::SceneManager::LoadImmediately("store-stream"));
    platform::headless::Runner runner;
    // Thirty changes to one key, one per frame: 1 goes to the file and 2 to 30 replace each other
    // in memory until the window has passed.
    for (int frame = 1; frame <= 30; ++frame) {
        Store::SetInt("GiftTimer", frame);
        runner.Step(1);
    }
    EXPECT_EQ(OnDisk(path_, "GiftTimer"), 1) << "the first frame is written, the rest of the window waits";
    PassCommitWindow();
    runner.Step(1);
    EXPECT_EQ(OnDisk(path_, "GiftTimer"), 30);
    // The step before has just written 30, so the window is running again. Without the scene
    // change 31 would wait in memory, and the file would still say 30.
    Store::SetInt("GiftTimer", 31);
    platform::SceneManager::LoadScene("store-next");
    runner.Step(1);
    EXPECT_EQ(OnDisk(path_, "GiftTimer"), 31) << "the scene change did not write at once";
    platform::World::Get().Reset();
    platform::headless::Engine::Shutdown();
}

}  // namespace
