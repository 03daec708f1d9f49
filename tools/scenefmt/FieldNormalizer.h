#pragma once
// Puts one component's field values into the form scene files keep, by walking the component's
// own Fields description beside the JSON: keys in the order the component names them, colours
// as "#rrggbb" ("#rrggbbaa" when not opaque), enum values by name, whole numbers in number
// fields as integers. Values of other kinds are copied as they are (the loader judges them); a
// key the component does not know is an error, since the loader would refuse it too.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace scenefmt {

class FieldNormalizer final : public eng::FieldVisitor {
  public:
    // `fields` must outlive the normalizer; errors name `source` and `path`.
    FieldNormalizer(const nlohmann::ordered_json& fields, std::string source, std::string path);

    // The normalized copy of `fields` through `component`'s description.
    static nlohmann::ordered_json Normalize(eng::Component& component,
                                            const nlohmann::ordered_json& fields,
                                            const std::string& source, const std::string& path);
    // A number as files keep it: integral values without a fraction.
    static nlohmann::ordered_json Number(const nlohmann::ordered_json& v);

    nlohmann::ordered_json& Result() { return result_; }

    bool BeginField(std::string_view name) override;
    void EndField() override;
    bool BeginRecord() override;
    void EndRecord() override;
    bool BeginList(size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndList() override { lists_.pop_back(); }
    bool ChangesElements() const override { return !lists_.empty() && lists_.back(); }
    bool ElementChanged(size_t index) const override;
    void Value(bool&) override { Copy(); }
    void Value(int&) override { Copy(); }
    void Value(int64_t&) override { Copy(); }
    void Value(float&) override { Out() = Number(In()); }
    void Value(double&) override { Out() = Number(In()); }
    void Value(std::string&) override { Copy(); }
    void Value(eng::Vec2&) override { Numbers(); }
    void Value(eng::Vec3&) override { Numbers(); }
    void Value(eng::Color&) override;
    void Enum(int& v, std::span<const std::string_view> names) override;
    void Reference(eng::ReferenceSlot&) override { Copy(); }
    void Asset(const eng::Sprite*&) override { Copy(); }
    void Asset(const eng::AudioClip*&) override { Copy(); }

  private:
    struct Frame {
        const nlohmann::ordered_json* in;
        nlohmann::ordered_json* out;
        std::string path;
    };
    const nlohmann::ordered_json& In() const { return *frames_.back().in; }
    nlohmann::ordered_json& Out() { return *frames_.back().out; }
    void Copy() { Out() = In(); }
    void Numbers();
    [[noreturn]] void Fail(const std::string& what) const;

    nlohmann::ordered_json result_;
    std::vector<Frame> frames_;
    std::vector<std::set<std::string>> seen_;  // keys visited per open record
    std::vector<bool> lists_;                  // per open list: changed element by element
    std::string source_;
};

}  // namespace scenefmt
