/*
 * Shows a puppet by mirroring its bones and slots as child game objects and writing a pose into
 * them. Initialize builds those objects when the data has changed, takes the setup pose and looks
 * up the skin's sprites; before that, the setters just store their values. LateUpdate passes
 * scaled time to Advance, which layers the tracks over the setup pose in index order, shows the
 * result and then reports finished clips. The lists of bones, slots and sprites run parallel to
 * the arrays in the data, so one index serves both.
 */
#include "engine/anim/PuppetAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void PuppetAnimation::SetData(std::shared_ptr<const PuppetData> data) {
    data_ = std::move(data);
    needsBuild_ = true;
    // The chosen skin survives a change of puppet if the new one has it too.
    if (data_ && !data_->HasSkin(skin_)) skin_ = data_->InitialSkin();
    if (initialized_) {
        // With null data Initialize returns early, and this flag then stays false, so Advance
        // leaves the old objects alone.
        initialized_ = false;
        Initialize(true);
    }
}

void PuppetAnimation::SetSpriteSource(SpriteSource source) {
    spriteSource_ = std::move(source);
    if (!initialized_) return;
    ResolveSprites();
    ShowPose();
}

void PuppetAnimation::SetSkin(std::string_view skin) {
    // Without data the name is taken unchecked; SetData replaces it later if the puppet lacks it.
    if (data_ && !data_->HasSkin(skin)) {
        Log::Warning("Puppet '{}': no skin '{}'", data_->name, skin);
        return;
    }
    skin_ = skin;
    if (!initialized_) return;
    ResolveSprites();
    ShowPose();
}

void PuppetAnimation::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    if (!data_) {
        Log::Warning("PuppetAnimation on '{}': no puppet to show", gameObject().Name());
        return;
    }
    if (needsBuild_) Build();
    // Tracks refer to clips inside the puppet data, so none may carry over from a previous puppet.
    for (PuppetTrack& track : tracks_) track.Clear(0);
    setup_ = PuppetPose::Setup(*data_);
    pose_ = setup_;
    initialized_ = true;
    // Must come before ShowPose, which indexes the sprite list by attachment.
    ResolveSprites();
    ShowPose();
}

bool PuppetAnimation::EnsureInitialized() {
    Initialize(false);
    return initialized_;
}

void PuppetAnimation::Build() {
    for (const Ref<Transform>& bone : bones_) {
        // Roots only: their children go with them. Hidden now, gone at the frame's end.
        if (bone && (!bone->Parent() || bone->Parent() == &transform())) {
            bone->gameObject().SetActive(false);
            Destroy(&bone->gameObject());
        }
    }
    bones_.clear();
    slots_.clear();
    // Slot renderers use the orders 0, 1, 2 and so on; the group keeps these local to the puppet.
    if (!GetComponent<SortingGroup>()) gameObject().AddComponent<SortingGroup>();
    const int layer = gameObject().Layer();
    for (const PuppetBone& bone : data_->bones) {
        // Parents must come before their children in the data, since this reads a bone created
        // earlier in the loop. A negative index hangs the bone on this object.
        Transform* parent =
            bone.parent >= 0 ? bones_[static_cast<size_t>(bone.parent)].Get() : &transform();
        GameObject* go = GameObject::Create(bone.name, parent);
        go->SetLayer(layer);
        bones_.emplace_back(&go->transform());
    }
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const PuppetSlot& slot = data_->slots[i];
        GameObject* go =
            GameObject::Create(slot.name, bones_[static_cast<size_t>(slot.bone)].Get());
        go->SetLayer(layer);
        go->transform().SetLocalPosition({slot.offset.x, slot.offset.y, 0});
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSortingOrder(static_cast<int>(i));
        slots_.emplace_back(renderer);
    }
    needsBuild_ = false;
}

void PuppetAnimation::ResolveSprites() {
    sprites_.assign(data_->attachments.size(), nullptr);
    for (size_t a = 0; a < sprites_.size(); ++a) {
        const std::string name = data_->SpriteName(skin_, static_cast<int>(a));
        // An empty name leaves the sprite null without a warning; a name that yields no sprite is
        // logged.
        if (name.empty()) continue;
        if (spriteSource_) sprites_[a] = spriteSource_(name);
        if (!sprites_[a]) Log::Warning("Puppet '{}': no sprite '{}'", data_->name, name);
    }
}

void PuppetAnimation::ShowPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* t = bones_[i].Get();
        if (!t) continue;
        const PuppetBone& rest = data_->bones[i];
        const BonePose& pose = pose_.bones[i];
        // Pose values are relative to the rest pose: position and rotation add, scale multiplies.
        // A rest rotation of 30 with a pose of 10 gives 40; a rest scale of 2 with 0.5 gives 1.
        t->SetLocalPosition(
            {rest.position.x + pose.translate.x, rest.position.y + pose.translate.y, 0});
        t->SetLocalEulerAngles({0, 0, rest.rotation + pose.rotate});
        t->SetLocalScale({rest.scale.x * pose.scale.x, rest.scale.y * pose.scale.y, 1});
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        SpriteRenderer* renderer = slots_[i].Get();
        if (!renderer) continue;
        const SlotPose& pose = pose_.slots[i];
        const SpritePtr sprite =
            pose.attachment >= 0 ? sprites_[static_cast<size_t>(pose.attachment)] : nullptr;
        // The three alphas multiply: 0.5, 0.8 and 0.5 give 0.2.
        const float alpha = color_.a * data_->slots[i].alpha * pose.alpha;
        renderer->SetSprite(sprite);
        renderer->SetColor({color_.r, color_.g, color_.b, alpha});
        renderer->SetEnabled(renderersEnabled_ && sprite != nullptr);
    }
}

void PuppetAnimation::SetRenderersEnabled(bool enabled) {
    renderersEnabled_ = enabled;
    if (initialized_) ShowPose();
}

void PuppetAnimation::SetColor(const Color& color) {
    color_ = color;
    if (initialized_) ShowPose();
}

PuppetTrack* PuppetAnimation::TrackAt(int track, std::string_view what) {
    if (track >= 0 && track < kTrackCount) return &tracks_[static_cast<size_t>(track)];
    Log::Warning("Puppet '{}': no track {} for '{}'", data_ ? data_->name : "", track, what);
    return nullptr;
}

const PuppetClip* PuppetAnimation::ClipNamed(std::string_view clip) const {
    const PuppetClip* found = data_ ? data_->FindClip(clip) : nullptr;
    if (!found) Log::Warning("Puppet '{}': no clip '{}'", data_ ? data_->name : "", clip);
    return found;
}

void PuppetAnimation::SetAnimation(int track, std::string_view clip, bool loop) {
    if (!EnsureInitialized()) return;
    PuppetTrack* t = TrackAt(track, clip);
    const PuppetClip* c = ClipNamed(clip);
    // Both lookups have run by now, so a bad track and a bad clip name are each logged, and either
    // one leaves the track unchanged.
    if (t && c) t->Set(c, loop, defaultMix_);
}

void PuppetAnimation::AddAnimation(int track, std::string_view clip, bool loop, float delay) {
    if (!EnsureInitialized()) return;
    PuppetTrack* t = TrackAt(track, clip);
    const PuppetClip* c = ClipNamed(clip);
    if (t && c) t->Add(c, loop, delay, defaultMix_);
}

void PuppetAnimation::ClearTrack(int track, float mixSeconds) {
    if (PuppetTrack* t = TrackAt(track, "clearing")) t->Clear(mixSeconds);
}

void PuppetAnimation::ClearTracks() {
    for (PuppetTrack& track : tracks_) track.Clear(0);
}

std::string_view PuppetAnimation::CurrentAnimation(int track) const {
    if (track < 0 || track >= kTrackCount) return {};
    const PuppetClip* clip = tracks_[static_cast<size_t>(track)].Current();
    return clip ? std::string_view(clip->name) : std::string_view();
}

Transform* PuppetAnimation::Bone(std::string_view name) const {
    // While a build is pending, the objects belong to the previous data and their indices do not
    // match the new names.
    if (!data_ || needsBuild_) return nullptr;
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (data_->bones[i].name == name) return bones_[i].Get();
    }
    return nullptr;
}

SpriteRenderer* PuppetAnimation::Slot(std::string_view name) const {
    if (!data_ || needsBuild_) return nullptr;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (data_->slots[i].name == name) return slots_[i].Get();
    }
    return nullptr;
}

void PuppetAnimation::Advance(float seconds) {
    if (!initialized_) return;
    std::vector<std::pair<int, std::string>> ended;
    // The running result starts from the setup pose, so with all tracks empty the puppet returns
    // to it.
    below_ = setup_;
    for (int t = 0; t < kTrackCount; ++t) {
        PuppetTrack& track = tracks_[static_cast<size_t>(t)];
        completed_.clear();
        track.Advance(seconds, completed_);
        // The name is copied, so it stays valid even if a listener replaces the data that owns the
        // clip.
        for (const PuppetClip* clip : completed_) ended.emplace_back(t, clip->name);
        if (track.IsEmpty()) continue;
        track.Apply(below_, pose_);
        // Each track reads the result so far from below_ and writes into pose_; the swap makes its
        // output the next track's input.
        std::swap(below_, pose_);
    }
    // The last swap left the final result in below_, so this brings it back to pose_ for showing.
    std::swap(below_, pose_);
    ShowPose();
    // Listeners may set new clips; the pose they make shows from the next frame.
    for (const auto& [track, clip] : ended) complete.Raise(track, clip);
}

void PuppetAnimation::LateUpdate() {
    Advance((unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * timeScale_);
}

}  // namespace Engine
