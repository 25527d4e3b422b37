#pragma once
// Where every bone and slot of a puppet stands at one moment, as changes to the setup
// pose: what the clips of the tracks make, one over the other, before it is put on the
// puppet's objects.
#include <vector>

#include "engine/anim/PuppetData.h"

namespace Engine {

struct BonePose {
    Vector2 translate{0, 0};  // added to the setup position
    float rotate = 0;         // added to the setup rotation
    Vector2 scale{1, 1};      // multiplies the setup scale
};

struct SlotPose {
    float alpha = 1;  // multiplies the slot's alpha
    int attachment = -1;
};

struct PuppetPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    // The setup pose.
    static PuppetPose Setup(const PuppetData& data);
};

// Sets the values `clip` keys, at `time` seconds into it; the rest of `pose` stays.
void ApplyClip(const PuppetClip& clip, float time, PuppetPose& pose);

// from + (to - from) * weight, value by value (rotations the short way round);
// attachments switch to `to`'s from weight 0.5 on. All three have one puppet's shape.
void BlendPoses(const PuppetPose& from, const PuppetPose& to, float weight, PuppetPose& out);

}  // namespace Engine
