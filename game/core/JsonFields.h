#pragma once
// Reading and writing the save file's JSON fields. A value of the wrong type under a known key
// leaves the field at its default, as an absent key does, so one odd value never costs the
// player the rest of the record.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonFields {
  public:
    using Json = nlohmann::ordered_json;

    // Written as the shortest decimal text that reads back as the same 32-bit float.
    static Json FromFloat(float v);

    // Each Read leaves `out` untouched when `key` is absent or holds a value of another type.
    static void Read(const Json& obj, std::string_view key, bool& out);
    static void Read(const Json& obj, std::string_view key, int32_t& out);
    static void Read(const Json& obj, std::string_view key, float& out);
    static void Read(const Json& obj, std::string_view key, double& out);
    static void Read(const Json& obj, std::string_view key, std::string& out);
    // Lists: a list of the wrong type keeps the default (empty) list; an element of the wrong
    // type reads as that element's default, so positions still match the scene's order.
    static void Read(const Json& obj, std::string_view key, std::vector<bool>& out);
    static void Read(const Json& obj, std::string_view key, std::vector<int32_t>& out);

    template <class Record>
    static void ReadRecord(const Json& obj, std::string_view key, Record& out) {
        const Json* v = Find(obj, key);
        if (v && v->is_object()) out = Record::FromJson(*v);
    }
    template <class Record>
    static void ReadRecords(const Json& obj, std::string_view key, std::vector<Record>& out) {
        const Json* v = Find(obj, key);
        if (!v || !v->is_array()) return;
        std::vector<Record> list;
        list.reserve(v->size());
        for (const Json& e : *v) list.push_back(e.is_object() ? Record::FromJson(e) : Record{});
        out = std::move(list);
    }
    template <class Record>
    static Json WriteRecords(const std::vector<Record>& list) {
        Json a = Json::array();
        for (const Record& r : list) a.push_back(r.ToJson());
        return a;
    }

    // The same rules on a number as the lexer gave it, for readers that do not build a tree.
    static bool Int32FromSigned(int64_t i, int32_t& out);
    static bool Int32FromUnsigned(uint64_t u, int32_t& out);
    static bool FloatFromNumber(double d, float& out);
    // The shortest decimal of `v`, as the double the text stands for.
    static double ShortestAsDouble(float v);

    // Single values, for lists and nested use; false when `v` is not of the type.
    static bool AsBool(const Json& v, bool& out);
    static bool AsInt32(const Json& v, int32_t& out);
    static bool AsFloat(const Json& v, float& out);
    static bool AsDouble(const Json& v, double& out);

    static const Json* Find(const Json& obj, std::string_view key);
};

}  // namespace game
