#pragma once
// Where every bone and part of a puppet stands at one moment, as offsets from the rest
// placement: what the clips of the tracks make, one over the other, before it is put
// on the puppet's objects.
#include <vector>

#include "engine/anim/PuppetData.h"

namespace Engine {

struct BonePose {
    Vector2 translate{0, 0};
    float rotate = 0;
    Vector2 scale{1, 1};
};

struct PartPose {
    float alpha = 1;
    int sprite = -1;  // sprite key, -1: nothing
};

struct PuppetPose {
    std::vector<BonePose> bones;
    std::vector<PartPose> parts;

    // Everything at rest.
    static PuppetPose Rest(const PuppetData& data);
};

// Sets the values `clip` keys, at `time` seconds into it; the rest of `pose` stays.
void ApplyClip(const PuppetClip& clip, float time, PuppetPose& pose);

// from + (to - from) * weight, value by value (rotations the short way round); sprite
// keys switch to `to`'s from weight 0.5 on. All three have the same puppet's shape.
void BlendPoses(const PuppetPose& from, const PuppetPose& to, float weight, PuppetPose& out);

}  // namespace Engine
