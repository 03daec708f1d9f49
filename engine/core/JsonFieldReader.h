#pragma once
// Reads component fields from JSON through the components' Fields descriptions. Strict: a value
// of the wrong type, an unknown field or an unresolved reference throws SceneError naming the
// source and the JSON path. A clone's second half reads what JsonFieldWriter wrote with
// addresses; only then are asset addresses taken, since a file must never name memory.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace eng {

class JsonFieldReader final : public FieldVisitor {
  public:
    using Resolver =
        std::function<Object*(const nlohmann::ordered_json& refValue, std::string& error)>;

    enum class Input {
        File,   // a scene or prefab file: strict, assets by name
        Clone,  // a writer's copy of a live component: fields it lacks are skipped, addresses taken
    };

    // `node` must outlive the reader. `resolve` turns a reference value into an object.
    JsonFieldReader(const nlohmann::ordered_json& node, std::string source, std::string path,
                    Resolver resolve, Input input = Input::File);

    bool BeginField(std::string_view name) override;
    void EndField() override;
    bool BeginRecord() override;
    void EndRecord() override;
    bool BeginList(size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndList() override;
    void Value(bool& v) override;
    void Value(int& v) override;
    void Value(int64_t& v) override;
    void Value(float& v) override;
    void Value(double& v) override;
    void Value(std::string& v) override;
    void Value(Vec2& v) override;
    void Value(Vec3& v) override;
    void Value(Color& v) override;
    void Enum(int& v, std::span<const std::string_view> names) override;
    void Reference(ReferenceSlot& slot) override;
    void Asset(const Sprite*& sprite) override;
    void Asset(const AudioClip*& clip) override;
    bool SetsValues() const override { return true; }
    // A list written as an object of element numbers ({"2": {...}}) changes those elements only.
    bool ChangesElements() const override { return !lists_.empty() && lists_.back(); }
    bool ElementChanged(size_t index) const override;

    [[noreturn]] void Fail(const std::string& what) const;

  private:
    const nlohmann::ordered_json& Cur() const { return *stack_.back(); }
    std::string Path() const;
    std::vector<const nlohmann::ordered_json*> stack_;
    std::vector<std::string> path_;
    std::vector<std::set<std::string>> seen_;  // keys consumed per open record
    std::vector<bool> lists_;                  // per open list: changed element by element
    std::string source_;
    Resolver resolve_;
    Input input_;
};

}  // namespace eng
