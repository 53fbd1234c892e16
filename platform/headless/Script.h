#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}
namespace platform::host {
class ScriptedHost;
}

namespace platform::headless {

class Runner;

// One line of an automation script: the command word and its arguments.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string text;  // the line as written, for messages
};

struct Script {
    std::string sourceName;
    std::vector<ScriptCommand> commands;
};

// Splits one line into words: blanks separate words, "quoted text" is one word (\" and \\ escape
// inside quotes), a # at the start of a word starts a comment. False on an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// Reads and checks the whole script before anything runs. On the first bad line returns false with
// one message "<source>:<line>: <problem>". Never throws.
bool ParseScript(const std::string& text, const std::string& sourceName, Script& out, std::string& error);

struct ScriptResult {
    bool passed = true;
    int failedLine = 0;
    std::string message;  // "<source>:<line>: <command>: <what was found>" on failure
};

// Runs the commands on the current world, stopping at the first line that fails.
ScriptResult RunScript(const Script& script, Runner& runner, host::ScriptedHost& host, std::ostream& out);

// Objects at a path of names ("Canvas/Panel/Button"), inactive ones included; the first name may be
// any object's, the rest are children in turn. Objects pending destruction are skipped.
std::vector<GameObject*> FindAtPath(const std::string& path);

}  // namespace platform::headless
