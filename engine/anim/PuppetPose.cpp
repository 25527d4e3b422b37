/*
 * Computes poses: a clip's keys are sampled at a time and written over an existing pose, and two
 * poses are mixed by weight. Indices and sizes are used without a check, so poses and clips that
 * meet here must belong to the same puppet.
 */
#include "engine/anim/PuppetPose.h"

#include <algorithm>

namespace Engine {

namespace {

// `keys` must not be empty. The search finds the first key later than `time`, so a key exactly at
// `time` already counts. With keys [0, 0] and [0.15, 3], time 0.05 gives t = 1/3 and the value 1.
float Sample(const Channel& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const ChannelKey& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    const ChannelKey& from = *(after - 1);
    if (after == keys.end()) return from.value;
    const float span = after->time - from.time;
    const float t = span > 0 ? (time - from.time) / span : 1.0f;
    return from.value + (after->value - from.value) * t;
}

void SampleInto(const Channel& keys, float time, float& value) {
    if (!keys.empty()) value = Sample(keys, time);
}

int SampleAttachment(const std::vector<AttachmentKey>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const AttachmentKey& k) { return t < k.time; });
    return after == keys.begin() ? keys.front().attachment : (after - 1)->attachment;
}

}  // namespace

PuppetPose PuppetPose::Setup(const PuppetData& data) {
    PuppetPose pose;
    pose.bones.resize(data.bones.size());
    pose.slots.reserve(data.slots.size());
    // Alpha starts at 1 because it is a factor, while the attachment is the slot's own index and
    // not a change to it.
    for (const PuppetSlot& slot : data.slots) pose.slots.push_back({1, slot.attachment});
    return pose;
}

void ApplyClip(const PuppetClip& clip, float time, PuppetPose& pose) {
    for (const BoneChannels& channels : clip.bones) {
        BonePose& bone = pose.bones[static_cast<size_t>(channels.bone)];
        SampleInto(channels.x, time, bone.translate.x);
        SampleInto(channels.y, time, bone.translate.y);
        SampleInto(channels.rotation, time, bone.rotate);
        SampleInto(channels.scaleX, time, bone.scale.x);
        SampleInto(channels.scaleY, time, bone.scale.y);
    }
    for (const SlotChannels& channels : clip.slots) {
        SlotPose& slot = pose.slots[static_cast<size_t>(channels.slot)];
        SampleInto(channels.alpha, time, slot.alpha);
        // Without keys the attachment set by the setup pose or a lower track stays.
        if (!channels.attachment.empty())
            slot.attachment = SampleAttachment(channels.attachment, time);
    }
}

void BlendPoses(const PuppetPose& from, const PuppetPose& to, float weight, PuppetPose& out) {
    out.bones.resize(to.bones.size());
    out.slots.resize(to.slots.size());
    for (size_t i = 0; i < to.bones.size(); ++i) {
        const BonePose& a = from.bones[i];
        const BonePose& b = to.bones[i];
        out.bones[i].translate = a.translate + (b.translate - a.translate) * weight;
        // From 170 to -170 degrees the difference of -340 becomes 20, so halfway is 180 and not 0.
        out.bones[i].rotate = a.rotate + NormalizeAngle180(b.rotate - a.rotate) * weight;
        out.bones[i].scale = a.scale + (b.scale - a.scale) * weight;
    }
    for (size_t i = 0; i < to.slots.size(); ++i) {
        out.slots[i].alpha =
            from.slots[i].alpha + (to.slots[i].alpha - from.slots[i].alpha) * weight;
        out.slots[i].attachment =
            weight >= 0.5f ? to.slots[i].attachment : from.slots[i].attachment;
    }
}

}  // namespace Engine
