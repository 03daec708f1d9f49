#include "game/core/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/text/Culture.h"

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

JsonFields::Json JsonFields::ToJson(float v) {
    if (!std::isfinite(v)) return Json(static_cast<double>(v));  // written as null, reads as 0
    return Json(ShortestAsDouble(v));
}

std::string JsonFields::DateTimeText(const eng::DateTime& v) {
    return v.WithKind(eng::DateTimeKind::Utc).ToIsoString();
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

bool JsonFields::DoubleFromNumber(double d, double& out) {
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool JsonFields::DateTimeFromText(std::string_view text, eng::DateTime& out) {
    // The invariant culture, so a save written under one device language reads under another.
    auto t = eng::DateTime::TryParse(text, eng::Culture::Invariant());
    if (!t) return false;
    out = t->WithKind(eng::DateTimeKind::Utc);
    return true;
}

bool JsonFields::FromJson(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool JsonFields::FromJson(const Json& v, int32_t& out) {
    if (v.is_number_unsigned()) return Int32FromUnsigned(v.get<uint64_t>(), out);
    if (v.is_number_integer()) return Int32FromSigned(v.get<int64_t>(), out);
    return false;
}

bool JsonFields::FromJson(const Json& v, double& out) {
    return v.is_number() && DoubleFromNumber(v.get<double>(), out);
}

bool JsonFields::FromJson(const Json& v, float& out) {
    double d = 0;
    return FromJson(v, d) && FloatFromNumber(d, out);
}

bool JsonFields::FromJson(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool JsonFields::FromJson(const Json& v, eng::DateTime& out) {
    return v.is_string() && DateTimeFromText(v.get_ref<const std::string&>(), out);
}

}  // namespace game
