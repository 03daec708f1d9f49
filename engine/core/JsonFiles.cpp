#include "engine/core/JsonFiles.h"

#include <cstring>

namespace eng {

namespace {
// The nesting depth outside strings; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) break;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}
}  // namespace

std::string JsonFiles::NulError(std::string_view text) {
    const void* nul = text.empty() ? nullptr : std::memchr(text.data(), '\0', text.size());
    if (!nul) return {};
    return "the text holds a NUL character at byte " +
           std::to_string(static_cast<const char*>(nul) - text.data());
}

nlohmann::json JsonFiles::ParseShipped(std::string_view text) {
    if (!NulError(text).empty()) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

JsonParseResult JsonFiles::Parse(std::string_view text, JsonLimits limits) {
    JsonParseResult result;
    if (text.size() > limits.maxBytes) {
        result.error = "the text is " + std::to_string(text.size()) + " bytes, more than the " +
                       std::to_string(limits.maxBytes) + " allowed";
        return result;
    }
    // Before the depth check too, which would otherwise count brackets the parser never reads.
    if (result.error = NulError(text); !result.error.empty()) return result;
    // Checked before parsing so a hostile text cannot make the parser or the later recursive
    // walks of the value go arbitrarily deep.
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        result.error = "the text nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return result;
    }
    try {
        result.value = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    }
    return result;
}

std::string JsonFiles::Dump(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace eng
