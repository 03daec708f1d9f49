/*
 * Turns named skeleton data into a posed, drawable character. skeleton_ holds the pose and state_
 * holds the track and its time; Apply carries the second into the first, so a change of track
 * shows in the pose once Apply has run. The non-const accessors go through EnsureBuilt, and
 * whichever of them comes first does the building. bounds and AppendDraw are const: they read the
 * pose already there and build nothing.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/DrawItem.h"

namespace eng {

// The visitor sees the editor data, not the built objects. A new skeletonDataName, skin or
// animation name visited after the build leaves skeleton_ and state_ as they are, since
// EnsureBuilt returns early then.
void SkeletonAnimation::Fields(FieldVisitor& v) {
    v.Field("skeletonData", skeletonDataName);
    v.Field("initialSkin", initialSkinName);
    v.Field("animationName", animationName);
    v.Field("loop", loop);
    v.Field("timeScale", timeScale);
    Renderer::Fields(v);
}

// skeleton_ doubles as the "built" flag. A failed lookup is not remembered, only its log message
// is, so a kind added later is picked up by the next call.
bool SkeletonAnimation::EnsureBuilt() {
    if (skeleton_) return true;
    const SkeletonData* data = SkeletonLibrary::Find(skeletonDataName);
    if (!data) {
        if (!missingReported_) {
            missingReported_ = true;
            Debug::LogError("Skeleton data \"" + skeletonDataName + "\" of '" +
                            gameObject().Path() + "' not found");
        }
        return false;
    }
    // Built on first use rather than in Awake: pooled copies are dressed before they first wake.
    skeleton_ = std::make_unique<Skeleton>(*data);
    // Made in the same step as skeleton_, so code that has passed EnsureBuilt can use state_
    // without a null test of its own.
    state_ = std::make_unique<AnimationState>(*data);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    skeleton_->SetSlotsToSetupPose();
    if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
    // Poses the parts at once, so a caller that reads them before the first Update already gets
    // the starting animation's pose.
    state_->Apply(*skeleton_);
    return true;
}

const SkeletonData* SkeletonAnimation::skeletonData() {
    return EnsureBuilt() ? &skeleton_->data() : nullptr;
}
Skeleton* SkeletonAnimation::skeleton() { return EnsureBuilt() ? skeleton_.get() : nullptr; }
AnimationState* SkeletonAnimation::state() { return EnsureBuilt() ? state_.get() : nullptr; }

bool SkeletonAnimation::HasAnimation(std::string_view name) {
    return EnsureBuilt() && skeleton_->data().FindAnimation(name) != nullptr;
}

std::string SkeletonAnimation::AnimationName() {
    // Null for an unknown kind as well as for an empty track 0; callers get an empty name in both
    // cases.
    const AnimationState::TrackEntry* e = EnsureBuilt() ? state_->GetCurrent(0) : nullptr;
    return e ? e->name() : std::string();
}

float SkeletonAnimation::AnimationTime() {
    const AnimationState::TrackEntry* e = EnsureBuilt() ? state_->GetCurrent(0) : nullptr;
    return e ? e->trackTime : 0.0f;
}

bool SkeletonAnimation::AnimationLoops() {
    const AnimationState::TrackEntry* e = EnsureBuilt() ? state_->GetCurrent(0) : nullptr;
    return e && e->loop;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loopIt) {
    // A refused name returns before Apply, so the pose is left alone.
    if (!EnsureBuilt() || !state_->SetAnimation(0, name, loopIt)) return false;
    state_->Apply(*skeleton_);
    return true;
}

void SkeletonAnimation::ApplyState() {
    if (EnsureBuilt()) state_->Apply(*skeleton_);
}

// A scale of exactly 0 counts as facing right.
float SkeletonAnimation::facing() const { return transform().lossyScale().x < 0 ? -1.0f : 1.0f; }

const std::vector<Skeleton::PosedPart>& SkeletonAnimation::parts() {
    // Static, so that the reference returned for an unbuilt character outlives the call.
    static const std::vector<Skeleton::PosedPart> none;
    return EnsureBuilt() ? skeleton_->pose() : none;
}

std::string SkeletonAnimation::skinName() {
    const Skin* s = EnsureBuilt() ? skeleton_->skin() : nullptr;
    return s ? s->name() : std::string();
}

std::vector<std::string> SkeletonAnimation::skinParts() {
    const Skin* s = EnsureBuilt() ? skeleton_->skin() : nullptr;
    return s ? s->addedSkins() : std::vector<std::string>{};
}

void SkeletonAnimation::Update() {
    if (!EnsureBuilt()) return;
    // With timeScale 2, a frame of 0.02 s moves the animation on by 0.04 s.
    state_->Update(Time::deltaTime() * timeScale);
    state_->Apply(*skeleton_);
}

// World box around the parts. Centres use the signed scale and half sizes its absolute value, so
// mirroring moves a part without giving it a negative width. Object at (10, 5), scale (-2, 1), one
// part centred at (3, 1) with size (4, 2): cx = 4, cy = 6, hw = 4, hh = 1, giving {0, 5, 8, 2}.
Rect SkeletonAnimation::bounds() const {
    Vec3 p = transform().position();
    // Nothing posed yet: an empty box at the object's own place.
    if (!skeleton_ || skeleton_->pose().empty()) return {p.x, p.y, 0, 0};
    Vec3 s = transform().lossyScale();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const Skeleton::PosedPart& part : skeleton_->pose()) {
        float cx = p.x + part.centre.x * s.x, cy = p.y + part.centre.y * s.y;
        float hw = part.size.x * std::abs(s.x) / 2, hh = part.size.y * std::abs(s.y) / 2;
        // The first part sets the box outright; growing it from the zeros above would stretch it
        // to the world origin.
        if (first) {
            x0 = cx - hw, x1 = cx + hw, y0 = cy - hh, y1 = cy + hh;
            first = false;
        } else {
            x0 = std::min(x0, cx - hw), x1 = std::max(x1, cx + hw);
            y0 = std::min(y0, cy - hh), y1 = std::max(y1, cy + hh);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SkeletonAnimation::AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const {
    if (!skeleton_) return;
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // Parts go out back to front as ordinary pictures; a mirrored character mirrors each part
    // and the places of the parts alike.
    for (const Skeleton::PosedPart& part : skeleton_->pose()) {
        // A part without a sprite is not drawn, though bounds still counts it.
        if (!part.sprite) continue;
        float w = part.size.x * std::abs(s.x), h = part.size.y * std::abs(s.y);
        float cx = p.x + part.centre.x * s.x, cy = p.y + part.centre.y * s.y;
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.object = &gameObject();
        // The pose gives centres while the rect wants a corner, hence the half sizes taken off.
        item.rect = ToScreen({cx - w / 2, cy - h / 2, w, h}, view);
        item.sprite = part.sprite;
        item.flipX = s.x < 0;
        item.flipY = s.y < 0;
        out.push_back(std::move(item));
    }
}

}  // namespace eng
