#pragma once
// The save record as a JSON tree, written and read by walking each record's field list. A value
// of the wrong type under a known key leaves the field at its default, as an absent key does, so
// one odd value never costs the player the rest of the record. The single-value rules here are
// the ones the fast text path follows too.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"
#include "game/core/SaveField.h"

namespace game {

class JsonFields {
  public:
    using Json = nlohmann::ordered_json;

    template <SavedRecord R>
    static Json Write(const R& record) {
        Json j = Json::object();
        SaveFields::ForEach<R>(
            [&](const auto& field) { j[std::string(field.key)] = ToJson(record.*(field.member)); });
        return j;
    }
    // Fills `out` (a new record) from the keys of `j`; keys that name no field are ignored.
    template <SavedRecord R>
    static void Read(const Json& j, R& out) {
        if (!j.is_object()) return;
        SaveFields::ForEach<R>([&](const auto& field) {
            auto it = j.find(field.key);
            if (it == j.end()) return;
            auto& value = out.*(field.member);
            if (!FromJson(*it, value) || (field.valid && !field.valid(value)))
                value = SaveFields::Defaults<R>().*(field.member);
        });
    }

    // Single values. Floats are written as the shortest decimal text that reads back as the same
    // 32-bit float; a date-time as ISO 8601 UTC text with seven decimals.
    static Json ToJson(bool v) { return v; }
    static Json ToJson(int32_t v) { return v; }
    static Json ToJson(float v);
    static Json ToJson(double v) { return v; }
    static Json ToJson(const std::string& v) { return v; }
    static Json ToJson(const eng::DateTime& v) { return DateTimeText(v); }
    template <SavedRecord R>
    static Json ToJson(const R& record) {
        return Write(record);
    }
    template <class E>
    static Json ToJson(const std::vector<E>& list) {
        Json a = Json::array();
        for (const auto& e : list) a.push_back(ToJson(static_cast<const E&>(e)));
        return a;
    }

    // Each FromJson is false, and leaves `out` as it was, when `v` is not a value of the type.
    static bool FromJson(const Json& v, bool& out);
    static bool FromJson(const Json& v, int32_t& out);
    static bool FromJson(const Json& v, float& out);
    static bool FromJson(const Json& v, double& out);
    static bool FromJson(const Json& v, std::string& out);
    static bool FromJson(const Json& v, eng::DateTime& out);
    template <SavedRecord R>
    static bool FromJson(const Json& v, R& out) {
        if (!v.is_object()) return false;
        R record{};
        Read(v, record);
        out = std::move(record);
        return true;
    }
    // An element of the wrong type reads as that element's default, so positions still match
    // the scene's order.
    template <class E>
    static bool FromJson(const Json& v, std::vector<E>& out) {
        if (!v.is_array()) return false;
        std::vector<E> list;
        list.reserve(v.size());
        for (const Json& e : v) {
            E element{};
            FromJson(e, element);
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    }

    // The same rules on a number as the lexer gave it, for readers that do not build a tree.
    static bool Int32FromSigned(int64_t i, int32_t& out);
    static bool Int32FromUnsigned(uint64_t u, int32_t& out);
    static bool FloatFromNumber(double d, float& out);
    static bool DoubleFromNumber(double d, double& out);
    static bool DateTimeFromText(std::string_view text, eng::DateTime& out);
    // The shortest decimal of `v`, as the double the text stands for.
    static double ShortestAsDouble(float v);
    static std::string DateTimeText(const eng::DateTime& v);
};

}  // namespace game
