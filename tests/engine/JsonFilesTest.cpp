#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonFiles.h"

using eng::JsonFiles;

namespace {

using namespace std::string_literals;

TEST(JsonFiles, OnlyWhiteSpaceMayFollowTheValueAndANulCharacterNeverPasses) {
    struct Case {
        std::string text;
        bool parses;
        const char* error;  // a part of the error, when it does not parse
    };
    const Case cases[] = {
        {R"({"a":1})", true, ""},
        {"{\"a\":1} \t\r\n", true, ""},
        {"{\"a\":1} x", false, "syntax error"},
        {"{\"a\":1}{}", false, "syntax error"},
        // The parser alone would stop at the NUL and call the text whole.
        {"{\"a\":1}\0{\"b\":"s, false, "NUL character at byte 7"},
        {"{\"a\":1}\0"s, false, "NUL character"},
        {"{\"a\":\"x\0y\"}"s, false, "NUL character at byte 7"},
        // Brackets past a NUL are junk, not depth: the verdict names the NUL.
        {"{}\0"s + std::string(100, '['), false, "NUL character at byte 2"},
        {std::string(100, '[') + std::string(100, ']'), false, "nests deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        auto r = JsonFiles::Parse(c.text);
        EXPECT_EQ(r.value.has_value(), c.parses);
        if (!c.parses) {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

}  // namespace
