#pragma once
// A puppet: the cut-out 2D character our mascots, gift box and loading character are
// made of. Bones form a tree, each with a rest placement relative to its parent; parts
// are pictures hung on bones and drawn in list order, back to front; skins say which
// sprite each part shows; clips are named sets of keyframes.
//
// Authored as JSON (see PuppetJson.h for loading):
//
//   {
//     "bones": [                       // a parent comes before its children
//       {"name": "root"},
//       {"name": "head", "parent": "root", "x": 0, "y": 1.2, "rotation": 0,
//        "scaleX": 1, "scaleY": 1}     // rest placement; all optional
//     ],
//     "parts": [                       // back to front
//       {"name": "body", "bone": "root"},
//       {"name": "eyes", "bone": "head", "sprite": "eyes_open", "alpha": 1}
//     ],
//     "skins": {                       // sprite key -> sprite name, per skin
//       "default": {"shadow": "mascot/shadow"},
//       "red": {"body": "mascot/red/body", "eyes_open": "mascot/red/eyes_open",
//               "eyes_closed": "mascot/red/eyes_closed"}
//     },
//     "mix": 0.1,                      // cross-fade seconds between clips; optional
//     "clips": {
//       "fr_idle": {
//         "duration": 1.2,             // optional: the last key's time
//         "bones": {
//           "head": {
//             "rotate": [{"time": 0, "value": 0}, {"time": 0.6, "value": 5, "curve": "smooth"}],
//             "translate": [{"time": 0, "x": 0, "y": 0.05}],
//             "scale": [{"time": 0, "x": 1, "y": 1}]
//           }
//         },
//         "parts": {
//           "eyes": {
//             "alpha": [{"time": 0, "value": 1}],
//             "sprite": [{"time": 0.1, "sprite": "eyes_closed"}, {"time": 0.2, "sprite":
//             "eyes_open"}]
//           }
//         }
//       }
//     }
//   }
//
// A part shows a sprite key: its "sprite" (its own name when absent) until a clip's
// sprite keys say otherwise; "" shows nothing. The current skin maps the key to a sprite
// name, else the skin "default" does, else the part shows nothing.
//
// Clip values are relative to the rest placement: translate adds to the rest position,
// rotate adds degrees (counter-clockwise), scale multiplies. A key's "curve" ("linear",
// the default; "stepped"; or "smooth", easing in and out) shapes the way to the next
// key. Before its first key a timeline holds the first key's value, after its last key
// the last one's. Times are seconds, in ascending order within a timeline.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class KeyCurve { Linear, Stepped, Smooth };

struct FloatKey {
    float time = 0;
    float value = 0;
    KeyCurve curve = KeyCurve::Linear;
};

struct VectorKey {
    float time = 0;
    Vector2 value{0, 0};
    KeyCurve curve = KeyCurve::Linear;
};

// Which sprite key a part shows from `time` on; -1 shows nothing.
struct SpriteKey {
    float time = 0;
    int sprite = -1;
};

struct BoneTimelines {
    int bone = 0;
    std::vector<VectorKey> translate;
    std::vector<FloatKey> rotate;
    std::vector<VectorKey> scale;
};

struct PartTimelines {
    int part = 0;
    std::vector<FloatKey> alpha;
    std::vector<SpriteKey> sprite;
};

struct PuppetClip {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<PartTimelines> parts;
};

struct PuppetBone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
};

struct PuppetPart {
    std::string name;
    int bone = 0;
    int sprite = -1;  // its sprite key at rest
    float alpha = 1;
};

struct PuppetData {
    static constexpr std::string_view kDefaultSkin = "default";

    std::string name;
    std::vector<PuppetBone> bones;
    std::vector<PuppetPart> parts;
    // Every sprite key that parts, clips and skins use; parts and keys refer to them by index.
    std::vector<std::string> spriteKeys;
    // skin name -> sprite key index -> sprite name
    std::map<std::string, std::map<int, std::string>, std::less<>> skins;
    std::vector<PuppetClip> clips;
    float mix = 0;

    const PuppetClip* FindClip(std::string_view clipName) const;
    int FindSpriteKey(std::string_view key) const;
    bool HasSkin(std::string_view skin) const { return skins.find(skin) != skins.end(); }
    // The sprite name a key shows in a skin (the default skin standing in); empty when none.
    std::string SpriteName(std::string_view skin, int spriteKey) const;
};

}  // namespace Engine
