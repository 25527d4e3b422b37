/*
 * Turns a stored picture path into a sprite and hands picture files to the device's share.
 * LoadSprite sends its path through PicturePath first, so a refused path ends as an empty one
 * before any file is read; reading, decoding and shrinking follow, and a failed read or decode is
 * logged and gives no sprite.
 */
#include "game/ingame/NativeUtils.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Png.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/WholeFile.h"

namespace Game {

namespace {

// Whether `path` lies below `folder`, both already free of "..", "." and links.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares whole path components, not characters: for the folder /d/pics, /d/pics/a.png
    // passes, while /d/pics2/a.png differs at the second name and /d/pics itself has nothing left
    // over.
    const auto [inFolder, inPath] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

}  // namespace

std::filesystem::path NativeUtils::PicturePath(const std::string& path) {
    if (path.empty()) return {};
    const std::filesystem::path full = Engine::DataFolder::Path() / path;
    std::error_code error;
    // The weak form accepts a file that does not exist, so a non-empty result is no proof of one;
    // LoadSprite checks that itself.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    if (error) return {};
    // The folder is resolved as well, because a link above it would otherwise make the component
    // comparison fail for its own pictures.
    const std::filesystem::path pictures =
        std::filesystem::weakly_canonical(Engine::DataFolder::PicturesPath(), error);
    if (error || !IsBelow(resolved, pictures)) {
        Engine::Log::Warning("NativeUtils: refusing {}: it is not in the pictures folder",
                             full.string());
        return {};
    }
    return resolved;
}

Engine::SpritePtr NativeUtils::LoadSprite(const std::string& path, int width, int height) {
    Engine::Log::Message("NativeUtils: loading the picture {}",
                         (Engine::DataFolder::Path() / path).string());
    const std::filesystem::path file = PicturePath(path);
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return nullptr;
    const Engine::ReadResult read = Engine::WholeFile::Read(file);
    if (!read.Ok()) {
        Engine::Log::Warning("NativeUtils: {}", read.error);
        return nullptr;
    }
    Engine::PngDecodeResult picture = Engine::DecodePng(read.bytes, file.stem().string());
    if (!picture.texture) {
        Engine::Log::Warning("NativeUtils: {} is no picture: {}", file.string(), picture.error);
        return nullptr;
    }
    // Read before the texture is moved away. A picture 1024 texels wide shrunk to 256 gets 16 *
    // 256 / 1024 = 4 pixels per unit, so both span 64 units.
    const int fullWidth = picture.texture->Width();
    Engine::TexturePtr shown = Engine::ShrinkToFit(std::move(picture.texture), width, height);
    // A shrunk copy covers as much of the world as the whole picture would.
    const float pixelsPerUnit =
        kPixelsPerUnit * static_cast<float>(shown->Width()) / static_cast<float>(fullWidth);
    return Engine::Sprite::Create(std::move(shown), pixelsPerUnit, {0.5f, 0.5f});
}

bool NativeUtils::SharePicture(const std::filesystem::path& file) {
    if (Engine::Device::Current().SharePicture(file.string(), kShareSubject, kShareText))
        return true;
    Engine::Log::Warning("the picture {} could not be shared", file.string());
    return false;
}

}  // namespace Game
