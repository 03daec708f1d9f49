#pragma once
// Parsing JSON that came from disk or the network, where anything may be in it: bounded in size
// and nesting, and reporting a bad text as an error message instead of an exception.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct JsonLimits {
    size_t maxBytes = 1 << 20;
    int maxDepth = 64;
};

struct JsonParseResult {
    std::optional<nlohmann::ordered_json> value;  // set on success
    std::string error;                            // why not, otherwise
    explicit operator bool() const { return value.has_value(); }
};

class JsonFiles {
  public:
    // Never throws on bad input: empty, too big, too deep or malformed text gives an error, and so
    // does anything but white space after the value, a NUL character included.
    static JsonParseResult Parse(std::string_view text, JsonLimits limits = {});
    // Why `text` cannot be JSON because of a NUL character in it, or empty when it holds none.
    // The parser takes a NUL for the end of the text and would leave whatever follows unread; no
    // JSON text holds a raw one (inside a string it must be escaped), so refusing it loses nothing.
    static std::string NulError(std::string_view text);
    // The library's own unbounded parse of a file the game ships, giving a discarded value for text
    // that is not JSON, a text holding a NUL included (see NulError).
    static nlohmann::json ParseShipped(std::string_view text);
    // JSON text of `value` (indent < 0: compact). Text that is not valid UTF-8 is written with
    // replacement characters rather than throwing, so saving never fails on a stray byte.
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);
};

}  // namespace eng
