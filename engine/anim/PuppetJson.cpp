/*
 * Turns a puppet's JSON into PuppetData, replacing the names by which its parts refer to each
 * other with list indices. Bones are read before slots, and both before clips, because a name is
 * looked up in the lists filled so far. Attachment names are gathered in one shared list as slots,
 * skins and clips mention them. A mistake is recorded and reading goes on with a fallback value,
 * so one run can report several; if anything was recorded, the data is dropped at the end.
 */
#include "engine/anim/PuppetJson.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ContentReader.h"
#include "engine/core/Resources.h"

namespace Engine {

namespace {

using nlohmann::json;

// The raw value at a path of object keys, or null when it is not there.
const json* RawAt(const json& root, std::initializer_list<std::string_view> keys) {
    // Goes down one key at a time. The result points into `root`, so it is valid only as long as
    // the document is.
    const json* value = &root;
    for (std::string_view key : keys) {
        if (!value->is_object()) return nullptr;
        const auto it = value->find(key);
        if (it == value->end()) return nullptr;
        value = &*it;
    }
    return value;
}

// Good for one `Read`, which moves `data_` out on success. The document is held by reference and
// must outlive the reader.
class PuppetReader {
public:
    PuppetReader(const json& document, std::string_view fileName)
        : document_(document), reader_(document, std::string(fileName)) {
        // Set before reading because `Read` passes it on as the fallback name:
        // "Art/puppets/mascot.json" gives "mascot".
        data_.name = std::filesystem::path(fileName).stem().string();
    }

    PuppetLoadResult Read() {
        const ContentNode root = reader_.Root();
        data_.name = root["name"].String(data_.name);
        ReadBones(root["bones"]);
        ReadSlots(root["slots"]);
        ReadSkins(root["skins"]);
        // A puppet without clips is accepted, so a missing node is passed over instead of being
        // asked for its members.
        if (!root["clips"].IsMissing()) {
            for (const auto& [name, clip] : root["clips"].Members()) ReadClip(name, clip);
        }
        if (!reader_.Ok()) return {nullptr, reader_.ErrorText()};
        return {std::make_shared<const PuppetData>(std::move(data_)), {}};
    }

private:
    template <class T>
    static std::optional<int> IndexByName(const std::vector<T>& list, std::string_view name) {
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const T& t) { return t.name == name; });
        if (it == list.end()) return std::nullopt;
        return static_cast<int>(it - list.begin());
    }

    // Gives an attachment name its index, adding the name on first use. The list only grows at its
    // end, so indices handed out earlier stay valid.
    int Intern(const std::string& attachment) {
        const int found = data_.FindAttachment(attachment);
        if (found >= 0) return found;
        data_.attachments.push_back(attachment);
        return static_cast<int>(data_.attachments.size()) - 1;
    }

    void ReadBones(const ContentNode& bones) {
        for (const ContentNode& node : bones.Elements()) {
            PuppetBone bone;
            bone.name = node["name"].String();
            // The new bone is not in the list yet, so a match is an earlier bone and not itself.
            if (IndexByName(data_.bones, bone.name))
                node["name"].Fail("another bone has this name");
            const std::string parent = node["parent"].String("");
            if (!parent.empty()) {
                // Only bones already read are searched, so a parent's index is smaller than its
                // child's and the tree can have no cycle. A bone that names itself or a later one
                // is an error.
                const auto index = IndexByName(data_.bones, parent);
                if (!index)
                    node["parent"].Fail(fmt::format("'{}' is not a bone listed before", parent));
                bone.parent = index.value_or(-1);
            }
            bone.position = {node["x"].Float(0), node["y"].Float(0)};
            bone.rotation = node["rotation"].Float(0);
            bone.scale = {node["scaleX"].Float(1), node["scaleY"].Float(1)};
            data_.bones.push_back(std::move(bone));
        }
        if (data_.bones.empty() && !bones.IsMissing()) bones.Fail("the puppet has no bone");
    }

    void ReadSlots(const ContentNode& slots) {
        for (const ContentNode& node : slots.Elements()) {
            PuppetSlot slot;
            slot.name = node["name"].String();
            if (IndexByName(data_.slots, slot.name))
                node["name"].Fail("another slot has this name");
            slot.bone = BoneIndex(node["bone"]);
            slot.attachment = Intern(node["attachment"].String());
            if (!node["offset"].IsMissing()) {
                const std::vector<ContentNode> xy = node["offset"].Elements();
                // The count is checked before indexing; on a wrong one the offset stays 0, 0.
                if (xy.size() == 2) {
                    slot.offset = {xy[0].Float(), xy[1].Float()};
                } else {
                    node["offset"].Fail("is not [x, y]");
                }
            }
            slot.alpha = node["alpha"].Float(1);
            data_.slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const ContentNode& skins) {
        for (const auto& [skin, entries] : skins.Members()) {
            // Creates the skin even when it lists no sprites, so HasSkin finds it and SpriteName
            // gives an empty name for its attachments.
            auto& map = data_.skins[skin];
            for (const auto& [attachment, sprite] : entries.Members()) {
                map[Intern(attachment)] = sprite.String();
            }
        }
    }

    // An unknown name is reported and gives bone 0, a value that only lets reading go on.
    int BoneIndex(const ContentNode& node) {
        const std::string name = node.String();
        const auto index = IndexByName(data_.bones, name);
        if (!index && !node.IsMissing()) node.Fail(fmt::format("'{}' is not a bone", name));
        return index.value_or(0);
    }

    // Reads the [time, value] keys of a channel with `readValue(valueNode, index)`.
    template <class Key, class ReadValue>
    std::vector<Key> ReadKeys(const ContentNode& channel, ReadValue readValue) {
        std::vector<Key> keys;
        if (channel.IsMissing()) return keys;
        const std::vector<ContentNode> elements = channel.Elements();
        // `i` counts the array's elements, not the keys kept, so it still matches the document
        // after a malformed key is skipped.
        for (size_t i = 0; i < elements.size(); ++i) {
            const ContentNode& key = elements[i];
            if (key.Elements().size() != 2) {
                key.Fail("is not [time, value]");
                continue;
            }
            const float time = key.At(0).Float();
            if (time < 0) key.At(0).Fail("must not be negative");
            // Sampling does a binary search, so times must not go back. Equal times are allowed
            // and make a jump: with [1, 0] and [1, 5] the value is 0 before time 1 and 5 from then
            // on.
            if (!keys.empty() && time < keys.back().time)
                key.At(0).Fail("comes before the key above");
            keys.push_back({time, readValue(key.At(1), i)});
            // Shared by the channels of a clip: if one ends at 0.2 and another at 0.3, the default
            // duration is 0.3.
            latest_ = std::max(latest_, time);
        }
        return keys;
    }

    Channel Numbers(const ContentNode& channel) {
        return ReadKeys<ChannelKey>(channel,
                                    [](const ContentNode& v, size_t) { return v.Float(); });
    }

    void ReadClip(const std::string& name, const ContentNode& node) {
        PuppetClip clip;
        clip.name = name;
        // Without this reset a clip could inherit a later key time, and so a longer default
        // duration, from the clip read before it.
        latest_ = 0;
        if (!node["bones"].IsMissing()) {
            for (const auto& [boneName, channels] : node["bones"].Members()) {
                const auto bone = IndexByName(data_.bones, boneName);
                if (!bone) {
                    node["bones"].Fail(fmt::format("'{}' is not a bone", boneName));
                    continue;
                }
                // The values are positional and must stay in the order in which BoneChannels
                // declares its fields.
                clip.bones.push_back({*bone, Numbers(channels["x"]), Numbers(channels["y"]),
                                      Numbers(channels["rotation"]), Numbers(channels["scaleX"]),
                                      Numbers(channels["scaleY"])});
            }
        }
        if (!node["slots"].IsMissing()) {
            for (const auto& [slotName, channels] : node["slots"].Members()) {
                const auto slot = IndexByName(data_.slots, slotName);
                if (!slot) {
                    node["slots"].Fail(fmt::format("'{}' is not a slot", slotName));
                    continue;
                }
                // The test for null looks at the document's own value, so the same path is walked
                // again in the raw JSON. ReadKeys asks for a value only after finding two elements
                // in the key, which is why `[i][1]` can be indexed.
                const json* raw =
                    RawAt(document_, {"clips", name, "slots", slotName, "attachment"});
                auto attachments = ReadKeys<AttachmentKey>(
                    channels["attachment"], [&](const ContentNode& v, size_t i) {
                        // null hides the slot.
                        if (raw && raw->is_array() && (*raw)[i][1].is_null()) return -1;
                        return Intern(v.String());
                    });
                clip.slots.push_back({*slot, Numbers(channels["alpha"]), std::move(attachments)});
            }
        }
        // Must come after the channels, which set `latest_`. A given duration wins over it: a
        // shorter one keeps playback from reaching the later keys, a longer one holds the last
        // values to the end.
        const ContentNode duration = node["duration"];
        clip.duration = duration.IsMissing() ? latest_ : duration.Float();
        if (clip.duration < 0) duration.Fail("must not be negative");
        data_.clips.push_back(std::move(clip));
    }

    const json& document_;
    ContentReader reader_;
    PuppetData data_;
    float latest_ = 0;  // the latest key time of the clip being read
};

}  // namespace

PuppetLoadResult ParsePuppet(const nlohmann::json& document, std::string_view fileName) {
    return PuppetReader(document, fileName).Read();
}

PuppetLoadResult LoadPuppet(std::string_view resourcePath) {
    const JsonResult json = Resources::LoadJson(resourcePath);
    if (!json.Ok()) return {nullptr, json.error};
    // The path serves as the file name in messages and as the source of the fallback name. The
    // result owns its data, so `json` may go when this returns.
    return ParsePuppet(json.value, resourcePath);
}

}  // namespace Engine
