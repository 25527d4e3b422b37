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

class PuppetReader {
public:
    PuppetReader(const nlohmann::json& document, std::string_view fileName)
        : reader_(document, std::string(fileName)) {
        data_.name = std::filesystem::path(fileName).stem().string();
    }

    PuppetLoadResult Read() {
        const ContentNode root = reader_.Root();
        ReadBones(root["bones"]);
        ReadParts(root["parts"]);
        ReadSkins(root["skins"]);
        data_.mix = NonNegative(root["mix"], root["mix"].Float(0));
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

    static float NonNegative(const ContentNode& node, float value) {
        if (value < 0) node.Fail("must not be negative");
        return std::max(value, 0.0f);
    }

    // "" names no sprite key: the part shows nothing.
    int Intern(const std::string& key) {
        if (key.empty()) return -1;
        const int found = data_.FindSpriteKey(key);
        if (found >= 0) return found;
        data_.spriteKeys.push_back(key);
        return static_cast<int>(data_.spriteKeys.size()) - 1;
    }

    void ReadBones(const ContentNode& bones) {
        for (const ContentNode& node : bones.Elements()) {
            PuppetBone bone;
            bone.name = node["name"].String();
            if (IndexByName(data_.bones, bone.name))
                node["name"].Fail("another bone has this name");
            const std::string parent = node["parent"].String("");
            if (!parent.empty()) {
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

    void ReadParts(const ContentNode& parts) {
        for (const ContentNode& node : parts.Elements()) {
            PuppetPart part;
            part.name = node["name"].String();
            if (IndexByName(data_.parts, part.name))
                node["name"].Fail("another part has this name");
            part.bone = BoneIndex(node["bone"]);
            part.sprite = Intern(node["sprite"].String(part.name));
            part.alpha = node["alpha"].Float(1);
            data_.parts.push_back(std::move(part));
        }
    }

    void ReadSkins(const ContentNode& skins) {
        for (const auto& [skin, entries] : skins.Members()) {
            auto& map = data_.skins[skin];
            for (const auto& [key, sprite] : entries.Members()) {
                const int index = Intern(key);
                if (index < 0) {
                    entries.Fail("a sprite key is empty");
                    continue;
                }
                map[index] = sprite.String();
            }
        }
    }

    int BoneIndex(const ContentNode& node) {
        const std::string name = node.String();
        const auto index = IndexByName(data_.bones, name);
        if (!index && !node.IsMissing()) node.Fail(fmt::format("'{}' is not a bone", name));
        return index.value_or(0);
    }

    static KeyCurve Curve(const ContentNode& node) {
        const std::string curve = node.String("linear");
        if (curve == "linear") return KeyCurve::Linear;
        if (curve == "stepped") return KeyCurve::Stepped;
        if (curve == "smooth") return KeyCurve::Smooth;
        node.Fail(fmt::format("'{}' is not linear, stepped or smooth", curve));
        return KeyCurve::Linear;
    }

    // Reads the keys of a timeline with `readKey(node, time)`, checking their times.
    template <class Key, class ReadKey>
    std::vector<Key> ReadKeys(const ContentNode& timeline, ReadKey readKey) {
        std::vector<Key> keys;
        if (timeline.IsMissing()) return keys;
        for (const ContentNode& node : timeline.Elements()) {
            const float time = NonNegative(node["time"], node["time"].Float());
            if (!keys.empty() && time < keys.back().time)
                node["time"].Fail("comes before the key above");
            keys.push_back(readKey(node, time));
            latest_ = std::max(latest_, time);
        }
        return keys;
    }

    std::vector<FloatKey> FloatKeys(const ContentNode& timeline) {
        return ReadKeys<FloatKey>(timeline, [](const ContentNode& n, float t) {
            return FloatKey{t, n["value"].Float(), Curve(n["curve"])};
        });
    }

    std::vector<VectorKey> VectorKeys(const ContentNode& timeline, float fallback) {
        return ReadKeys<VectorKey>(timeline, [fallback](const ContentNode& n, float t) {
            return VectorKey{
                t, {n["x"].Float(fallback), n["y"].Float(fallback)}, Curve(n["curve"])};
        });
    }

    void ReadClip(const std::string& name, const ContentNode& node) {
        PuppetClip clip;
        clip.name = name;
        latest_ = 0;
        if (!node["bones"].IsMissing()) {
            for (const auto& [boneName, timelines] : node["bones"].Members()) {
                const auto bone = IndexByName(data_.bones, boneName);
                if (!bone) {
                    node["bones"].Fail(fmt::format("'{}' is not a bone", boneName));
                    continue;
                }
                clip.bones.push_back({*bone, VectorKeys(timelines["translate"], 0),
                                      FloatKeys(timelines["rotate"]),
                                      VectorKeys(timelines["scale"], 1)});
            }
        }
        if (!node["parts"].IsMissing()) {
            for (const auto& [partName, timelines] : node["parts"].Members()) {
                const auto part = IndexByName(data_.parts, partName);
                if (!part) {
                    node["parts"].Fail(fmt::format("'{}' is not a part", partName));
                    continue;
                }
                auto sprites =
                    ReadKeys<SpriteKey>(timelines["sprite"], [this](const ContentNode& n, float t) {
                        return SpriteKey{t, Intern(n["sprite"].String())};
                    });
                clip.parts.push_back({*part, FloatKeys(timelines["alpha"]), std::move(sprites)});
            }
        }
        const ContentNode duration = node["duration"];
        clip.duration = duration.IsMissing() ? latest_ : NonNegative(duration, duration.Float());
        data_.clips.push_back(std::move(clip));
    }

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
    return ParsePuppet(json.value, resourcePath);
}

}  // namespace Engine
