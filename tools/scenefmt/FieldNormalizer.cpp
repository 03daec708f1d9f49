/*
 * Rewrites a component's field values by letting the component's own Fields call drive a visitor
 * over the JSON. A stack of frames pairs the input value being read with the output slot being
 * filled and the path used in errors; Begin calls push state that the matching End calls pop.
 * Value and Enum work on the top frame and leave the variable they are handed untouched, so the
 * component serves only as a description.
 */
#include "tools/scenefmt/FieldNormalizer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/SceneLoader.h"

namespace scenefmt {

using ojson = nlohmann::ordered_json;

namespace {

bool AllNumbers(const ojson& j, size_t minN, size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (auto& e : j)
        if (!e.is_number()) return false;
    return true;
}

}  // namespace

FieldNormalizer::FieldNormalizer(const ojson& fields, std::string source, std::string path)
    : source_(std::move(source)) {
    frames_.push_back({&fields, &result_, std::move(path)});
}

ojson FieldNormalizer::Normalize(eng::Component& component, const ojson& fields,
                                 const std::string& source, const std::string& path) {
    FieldNormalizer n(fields, source, path);
    // Null fields make BeginRecord return false: the walk and EndRecord are skipped and the result
    // stays null.
    if (n.BeginRecord()) {
        component.Fields(n);
        n.EndRecord();
    }
    return n.Result();
}

ojson FieldNormalizer::Number(const ojson& v) {
    // The size limit keeps the cast to int64_t exact and in range. 5.0 becomes 5, while 0.5 and
    // numbers already stored as integers come back unchanged.
    if (!v.is_number_float()) return v;
    double d = v.get<double>();
    // Integral values (but not a negative zero) are written without a fraction; a float field
    // reads both alike.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0 &&
        !(d == 0 && std::signbit(d)))
        return static_cast<int64_t>(d);
    return v;
}

void FieldNormalizer::Fail(const std::string& what) const {
    // The path is that of the innermost frame, so the frame of the faulty value must still be
    // open.
    throw eng::SceneError(source_ + ": " + frames_.back().path + ": " + what);
}

bool FieldNormalizer::BeginField(std::string_view name) {
    // A false result pushes no frame, so EndField may only follow a true one.
    if (!In().is_object()) return false;
    auto it = In().find(std::string(name));
    if (it == In().end()) return false;
    if (!seen_.empty()) seen_.back().insert(std::string(name));
    // ordered_json keeps its members in a vector, so adding a key can move earlier siblings. The
    // slot's address holds because the previous sibling's frame is popped before the next key is
    // added.
    ojson& slot = Out()[std::string(name)];
    frames_.push_back({&*it, &slot, frames_.back().path + "." + std::string(name)});
    return true;
}

void FieldNormalizer::EndField() { frames_.pop_back(); }

bool FieldNormalizer::BeginRecord() {
    if (In().is_null()) {
        Out() = nullptr;
        return false;
    }
    if (!In().is_object()) Fail("expected an object");
    Out() = ojson::object();
    seen_.emplace_back();
    return true;
}

void FieldNormalizer::EndRecord() {
    // Keys that were not asked for through BeginField are the unknown ones. The extra frame only
    // lends its path to Fail, which throws, so its null output is not written to.
    for (auto& [key, value] : In().items())
        if (!seen_.back().count(key)) {
            frames_.push_back({&value, nullptr, frames_.back().path + "." + key});
            Fail("unknown field");
        }
    seen_.pop_back();
}

bool FieldNormalizer::BeginList(size_t& size) {
    if (In().is_null()) {
        Out() = nullptr;
        return false;
    }
    if (In().is_object()) {
        // Changes to some elements: the keys are element numbers, written in their order.
        size_t last = 0;
        // The size becomes the highest number plus one: keys "2" and "5" give 6, and
        // ElementChanged tells those two from the gaps. At most nine digits are let through, which
        // keeps stoul from overflowing.
        for (auto& [key, value] : In().items()) {
            if (key.empty() || key.size() > 9 ||
                key.find_first_not_of("0123456789") != std::string::npos) {
                frames_.push_back({&value, nullptr, frames_.back().path + "." + key});
                Fail("expected an element number");
            }
            last = std::max(last, static_cast<size_t>(std::stoul(key)) + 1);
        }
        Out() = ojson::object();
        size = last;
        lists_.push_back(true);
        return true;
    }
    if (!In().is_array()) Fail("expected a list");
    Out() = ojson::array();
    size = In().size();
    lists_.push_back(false);
    return true;
}

bool FieldNormalizer::ElementChanged(size_t index) const {
    return In().contains(std::to_string(index));
}

void FieldNormalizer::BeginElement(size_t index) {
    if (ChangesElements()) {
        // The key must exist, since a const lookup of a missing key is undefined; ask
        // ElementChanged first.
        const std::string key = std::to_string(index);
        frames_.push_back({&In()[key], &Out()[key], frames_.back().path + "." + key});
        return;
    }
    Out().push_back(nullptr);
    frames_.push_back(
        {&In()[index], &Out().back(), frames_.back().path + "[" + std::to_string(index) + "]"});
}

void FieldNormalizer::EndElement() { frames_.pop_back(); }

void FieldNormalizer::Numbers() {
    // Neither the length nor the element types are checked: [1.0, 2.5] becomes [1, 2.5], and a
    // non-array is copied.
    if (!In().is_array()) return Copy();
    Out() = ojson::array();
    for (auto& e : In()) Out().push_back(Number(e));
}

void FieldNormalizer::Value(eng::Color&) {
    // Hex texts are kept, in lower case; channels written as numbers become the nearest of the
    // 256 steps a hex digit pair holds, which is all a screen shows of them.
    const ojson& c = In();
    if (c.is_string()) {
        std::string s = c.get<std::string>();
        if (!((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos))
            Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Opaque alpha is dropped, so "#FF8800FF" ends as "#ff8800". The test relies on the
        // lower-casing above.
        if (s.size() == 9 && s.ends_with("ff")) s.resize(7);
        Out() = s;
        return;
    }
    if (!AllNumbers(c, 3, 4)) Fail("expected a colour [r, g, b] or [r, g, b, a]");
    // Alpha starts opaque for the three-channel form.
    int steps[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < c.size(); ++i) {
        double f = c[i].get<double>();
        if (!(f >= 0 && f <= 1)) Fail("colour channels go from 0 to 1");
        // Rounds to the nearest step: 0.5 * 255 = 127.5 gives 128, written "80".
        steps[i] = static_cast<int>(std::lround(f * 255));
    }
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", steps[0], steps[1], steps[2]);
    std::string hex = buf;
    if (steps[3] != 255) {
        std::snprintf(buf, sizeof buf, "%02x", steps[3]);
        hex += buf;
    }
    Out() = hex;
}

void FieldNormalizer::Enum(int&, std::span<const std::string_view> names) {
    if (In().is_string()) {
        for (auto n : names)
            if (n == In().get<std::string>()) return Copy();
        Fail("unknown value \"" + In().get<std::string>() + "\"");
    }
    if (In().is_number_integer()) {
        // An integer is an index into the names, so it must be range-checked before the lookup;
        // with two names, 1 gives the second and 2 fails.
        int64_t x = In().get<int64_t>();
        if (x < 0 || x >= static_cast<int64_t>(names.size())) Fail("enum value out of range");
        Out() = std::string(names[static_cast<size_t>(x)]);
        return;
    }
    Fail("expected the name of a value");
}

}  // namespace scenefmt
