#pragma once
// Writes JSON the way scene files are kept, so that a file has one text and diffs stay small:
// two-space indentation, a value on one line (", " and ": " between items) when that line fits
// in 120 columns, and otherwise one item per line. The top object and its "objects" list are
// always written item by item, so each object of a scene starts a line of its own.
#include <nlohmann/json.hpp>
#include <string>

namespace scenefmt {

class JsonLayout {
  public:
    static constexpr size_t kWidth = 120;
    static std::string Write(const nlohmann::ordered_json& document);
    // The one-line form of a value.
    static std::string Inline(const nlohmann::ordered_json& value);

  private:
    static void WriteValue(std::string& out, const nlohmann::ordered_json& value,
                           const std::string& key, size_t indent, bool comma, bool expand);
};

}  // namespace scenefmt
