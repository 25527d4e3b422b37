#include "engine/anim/PuppetData.h"

#include <algorithm>

namespace Engine {

const PuppetClip* PuppetData::FindClip(std::string_view clipName) const {
    const auto it = std::find_if(clips.begin(), clips.end(),
                                 [&](const PuppetClip& c) { return c.name == clipName; });
    return it == clips.end() ? nullptr : &*it;
}

int PuppetData::FindSpriteKey(std::string_view key) const {
    const auto it = std::find(spriteKeys.begin(), spriteKeys.end(), key);
    return it == spriteKeys.end() ? -1 : static_cast<int>(it - spriteKeys.begin());
}

std::string PuppetData::SpriteName(std::string_view skin, int spriteKey) const {
    if (spriteKey < 0) return {};
    for (const std::string_view lookIn : {skin, kDefaultSkin}) {
        const auto found = skins.find(lookIn);
        if (found == skins.end()) continue;
        const auto entry = found->second.find(spriteKey);
        if (entry != found->second.end()) return entry->second;
    }
    return {};
}

}  // namespace Engine
