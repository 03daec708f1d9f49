/*
 * Times a frame with a small stack of open stages. Each change of stage reads the clock, adds the
 * time since the last mark to the innermost stage and moves the mark, so no moment is counted
 * twice. These sums gather in pending_ until the frame ends, when they are folded into the latest,
 * total and worst figures and cleared. Code outside the frame driver reaches the record through
 * Active.
 */
#include "engine/core/FrameProfile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"

namespace eng {

namespace {
int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Indexed by the value of FrameStage, so the order must follow the enum; the assertion below
// checks only the count.
constexpr const char* kNames[] = {"time and input",
                                  "main-thread queue, workers",
                                  "interface and collider events",
                                  "pending starts",
                                  "Update",
                                  "delayed calls",
                                  "routines",
                                  "tweens, animation and sound",
                                  "LateUpdate",
                                  "draw list",
                                  "painting",
                                  "destroys",
                                  "scene load",
                                  "saves"};
static_assert(std::size(kNames) == FrameProfile::kStages);

// Set on the thread that runs the profiled frames: a save read on a worker thread is no stage of
// any frame, and must not touch the record the frame thread writes.
thread_local bool t_runsFrames = false;
}  // namespace

// A real change drops open stages and half-gathered times but keeps the finished figures, which
// only Reset clears.
void FrameProfile::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    depth_ = 0;
    pending_.fill(0);
}

void FrameProfile::Reset() {
    depth_ = 0;
    pending_.fill(0);
    stages_.fill({});
    frame_ = {};
    frames_ = 0;
}

// With no stage open the mark moves but nothing is charged. If Update opens at 1000 ns, Saves runs
// inside it from 1400 to 1900 and the frame ends at 2000, Update gets 400 + 100 and Saves 500.
void FrameProfile::Charge(int64_t now) {
    if (depth_ > 0)
        pending_[static_cast<size_t>(open_[static_cast<size_t>(depth_ - 1)])] += now - mark_;
    mark_ = now;
}

void FrameProfile::BeginFrameSlow(FrameStage first) {
    // A stage left open by a frame that did not finish is closed here, without the time between.
    t_runsFrames = true;
    depth_ = 0;
    Push(first);
}

void FrameProfile::Push(FrameStage s) {
    Charge(NowNanos());
    // Deeper than any frame nests: the time stays with the innermost stage that is kept.
    if (depth_ < kDepth) open_[static_cast<size_t>(depth_++)] = s;
}

void FrameProfile::Pop() {
    // A Leave can outlive its Enter when the profile was toggled or a new frame began in between.
    if (depth_ == 0) return;
    Charge(NowNanos());
    --depth_;
}

void FrameProfile::SwitchSlow(FrameStage next) {
    Charge(NowNanos());
    // The stack is empty when profiling was switched on mid-frame; the rest of that frame is then
    // measured from here.
    if (depth_ == 0)
        open_[static_cast<size_t>(depth_++)] = next;
    else
        open_[static_cast<size_t>(depth_ - 1)] = next;
}

void FrameProfile::EndFrameSlow() {
    Charge(NowNanos());
    depth_ = 0;
    double whole = 0;
    for (size_t i = 0; i < kStages; ++i) {
        double us = static_cast<double>(pending_[i]) / 1000.0;
        pending_[i] = 0;
        Figures& f = stages_[i];
        f.lastMicros = us;
        f.totalMicros += us;
        f.worstMicros = std::max(f.worstMicros, us);
        whole += us;
    }
    frame_.lastMicros = whole;
    frame_.totalMicros += whole;
    // The worst whole frame is not the sum of the stage worsts: two frames of 5 + 1 and 1 + 5 give
    // stage worsts of 5 and 5, but 6 here.
    frame_.worstMicros = std::max(frame_.worstMicros, whole);
    ++frames_;
}

// Averages over all measured frames, also those where the stage did not run: 300 us in one frame
// of 100 gives 3.
double FrameProfile::MeanMicros(FrameStage s) const {
    return frames_ ? stage(s).totalMicros / static_cast<double>(frames_) : 0.0;
}

double FrameProfile::MeanFrameMicros() const {
    return frames_ ? frame_.totalMicros / static_cast<double>(frames_) : 0.0;
}

const char* FrameProfile::StageName(FrameStage s) { return kNames[static_cast<size_t>(s)]; }

std::string FrameProfile::Table() const {
    std::string out;
    char line[128];
    std::snprintf(line, sizeof line, "Frame profile over %llu frames\n",
                  static_cast<unsigned long long>(frames_));
    out += line;
    std::snprintf(line, sizeof line, "%-30s %12s %12s\n", "stage", "mean us", "worst us");
    out += line;
    // Dividing by 1 before the first frame prints zeros instead of NaN.
    const double n = frames_ ? static_cast<double>(frames_) : 1.0;
    for (size_t i = 0; i < kStages; ++i) {
        std::snprintf(line, sizeof line, "%-30s %12.3f %12.1f\n", kNames[i],
                      stages_[i].totalMicros / n, stages_[i].worstMicros);
        out += line;
    }
    std::snprintf(line, sizeof line, "%-30s %12.3f %12.1f\n", "whole frame", frame_.totalMicros / n,
                  frame_.worstMicros);
    out += line;
    return out;
}

FrameProfile* FrameProfile::Active() {
    // Tested first, so other threads return before they touch the engine or its profile.
    if (!t_runsFrames) return nullptr;
    Engine* e = Engine::TryCurrent();
    return e && e->profile().enabled() ? &e->profile() : nullptr;
}

}  // namespace eng
