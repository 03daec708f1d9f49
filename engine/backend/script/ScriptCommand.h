#pragma once
// One line of a play script, as read: what to do, with which numbers, object path, file, text.
#include <string>
#include <vector>

namespace eng {

enum class ScriptVerb {
    Wait,        // wait SECONDS
    Frames,      // frames N
    Tap,         // tap PATH
    TapScreen,   // tap-screen X Y
    TapWorld,    // tap-world X Y
    Hold,        // hold PATH SECONDS
    Drag,        // drag X1 Y1 X2 Y2 SECONDS
    Pause,       // pause SECONDS
    Restart,     // restart [SECONDS]
    Screenshot,  // screenshot FILE
    Print,       // print PATH
    Expect,      // expect PATH TEXT
    ExpectFile,  // expect-file FILE POINTER VALUE
};

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Frames;
    int line = 0;        // from 1
    std::string source;  // the line as written, for messages
    std::vector<double> numbers;
    std::string path;     // PATH, or FILE
    std::string pointer;  // expect-file's JSON pointer
    std::string text;     // expect's TEXT, expect-file's VALUE
    bool quoted = false;  // TEXT or VALUE was written in double quotes
};

}  // namespace eng
