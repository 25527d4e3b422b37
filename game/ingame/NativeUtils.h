#pragma once
// Loads a picture the capture package wrote back as a sprite, for the collection popup,
// and hands a picture file on to the device's share (the share sheet of a phone, a
// download in the browser, the picture viewer on the desktop).
//
// The path comes from the save file, so it is outside input: it names a file in the data
// folder's pictures folder or nothing. A relative path counts from the data folder; an
// absolute one (the package reports full paths) is taken as it stands. Either way, a path
// that leads anywhere but into the pictures folder, by "..", by an absolute path
// elsewhere or by a symbolic link that points out, is refused (logged) and loads nothing.
#include <filesystem>
#include <string>

#include "engine/render/Sprite.h"

namespace Game {

class NativeUtils {
public:
    NativeUtils() = delete;

    static constexpr float kPixelsPerUnit = 16;
    // What the share carries with a picture.
    static constexpr const char* kShareSubject = "Glamoria";
    static constexpr const char* kShareText = "Yeah! I made a Glamoria";

    // The picture as a sprite over its whole texture, pivot in the centre; none when the
    // path is refused, the file is missing or it is no picture. A picture larger than
    // `width` x `height` texels is kept as a copy shrunk to fit (its shape kept; 0 leaves
    // that side free), covering as many world units as the whole picture would; the file
    // stays as it is.
    static Engine::SpritePtr LoadSprite(const std::string& path, int width, int height);

    // The file the path names inside the pictures folder, symbolic links resolved; empty
    // when it names none there.
    static std::filesystem::path PicturePath(const std::string& path);

    // Shares the picture file through the device; says in the log when it could not.
    static bool SharePicture(const std::filesystem::path& file);
};

}  // namespace Game
