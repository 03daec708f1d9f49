#include "game/core/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace game {

double JsonFields::ShortestAsDouble(float v) {
    // The shortest text of the float, read as a double: the serializer then prints that same
    // short text instead of the float's full binary expansion.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

JsonFields::Json JsonFields::FromFloat(float v) {
    if (!std::isfinite(v)) return Json(static_cast<double>(v));  // written as null, reads as 0
    return Json(ShortestAsDouble(v));
}

bool JsonFields::Int32FromSigned(int64_t i, int32_t& out) {
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(i);
    return true;
}

bool JsonFields::Int32FromUnsigned(uint64_t u, int32_t& out) {
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(u);
    return true;
}

bool JsonFields::FloatFromNumber(double d, float& out) {
    if (!std::isfinite(d)) return false;
    // Round the decimal text once, straight to float: going through the double first could round
    // twice and land one step off the value that was saved. Beyond the float range is no value.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    float f = 0;
    auto p = std::from_chars(buf, r.ptr, f);
    if (p.ec != std::errc{} || !std::isfinite(f)) return false;
    out = f;
    return true;
}

const JsonFields::Json* JsonFields::Find(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool JsonFields::AsBool(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool JsonFields::AsInt32(const Json& v, int32_t& out) {
    if (v.is_number_unsigned()) return Int32FromUnsigned(v.get<uint64_t>(), out);
    if (v.is_number_integer()) return Int32FromSigned(v.get<int64_t>(), out);
    return false;
}

bool JsonFields::AsDouble(const Json& v, double& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool JsonFields::AsFloat(const Json& v, float& out) {
    double d = 0;
    return AsDouble(v, d) && FloatFromNumber(d, out);
}

void JsonFields::Read(const Json& obj, std::string_view key, bool& out) {
    if (const Json* v = Find(obj, key)) AsBool(*v, out);
}

void JsonFields::Read(const Json& obj, std::string_view key, int32_t& out) {
    if (const Json* v = Find(obj, key)) AsInt32(*v, out);
}

void JsonFields::Read(const Json& obj, std::string_view key, float& out) {
    if (const Json* v = Find(obj, key)) AsFloat(*v, out);
}

void JsonFields::Read(const Json& obj, std::string_view key, double& out) {
    if (const Json* v = Find(obj, key)) AsDouble(*v, out);
}

void JsonFields::Read(const Json& obj, std::string_view key, std::string& out) {
    const Json* v = Find(obj, key);
    if (v && v->is_string()) out = v->get<std::string>();
}

void JsonFields::Read(const Json& obj, std::string_view key, std::vector<bool>& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_array()) return;
    std::vector<bool> list;
    list.reserve(v->size());
    for (const Json& e : *v) {
        bool b = false;
        AsBool(e, b);
        list.push_back(b);
    }
    out = std::move(list);
}

void JsonFields::Read(const Json& obj, std::string_view key, std::vector<int32_t>& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_array()) return;
    std::vector<int32_t> list;
    list.reserve(v->size());
    for (const Json& e : *v) {
        int32_t i = 0;
        AsInt32(e, i);
        list.push_back(i);
    }
    out = std::move(list);
}

}  // namespace game
