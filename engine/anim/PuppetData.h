#pragma once
// A puppet: the cut-out 2D character our mascots, gift box and loading character are
// made of, in the format the art documents (assets/art/README.md, "Puppets"). Bones form
// a tree, each with a setup placement relative to its parent; slots are the parts,
// pictures hung on bones and drawn in list order, back to front; skins name the sprite
// each attachment shows; clips are named sets of keyframes.
//
//   {
//    "name": "mascot",
//    "bones": [{"name": "root"},
//              {"name": "head", "parent": "root", "x": 0, "y": 1.0, "rotation": 0,
//               "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "eyes", "bone": "head", "attachment": "eyes-open",
//               "offset": [0, -3.6], "alpha": 1}],
//    "skins": {"Red": {"eyes-open": "character/mascot/red/eyes-open",
//                      "eyes-closed": "character/mascot/red/eyes-closed"}},
//    "clips": {
//     "blinkyeyes": {"duration": 0.3,
//      "bones": {"head": {"rotation": [[0, 0], [0.15, 3], [0.3, 0]]}},
//      "slots": {"eyes": {"attachment": [[0, "eyes-open"], [0.1, "eyes-closed"],
//                                        [0.2, "eyes-open"]]}}}
//    }
//   }
//
// - Bones come parents first; missing setup values are 0, 0, 0, 1, 1. Lengths are world
//   units, angles degrees counter-clockwise, y up.
// - A slot shows the sprite the current skin gives its attachment, with the sprite's
//   pivot at `offset` in its bone's space, at `alpha`.
// - Clip channels: bone `x`, `y`, `rotation` are added to the setup pose, `scaleX`,
//   `scaleY` multiply it; slot `alpha` multiplies the slot's alpha; slot `attachment`
//   steps (null hides the slot). Keys are [time, value], in time order; values between
//   keys are linear, before the first key and after the last they hold. `duration`
//   defaults to the last key's time. A clip leaves alone what it does not key.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ChannelKey {
    float time = 0;
    float value = 0;
};
using Channel = std::vector<ChannelKey>;

// The attachment a slot shows from `time` on; -1 shows nothing.
struct AttachmentKey {
    float time = 0;
    int attachment = -1;
};

struct BoneChannels {
    int bone = 0;
    Channel x, y, rotation, scaleX, scaleY;
};

struct SlotChannels {
    int slot = 0;
    Channel alpha;
    std::vector<AttachmentKey> attachment;
};

struct PuppetClip {
    std::string name;
    float duration = 0;
    std::vector<BoneChannels> bones;
    std::vector<SlotChannels> slots;
};

struct PuppetBone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
};

struct PuppetSlot {
    std::string name;
    int bone = 0;
    int attachment = -1;
    Vector2 offset{0, 0};
    float alpha = 1;
};

struct PuppetData {
    static constexpr std::string_view kDefaultSkin = "default";

    std::string name;
    std::vector<PuppetBone> bones;
    std::vector<PuppetSlot> slots;
    // Every attachment name the slots, clips and skins use; they refer to them by index.
    std::vector<std::string> attachments;
    // skin name -> attachment index -> sprite name
    std::map<std::string, std::map<int, std::string>, std::less<>> skins;
    std::vector<PuppetClip> clips;

    const PuppetClip* FindClip(std::string_view clipName) const;
    int FindAttachment(std::string_view attachment) const;
    bool HasSkin(std::string_view skin) const { return skins.find(skin) != skins.end(); }
    // The skin worn until another is chosen: "default", or else the first by name.
    std::string InitialSkin() const;
    // The sprite name an attachment shows in a skin; empty when the skin has none for it.
    std::string SpriteName(std::string_view skin, int attachment) const;
};

}  // namespace Engine
