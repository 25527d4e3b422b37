#include "engine/anim/PuppetPose.h"

#include <algorithm>

namespace Engine {

namespace {

float Eased(KeyCurve curve, float t) {
    switch (curve) {
        case KeyCurve::Linear:
            return t;
        case KeyCurve::Stepped:
            return 0;
        case KeyCurve::Smooth:
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

// The keys on either side of `time` and how far from one to the other it lies
// (eased); before the first key and after the last both sides are that key.
template <class Key>
struct Between {
    const Key* from;
    const Key* to;
    float t;
};

template <class Key>
Between<Key> Locate(const std::vector<Key>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& k) { return t < k.time; });
    if (after == keys.begin()) return {&keys.front(), &keys.front(), 0};
    const Key* from = &*(after - 1);
    if (after == keys.end()) return {from, from, 0};
    const float span = after->time - from->time;
    return {from, &*after, Eased(from->curve, span > 0 ? (time - from->time) / span : 1.0f)};
}

template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
    const Between<Key> b = Locate(keys, time);
    return b.from->value + (b.to->value - b.from->value) * b.t;
}

int SampleSprite(const std::vector<SpriteKey>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const SpriteKey& k) { return t < k.time; });
    return after == keys.begin() ? keys.front().sprite : (after - 1)->sprite;
}

}  // namespace

PuppetPose PuppetPose::Rest(const PuppetData& data) {
    PuppetPose pose;
    pose.bones.resize(data.bones.size());
    pose.parts.reserve(data.parts.size());
    for (const PuppetPart& part : data.parts) pose.parts.push_back({part.alpha, part.sprite});
    return pose;
}

void ApplyClip(const PuppetClip& clip, float time, PuppetPose& pose) {
    for (const BoneTimelines& timelines : clip.bones) {
        BonePose& bone = pose.bones[static_cast<size_t>(timelines.bone)];
        if (!timelines.translate.empty()) bone.translate = Sample(timelines.translate, time);
        if (!timelines.rotate.empty()) bone.rotate = Sample(timelines.rotate, time);
        if (!timelines.scale.empty()) bone.scale = Sample(timelines.scale, time);
    }
    for (const PartTimelines& timelines : clip.parts) {
        PartPose& part = pose.parts[static_cast<size_t>(timelines.part)];
        if (!timelines.alpha.empty()) part.alpha = Sample(timelines.alpha, time);
        if (!timelines.sprite.empty()) part.sprite = SampleSprite(timelines.sprite, time);
    }
}

void BlendPoses(const PuppetPose& from, const PuppetPose& to, float weight, PuppetPose& out) {
    out.bones.resize(to.bones.size());
    out.parts.resize(to.parts.size());
    for (size_t i = 0; i < to.bones.size(); ++i) {
        const BonePose& a = from.bones[i];
        const BonePose& b = to.bones[i];
        out.bones[i].translate = a.translate + (b.translate - a.translate) * weight;
        out.bones[i].rotate = a.rotate + NormalizeAngle180(b.rotate - a.rotate) * weight;
        out.bones[i].scale = a.scale + (b.scale - a.scale) * weight;
    }
    for (size_t i = 0; i < to.parts.size(); ++i) {
        out.parts[i].alpha =
            from.parts[i].alpha + (to.parts[i].alpha - from.parts[i].alpha) * weight;
        out.parts[i].sprite = weight >= 0.5f ? to.parts[i].sprite : from.parts[i].sprite;
    }
}

}  // namespace Engine
