#pragma once
// Plays a puppet (PuppetData) on its object: one child object per bone, in the bones'
// tree, and under each bone one child object per slot (part) with a SpriteRenderer,
// ordered back to front inside a SortingGroup on the puppet's object (so the puppet
// sorts as one picture; set its layer and order there).
//
// Tracks 0 .. kTrackCount - 1 play clips, each higher track over the lower ones;
// a clip set on a busy track cross-fades from the one before over the default mix.
// The skin names each slot's sprite; the sprite source the game gives turns sprite
// names into sprites.
//
//   puppet->SetData(LoadPuppet("Art/puppets/mascot.json").data);
//   puppet->SetSpriteSource([](const std::string& name) { return sprites.Find(name); });
//   puppet->SetSkin("Red");
//   puppet->Initialize(true);
//   puppet->SetAnimation(0, "fr_idle", true);
//   puppet->SetAnimation(1, "blinkyeyes", false);
//
// Time moves on in LateUpdate (game time, or real time when asked), where the pose is
// put on the objects too.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PuppetData.h"
#include "engine/anim/PuppetPose.h"
#include "engine/anim/PuppetTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer;

class PuppetAnimation : public Component {
public:
    static constexpr int kTrackCount = 4;
    static constexpr float kDefaultMix = 0.2f;
    using SpriteSource = std::function<SpritePtr(const std::string& spriteName)>;

    const std::shared_ptr<const PuppetData>& Data() const { return data_; }
    // A new puppet is built (again) at once when this one was initialised.
    void SetData(std::shared_ptr<const PuppetData> data);
    void SetSpriteSource(SpriteSource source);

    // The puppet's initial skin (PuppetData::InitialSkin) until one is set.
    const std::string& SkinName() const { return skin_; }
    // Shown at once, and kept by Initialize. An unknown skin is logged and ignored.
    void SetSkin(std::string_view skin);

    // Builds the puppet's objects if needed and puts it at rest with every track empty.
    // Without `overwrite` a puppet that is initialised already stays as it is.
    void Initialize(bool overwrite);
    bool IsInitialized() const { return initialized_; }

    // Unknown clips and tracks are logged and ignored.
    void SetAnimation(int track, std::string_view clip, bool loop);
    void AddAnimation(int track, std::string_view clip, bool loop, float delay = 0);
    void ClearTrack(int track, float mixSeconds = 0);
    void ClearTracks();
    // The clip a track plays, empty when none.
    std::string_view CurrentAnimation(int track) const;

    // Cross-fade seconds between clips on one track.
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Real time rather than game time (for interfaces shown while the game is paused).
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    // Tints every slot; slots multiply their own alpha in.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);

    // The objects of a bone or slot, or null.
    Transform* Bone(std::string_view name) const;
    SpriteRenderer* Slot(std::string_view name) const;
    // Every slot's renderer, back to front (empty until the puppet is built).
    const std::vector<Ref<SpriteRenderer>>& Slots() const { return slots_; }
    // False: the slots' renderers stay switched off (their sprites and colours still
    // follow the pose) because something else draws them, as PuppetGraphic does on a
    // canvas.
    bool RenderersEnabled() const { return renderersEnabled_; }
    void SetRenderersEnabled(bool enabled);

    // Track and clip, each time a clip reaches its end (every round of a looping one).
    Signal<int, const std::string&> complete;

    // Moves time on by `seconds` and puts the pose on the objects (LateUpdate does this
    // with the frame's time).
    void Advance(float seconds);

protected:
    void Start() override { Initialize(false); }
    void LateUpdate() override;

private:
    bool EnsureInitialized();
    PuppetTrack* TrackAt(int track, std::string_view what);
    const PuppetClip* ClipNamed(std::string_view clip) const;
    void Build();
    void ResolveSprites();
    void ShowPose();

    std::shared_ptr<const PuppetData> data_;
    bool needsBuild_ = true;  // the objects are not those of data_
    SpriteSource spriteSource_;
    std::string skin_;
    bool initialized_ = false;
    float defaultMix_ = kDefaultMix;
    float timeScale_ = 1;
    bool unscaledTime_ = false;
    Color color_ = Color::White();
    bool renderersEnabled_ = true;
    std::array<PuppetTrack, kTrackCount> tracks_;
    PuppetPose setup_;
    PuppetPose pose_;
    PuppetPose below_;
    std::vector<Ref<Transform>> bones_;
    std::vector<Ref<SpriteRenderer>> slots_;
    std::vector<SpritePtr> sprites_;  // per attachment, for the current skin
    std::vector<const PuppetClip*> completed_;
};

}  // namespace Engine
