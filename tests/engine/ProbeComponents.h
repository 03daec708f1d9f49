#pragma once
// Small components for engine tests: they write what happens to them into one shared journal.
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

namespace probe {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public eng::Behaviour {
  public:
    std::string label = "probe";
    int number = 0;
    float speed = 1;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Probe> buddy;
    std::vector<int> values;
    bool throwInUpdate = false;
    bool noteUpdates = false;
    int updates = 0;

    void Fields(eng::FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("number", number);
        v.Field("speed", speed);
        v.Field("target", target);
        v.Field("buddy", buddy);
        v.Field("values", values);
    }
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (noteUpdates) Note("Update");
        if (throwInUpdate) throw std::runtime_error("boom in " + label);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnMouseDown() override { Note("OnMouseDown"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void Clicked() { Note("Clicked"); }
    void ClickedWith(std::string arg) { Note("Clicked(" + arg + ")"); }
};

// Runs early, to check execution order.
class EarlyProbe : public Probe {
  public:
    int ExecutionOrder() const override { return -100; }
};

// A probe with a record of settings of its own, standing in for a class that replaces its base
// in a level (a tutorial's chef in place of the plain one).
struct Tuning {
    float pitch = 1;
    std::string mode = "soft";
    void Fields(eng::FieldVisitor& v) {
        v.Field("pitch", pitch);
        v.Field("mode", mode);
    }
};

class TunedProbe : public Probe {
  public:
    Tuning tuning;
    void Fields(eng::FieldVisitor& v) override {
        Probe::Fields(v);
        v.Field("tuning", tuning);
    }
};

inline void RegisterProbes() {
    eng::ComponentRegistry::Register<Probe>("Probe");
    eng::ComponentRegistry::Register<EarlyProbe>("EarlyProbe");
    eng::ComponentRegistry::Register<TunedProbe>("TunedProbe");
    eng::ComponentRegistry::RegisterHandler<Probe>("Probe", "Clicked", &Probe::Clicked);
    eng::ComponentRegistry::RegisterHandler<Probe>("Probe", "ClickedWith", &Probe::ClickedWith);
}

}  // namespace probe
