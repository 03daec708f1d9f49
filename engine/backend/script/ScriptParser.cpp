/*
 * Turns script text into a checked list of commands, stopping with a ScriptError at the first bad
 * line. Parse cuts the text into lines and gives each one to a fresh LineReader, which looks its
 * first word up in Rules and reads the arguments of that verb word by word. The reader's steps
 * share a position and an error, and once the error is set the later steps read nothing more.
 * ScriptRunner picks numbers by index, so the order in which they are pushed here must match what
 * it expects.
 */
#include "engine/backend/script/ScriptParser.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/backend/script/ScriptError.h"

namespace eng {

namespace {

struct Word {
    std::string text;
    bool quoted = false;
    size_t end = 0;  // just past the word in the line
};

// Counting '\r' as a blank makes a script with CRLF line ends read the same as one with LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

size_t SkipBlanks(std::string_view line, size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

// The word starting at `at` (after blanks); false at the end of the line.
bool ReadWord(std::string_view line, size_t at, Word& word, std::string& error) {
    at = SkipBlanks(line, at);
    // The error stays empty here, which is how Next tells a missing word from a badly quoted one.
    if (at >= line.size()) return false;
    word = {};
    // Quoting opens only at the start of a word; a quote further in, as in a"b, is an ordinary
    // character.
    if (line[at] != '"') {
        size_t end = at;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        word.text = std::string(line.substr(at, end - at));
        word.end = end;
        return true;
    }
    word.quoted = true;
    for (size_t i = at + 1; i < line.size(); ++i) {
        // A backslash is dropped only before a quote or another backslash, and kept before
        // anything else. Read from position 0, "a\"b" gives the text a"b and an end of 6.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            word.text += line[++i];
        } else if (line[i] == '"') {
            word.end = i + 1;
            if (word.end < line.size() && !IsBlank(line[word.end])) {
                error = "text right after a closing quote";
                return false;
            }
            return true;
        } else {
            word.text += line[i];
        }
    }
    error = "a quote that is never closed";
    return false;
}

struct Rule {
    ScriptVerb verb;
    const char* usage;
};

// A new verb needs a row here, a case in LineReader::Read for its arguments and one in
// ScriptRunner::Execute. The usage strings are literals, so LineReader can hold a bare pointer to
// one.
const std::map<std::string, Rule, std::less<>>& Rules() {
    static const std::map<std::string, Rule, std::less<>> rules{
        {"wait", {ScriptVerb::Wait, "wait SECONDS"}},
        {"frames", {ScriptVerb::Frames, "frames N"}},
        {"tap", {ScriptVerb::Tap, "tap PATH"}},
        {"tap-screen", {ScriptVerb::TapScreen, "tap-screen X Y"}},
        {"tap-world", {ScriptVerb::TapWorld, "tap-world X Y"}},
        {"hold", {ScriptVerb::Hold, "hold PATH SECONDS"}},
        {"drag", {ScriptVerb::Drag, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"pause", {ScriptVerb::Pause, "pause SECONDS"}},
        {"restart", {ScriptVerb::Restart, "restart [SECONDS]"}},
        {"screenshot", {ScriptVerb::Screenshot, "screenshot FILE"}},
        {"print", {ScriptVerb::Print, "print PATH"}},
        {"expect", {ScriptVerb::Expect, "expect PATH TEXT"}},
        {"expect-file", {ScriptVerb::ExpectFile, "expect-file FILE POINTER VALUE"}},
    };
    return rules;
}

// Reads one line into `cmd`; the message of what is wrong, or empty.
class LineReader {
  public:
    LineReader(std::string_view line, ScriptCommand& cmd) : line_(line), cmd_(cmd) {}

    std::string Read() {
        Word verb;
        if (!Next(verb)) return error_;
        auto rule = Rules().find(verb.text);
        // A quoted verb is refused even when its text matches a rule, so "wait" 1 is an unknown
        // command.
        if (verb.quoted || rule == Rules().end()) return "unknown command \"" + verb.text + "\"";
        cmd_.verb = rule->second.verb;
        usage_ = rule->second.usage;
        // Each step reads on from the last and keeps the first problem, so they run in order.
        switch (cmd_.verb) {
            case ScriptVerb::Wait:
                Seconds(ScriptParser::kMaxRunSeconds);
                break;
            case ScriptVerb::Frames:
                FrameCount();
                break;
            case ScriptVerb::Tap:
            case ScriptVerb::Print:
            case ScriptVerb::Screenshot:
                Name(cmd_.path);
                break;
            case ScriptVerb::TapScreen:
            case ScriptVerb::TapWorld:
                Coordinate();
                Coordinate();
                break;
            case ScriptVerb::Hold:
                Name(cmd_.path);
                Seconds(ScriptParser::kMaxRunSeconds);
                break;
            case ScriptVerb::Drag:
                for (int i = 0; i < 4; ++i) Coordinate();
                Seconds(ScriptParser::kMaxRunSeconds);
                break;
            case ScriptVerb::Pause:
                Seconds(ScriptParser::kMaxJumpSeconds);
                break;
            case ScriptVerb::Restart:
                // A bare restart stores 0 seconds away, so numbers[0] exists for the runner in
                // either form.
                if (SkipBlanks(line_, at_) >= line_.size())
                    cmd_.numbers.push_back(0);
                else
                    Seconds(ScriptParser::kMaxJumpSeconds);
                break;
            case ScriptVerb::Expect:
                Name(cmd_.path);
                Rest();
                break;
            case ScriptVerb::ExpectFile:
                Name(cmd_.path);
                Name(cmd_.pointer);
                Rest();
                break;
        }
        End();
        return error_;
    }

  private:
    bool Next(Word& w) {
        // This check makes the steps after a failed one do nothing, so Read can ignore what they
        // return and look at the error once at the end.
        if (!error_.empty()) return false;
        std::string problem;
        if (!ReadWord(line_, at_, w, problem)) {
            error_ = problem.empty() ? "too few words: " + std::string(usage_) : problem;
            return false;
        }
        at_ = w.end;
        return true;
    }
    std::string Name(std::string& out) {
        Word w;
        if (!Next(w)) return error_;
        out = w.text;
        if (out.empty()) return Fail("an empty name: " + std::string(usage_));
        return {};
    }
    std::string Number(double& out) {
        Word w;
        if (!Next(w)) return error_;
        const char* begin = w.text.c_str();
        char* end = nullptr;
        out = std::strtod(begin, &end);
        // strtod must use up the whole word, so 1.5s is refused. An empty quoted word would pass
        // that test with 0 and is caught on its own, and isfinite turns away inf, nan and an
        // overflow such as 1e999.
        if (w.text.empty() || end != begin + w.text.size() || !std::isfinite(out))
            return Fail("bad number \"" + w.text + "\": " + std::string(usage_));
        return {};
    }
    std::string Coordinate() {
        double v = 0;
        std::string e = Number(v);
        // Pushed even when the number was bad; Parse then throws and the command is never used.
        cmd_.numbers.push_back(v);
        return e;
    }
    std::string Seconds(double max) {
        double v = 0;
        if (std::string e = Number(v); !e.empty()) return e;
        // The bounds also keep the runner's frame arithmetic in range: 1e6 seconds at 1/60 s a
        // step is 6e7 frames.
        if (v < 0 || v > max)
            return Fail("bad number of seconds \"" + Format(v) + "\" (0 to " + Format(max) +
                        "): " + std::string(usage_));
        cmd_.numbers.push_back(v);
        return {};
    }
    std::string FrameCount() {
        double v = 0;
        if (std::string e = Number(v); !e.empty()) return e;
        // Comparing with floor refuses fractions, so 2.5 frames is an error while 2.0 counts as 2.
        // Zero is allowed and runs nothing.
        if (v < 0 || v > ScriptParser::kMaxFrames || v != std::floor(v))
            return Fail("bad number of frames \"" + Format(v) + "\": " + std::string(usage_));
        cmd_.numbers.push_back(v);
        return {};
    }
    // expect's TEXT and expect-file's VALUE: one quoted word, or the rest of the line.
    std::string Rest() {
        if (!error_.empty()) return error_;
        const size_t start = SkipBlanks(line_, at_);
        if (start >= line_.size()) return Fail("too few words: " + std::string(usage_));
        // The quotes are removed but remembered in cmd_.quoted, because the runner treats "active"
        // as text and active as a state. An empty quoted text is accepted, unlike an empty name,
        // so a script can expect a blank label; words after the closing quote are left for End to
        // refuse.
        if (line_[start] == '"') {
            Word w;
            if (!Next(w)) return error_;
            cmd_.text = w.text;
            cmd_.quoted = true;
            return {};
        }
        // Unquoted text keeps its inner spaces, quotes and backslashes as written and loses only
        // the blanks around it, so JSON such as {"a": 1} needs no escaping.
        size_t end = line_.size();
        while (end > start && IsBlank(line_[end - 1])) --end;
        cmd_.text = std::string(line_.substr(start, end - start));
        at_ = end;
        return {};
    }
    std::string End() {
        if (!error_.empty()) return error_;
        if (SkipBlanks(line_, at_) < line_.size())
            return Fail("too many words: " + std::string(usage_));
        return {};
    }
    std::string Fail(std::string message) {
        error_ = std::move(message);
        return error_;
    }
    static std::string Format(double v) {
        char buf[32];
        // %g shows six significant digits, so the limit 1e9 appears in a message as 1e+09.
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }

    std::string_view line_;
    ScriptCommand& cmd_;
    const char* usage_ = "";
    // Offset of the first character not yet read; it moves only when a word or the rest of the
    // line was taken.
    size_t at_ = 0;
    std::string error_;
};

}  // namespace

std::string ScriptParser::Where(const std::string& scriptName, const ScriptCommand& command,
                                const std::string& message) {
    return scriptName + ":" + std::to_string(command.line) + ": " + message + "\n    " +
           command.source;
}

std::vector<ScriptCommand> ScriptParser::Parse(std::string_view text,
                                               const std::string& scriptName) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    size_t start = 0;
    // With <= a text that ends in a newline yields one more, empty line, which is skipped below.
    // An empty text also passes once and gives no commands.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const size_t first = SkipBlanks(line, 0);
        // A # is a comment only as the first character after blanks; elsewhere it belongs to the
        // word, as in the path Coin#1. Skipped lines have already been counted, so reported line
        // numbers match the file.
        if (first >= line.size() || line[first] == '#') continue;
        ScriptCommand cmd;
        cmd.line = number;
        // Set before the line is read, because Where prints it when reading fails.
        cmd.source = std::string(line.substr(first));
        while (!cmd.source.empty() && IsBlank(cmd.source.back())) cmd.source.pop_back();
        if (std::string error = LineReader(line, cmd).Read(); !error.empty())
            throw ScriptError(ScriptError::kCannotRun, Where(scriptName, cmd, error));
        commands.push_back(std::move(cmd));
    }
    return commands;
}

}  // namespace eng
