/*
 * Collects visited fields in root_, with stack_ pointing at the node being filled. Values are
 * assigned to the top node, so each value call must come between the Begin and End calls of its
 * field or element.
 */
#pragma once
// Writes component fields to JSON: the debug dump, and the first half of a clone (references and
// assets are then written as the address of their target).
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace eng {

class JsonFieldWriter final : public FieldVisitor {
  public:
    // stack_ points into this object's own root_, so a writer must not be copied or moved once
    // built.
    explicit JsonFieldWriter(bool addresses) : addresses_(addresses) { stack_.push_back(&root_); }
    // The tree belongs to the writer, which must outlive a JsonFieldReader that reads from it.
    nlohmann::ordered_json& Result() { return root_; }

    bool BeginField(std::string_view name) override;
    void EndField() override { stack_.pop_back(); }
    bool BeginRecord() override;
    void EndRecord() override {}
    bool BeginList(size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override { stack_.pop_back(); }
    void EndList() override {}
    void Value(bool& v) override { Cur() = v; }
    void Value(int& v) override { Cur() = v; }
    void Value(int64_t& v) override { Cur() = v; }
    // Stored as a double, which holds each float exactly, so reading it back gives the same
    // number.
    void Value(float& v) override { Cur() = v; }
    void Value(double& v) override { Cur() = v; }
    void Value(std::string& v) override { Cur() = v; }
    void Value(Vec2& v) override { Cur() = {v.x, v.y}; }
    void Value(Vec3& v) override { Cur() = {v.x, v.y, v.z}; }
    void Value(Color& v) override { Cur() = {v.r, v.g, v.b, v.a}; }
    void Enum(int& v, std::span<const std::string_view> names) override;
    void Reference(ReferenceSlot& slot) override;
    void Asset(const Sprite*& sprite) override;
    void Asset(const AudioClip*& clip) override;

  private:
    nlohmann::ordered_json& Cur() { return *stack_.back(); }
    // Starts as an object, so a component without fields gives {} and not null.
    nlohmann::ordered_json root_ = nlohmann::ordered_json::object();
    std::vector<nlohmann::ordered_json*> stack_;
    bool addresses_;
};

}  // namespace eng
