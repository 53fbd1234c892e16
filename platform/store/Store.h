#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Process-wide typed key-value store. Reads and writes touch only memory; the engine calls
// CommitFrame() once per frame, which writes whatever changed in one SQLite transaction (WAL) at most
// every 200 ms, so a killed process loses at most that window of a frame stream; Save(), a scene
// change and Close() write at once. Until OpenFile() succeeds the store lives in memory only.
// Checkpoints of the log run on a thread of the store's own. Main thread only.
class Store {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits pending changes now, whatever the window.
    static void Save();
    // Replaces the current contents with the file's (committing the previous file first). A missing
    // folder is created; the folder is locked for this run ("<name>.lock", refused while another
    // run holds it); a log that is not provably the file's own is renamed to
    // "<name>-wal.foreign-<unix time>"; a corrupt or foreign file is renamed to
    // "<name>.corrupt-<unix time>" and a fresh store is started at `path`. Returns false only when
    // the store had to fall back to memory (then nothing at `path` was written).
    static bool OpenFile(const std::string& path);
    // A fresh, empty store with nothing on disk.
    static void OpenInMemory();
    // One transaction if anything changed and the last commit is a window (200 ms) old, nothing
    // otherwise; what waits is written by a later frame, Save or Close.
    static void CommitFrame();
    // Commits and closes the file and frees the folder; the values stay readable, later writes stay
    // in memory.
    static void Close();
    // Changes that never reached the file: while writes fail, those pending; after Close, those it
    // could not write. While writes fail, commits retry at growing intervals and keep every change.
    static size_t Unsaved();
    // True when the path stopped naming the open file while it was open (the folder removed, the file
    // moved away or replaced): from then on nothing is written, and what changed counts as unsaved.
    // Stays so after Close, until the next OpenFile or OpenInMemory.
    static bool FileReplaced();
    // Called once when writes start failing (with SQLite's reason), not again until they succeed.
    static void OnWriteFailure(std::function<void(const std::string& reason)> callback);
    // All keys, sorted.
    static std::vector<std::string> Keys();
    enum class Type { None, Int, Float, String };
    static Type TypeOf(const std::string& key);

    // Stored values are outside input: a run can put the code against the int extremes. While a
    // value is set, an int read of a key the store does not hold stores the value there first (as
    // if it had been saved so) and answers it, and every key read as an int is recorded.
    static void FillIntReads(std::optional<int> value);
    static std::vector<std::string> IntKeysRead();  // sorted, since FillIntReads was last set
};

}  // namespace platform
