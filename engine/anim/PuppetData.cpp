/*
 * Lookups over a loaded puppet by name or index, where a miss comes back as null, -1 or an empty
 * string instead of an error.
 */
#include "engine/anim/PuppetData.h"

#include <algorithm>

namespace Engine {

const PuppetClip* PuppetData::FindClip(std::string_view clipName) const {
    const auto it = std::find_if(clips.begin(), clips.end(),
                                 [&](const PuppetClip& c) { return c.name == clipName; });
    return it == clips.end() ? nullptr : &*it;
}

int PuppetData::FindAttachment(std::string_view attachment) const {
    const auto it = std::find(attachments.begin(), attachments.end(), attachment);
    return it == attachments.end() ? -1 : static_cast<int>(it - attachments.begin());
}

std::string PuppetData::InitialSkin() const {
    // With no skins at all this line still returns the default name, so `begin()` below is reached
    // only when the map has an entry.
    if (HasSkin(kDefaultSkin) || skins.empty()) return std::string(kDefaultSkin);
    return skins.begin()->first;
}

std::string PuppetData::SpriteName(std::string_view skin, int attachment) const {
    if (attachment < 0) return {};
    const auto found = skins.find(skin);
    if (found == skins.end()) return {};
    const auto entry = found->second.find(attachment);
    return entry == found->second.end() ? std::string() : entry->second;
}

}  // namespace Engine
