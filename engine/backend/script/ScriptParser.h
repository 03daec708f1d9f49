#pragma once
// Reads a play script: one command a line, blank lines and lines starting with `#` skipped.
// Words are separated by spaces; a word with spaces is written in double quotes, with a
// backslash before a quote or a backslash inside it. expect's TEXT and expect-file's VALUE are the
// rest of the line, or one quoted word. Every line is checked before anything runs, so a typo at
// the end never costs a long run.
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/script/ScriptCommand.h"

namespace eng {

class ScriptParser {
  public:
    // The longest wait, hold or drag, and the longest pause or time away, in seconds.
    static constexpr double kMaxRunSeconds = 1e6;
    static constexpr double kMaxJumpSeconds = 1e9;
    static constexpr double kMaxFrames = 1e8;

    // Throws ScriptError (exit code 2) naming `scriptName` and the line.
    static std::vector<ScriptCommand> Parse(std::string_view text, const std::string& scriptName);
    // "NAME:LINE: message", then the line as written.
    static std::string Where(const std::string& scriptName, const ScriptCommand& command,
                             const std::string& message);
};

}  // namespace eng
