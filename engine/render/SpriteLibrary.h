#pragma once
// The baked pictures by name. The art bake writes its index, Art/sprites.json, into the
// content folder (Engine::Resources): every texture file and, for every sprite, its
// texture, rectangle, pivot, pixels per unit, 9-slice borders, named anchors and free
// metadata. Content names pictures by these names ("pattern/hearts", "nail/mask/round").
//
// The index is read on first use; a texture file is decoded the first time one of its
// sprites is asked for. Textures and sprites are kept while anything holds them, so one
// name gives the same sprite object as long as one is in use; once the last holder lets
// go (the scene that showed it closed) and it is not among the last few asked for, the
// memory is given back, and a later ask decodes the file again. An atlas page holds the
// whole file while its sprites are being asked for; once a few frames pass without that
// (LetIdlePagesGo), it keeps only the texels of the sprites in use (with what bilinear reads
// around them take in): the rest reads transparent and its memory goes back, and a sprite
// asked for later decodes the file again. A texture that holds a single
// sprite carries that sprite's name; an atlas page carries its file name. Changing the content
// folder (or the art folder) starts afresh.
#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteLibrary {
public:
    struct Anchor {
        Vector2 position;    // world units from the sprite's pivot, y up
        float rotation = 0;  // degrees, counter-clockwise
    };

    // Where the baked art is read from instead of the content folder's Art/ (the content
    // tool edits the authored JSON in one place and reads the bake in another); an empty
    // path goes back to the content folder.
    static void SetArtFolder(const std::filesystem::path& folder);

    // How many bytes of the textures asked for last stay decoded while nothing holds
    // them (16 MiB unless set; the newest one always stays).
    static void SetRecentBytes(size_t bytes);

    // The sprite of that name; none when no picture has it or its texture cannot be
    // read (that is logged once).
    static SpritePtr Find(std::string_view name);
    // Starts decoding the textures of these sprites that are not decoded yet, each on a
    // thread of its own, and returns at once; Find takes each when asked (waiting for it
    // if it is not done). Work the caller does meanwhile (checking content, opening the
    // window) hides the decoding, and a scene's pictures take the time of its largest.
    // Unknown names are passed over; a decoded texture nobody asks for stays until the
    // library starts afresh.
    static void Prefetch(std::span<const std::string_view> names);
    // Counts one frame for the atlas pages held whole, and thins those whose sprites have
    // not been asked for in a while (the renderer calls it once a frame, before it draws).
    static void LetIdlePagesGo();

    // Whether the index lists the name, without decoding anything.
    static bool Has(std::string_view name);
    // Every sprite name of the index, sorted.
    static std::vector<std::string> Names();

    // The named points the artist placed on the picture (nail positions on a hand);
    // empty for an unknown name.
    static std::map<std::string, Anchor> Anchors(std::string_view name);
    // The picture's free metadata (an object; empty for an unknown name).
    static nlohmann::json Meta(std::string_view name);

    // Why the index could not be read (reading it if that has not happened yet); empty
    // when it was read.
    static std::string IndexProblem();
};

}  // namespace Engine
