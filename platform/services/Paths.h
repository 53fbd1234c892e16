#pragma once
#include <string>

namespace platform {

// Where the app may write files (screenshots, shared images). Front ends set it at start-up;
// the default is "./data".
class Paths {
public:
    static const std::string& DataDir();
    static void SetDataDir(const std::string& dir);
    // A file name safe to join to a folder: only the part after the last separator, characters
    // outside [A-Za-z0-9._-] replaced by '_', no leading dots. Empty results become `fallback`.
    static std::string SanitizeFileName(const std::string& name, const std::string& fallback = "file");
    // DataDir()/SanitizeFileName(name); creates the folder when needed.
    static std::string DataFile(const std::string& name);
};

}  // namespace platform
