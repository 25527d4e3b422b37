#pragma once
// PNG files in and out. Files hold straight alpha with the top row first; textures hold
// premultiplied alpha with the bottom row first, and these functions convert between them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct PngDecodeResult {
    TexturePtr texture;  // null on failure
    std::string error;   // what went wrong, empty on success
};

PngDecodeResult DecodePng(std::span<const std::uint8_t> bytes, std::string name = {});
// The texture is named after the file's stem ("Textures/solid.png" -> "solid").
PngDecodeResult LoadPng(const std::string& path);

std::vector<std::uint8_t> EncodePng(const Texture& texture);
// Writes the texture to path; returns the error, empty on success.
std::string SavePng(const Texture& texture, const std::string& path);

}  // namespace Engine
