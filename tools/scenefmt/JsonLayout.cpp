/*
 * Turns a JSON value into text by recursion: WriteValue asks Inline for the one-line form,
 * measures it with Columns, and opens the container over several lines only when that form is too
 * wide or expansion is forced.
 */
#include "tools/scenefmt/JsonLayout.h"

namespace scenefmt {

using ojson = nlohmann::ordered_json;

namespace {

// Columns a text takes: UTF-8 continuation bytes take none.
size_t Columns(const std::string& s) {
    // Counts code points, not bytes: "é" is two bytes but one column.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Scalar(const ojson& v) { return v.dump(-1, ' ', false); }

}  // namespace

std::string JsonLayout::Inline(const ojson& v) {
    std::string s;
    if (v.is_object()) {
        s = "{";
        bool first = true;
        for (auto& [key, value] : v.items()) {
            if (!first) s += ", ";
            first = false;
            s += Scalar(ojson(key)) + ": " + Inline(value);
        }
        return s + "}";
    }
    if (v.is_array()) {
        s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + Inline(v[i]);
        return s + "]";
    }
    return Scalar(v);
}

void JsonLayout::WriteValue(std::string& out, const ojson& v, const std::string& key, size_t indent,
                            bool comma, bool expand) {
    std::string head(indent, ' ');
    if (!key.empty()) head += Scalar(ojson(key)) + ": ";
    const std::string tail = comma ? ",\n" : "\n";
    std::string one = Inline(v);
    // Empty containers and scalars stay on one line, even when expansion is asked for or the line
    // is too wide.
    bool container = (v.is_object() || v.is_array()) && !v.empty();
    // A trailing comma counts towards the width: 120 columns fit without one, but not with one.
    if (!container || (!expand && Columns(head) + Columns(one) + (comma ? 1 : 0) <= kWidth)) {
        out += head + one + tail;
        return;
    }
    out += head + (v.is_object() ? "{\n" : "[\n");
    // Counting before the comparison gives a comma to each item but the last: with three items, 1
    // < 3 and 2 < 3 hold, 3 < 3 does not.
    size_t i = 0;
    if (v.is_object()) {
        for (auto& [k, value] : v.items()) {
            // Each object of the top object's list starts its own line.
            bool expandChild = indent == 0 && k == "objects" && value.is_array();
            WriteValue(out, value, k, indent + 2, ++i < v.size(), expandChild);
        }
    } else {
        for (auto& value : v) WriteValue(out, value, "", indent + 2, ++i < v.size(), false);
    }
    out += std::string(indent, ' ') + (v.is_object() ? "}" : "]") + tail;
}

std::string JsonLayout::Write(const ojson& document) {
    std::string out;
    WriteValue(out, document, "", 0, false, true);
    return out;
}

}  // namespace scenefmt
