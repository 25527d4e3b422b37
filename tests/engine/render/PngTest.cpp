/*
 * Writes small textures as PNG, reads them back and compares pixels, then feeds the decoder
 * damaged input. A decode result holds a texture on success and an error text on failure, so the
 * failing cases check that the texture is empty and what the message says. Encoding and decoding
 * work on bytes in memory; SavePng and LoadPng do the same with a path, and one case uses a real
 * temporary file.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "engine/render/Png.h"

using namespace Engine;

namespace {

TEST(PngTest, RoundTripKeepsOrientationAndStraightColours) {
    Texture texture(3, 2, "picture");
    texture.SetPixel(0, 0, {1, 0, 0, 1});  // bottom left
    texture.SetPixel(2, 1, {0, 0, 1, 1});  // top right
    // The texture holds premultiplied pixels while the file holds straight ones, so this half
    // transparent colour is converted both ways and must come back to the same bytes.
    texture.SetPixel(1, 0, {0.2f, 0.4f, 0.6f, 0.5f});
    texture.SetPixel(1, 1, {0.3f, 0.3f, 0.3f, 0});

    const std::vector<std::uint8_t> png = EncodePng(texture);
    const PngDecodeResult decoded = DecodePng(png, "again");
    ASSERT_TRUE(decoded.texture) << decoded.error;
    const Texture& back = *decoded.texture;
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Name(), "again");
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(back.GetPixel32(x, y), texture.GetPixel32(x, y)) << x << "," << y;
        }
    }
}

// A PNG of width x height whose data is the encoder's for a 1x1 picture: enough for the
// header to be read, which is where the size checks act.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                         std::uint32_t height) {
    // After the 8 signature bytes and the chunk's 4 of length and 4 of type, width starts at byte
    // 16 and height at 20, high byte first: 9000 is 0x2328, stored as 0, 0, 0x23, 0x28.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PngTest, RefusesFilesThatWouldClaimHugeBuffers) {
    const std::vector<std::uint8_t> small = EncodePng(Texture(1, 1));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    std::vector<std::uint8_t> longChunk = small;
    // Signature 8, length and type 8, header data 13 and checksum 4 make 33, the first and highest
    // byte of the next chunk's length.
    longChunk[8 + 8 + 13 + 4 + 0] = 0x7f;  // the chunk after the header claims ~2 GB
    const Case cases[] = {
        {"a picture of 9000 x 9000", WithHeaderSize(small, 9000, 9000), "too large (9000x9000"},
        {"a chunk longer than the file", longChunk, "longer than the file"},
    };
    for (const Case& c : cases) {
        const PngDecodeResult decoded = DecodePng(c.bytes, "hostile");
        EXPECT_FALSE(decoded.texture) << c.what;
        EXPECT_NE(decoded.error.find(c.error), std::string::npos)
            << c.what << ": " << decoded.error;
    }
    // Writing 1 x 1 back changes no byte, so the refusals above come from the altered fields and
    // not from the helper.
    EXPECT_TRUE(DecodePng(WithHeaderSize(small, 1, 1)).texture) << "the unchanged file reads";
}

TEST(PngTest, StoresTheTopRowFirstWithStraightAlpha) {
    Texture texture(1, 2);
    texture.SetPixel(0, 1, {1, 0.5f, 0, 0.5f});  // top
    const std::vector<std::uint8_t> png = EncodePng(texture);
    int w = 0, h = 0, channels = 0;
    // Reading with stb_image directly shows the order in the file itself; a flip made alike by
    // EncodePng and DecodePng would cancel out in a round trip. Asking for 4 channels gives 1 x 2
    // x 4 = 8 bytes.
    stbi_uc* file =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(file, nullptr);
    const std::vector<int> bytes(file, file + 8);
    stbi_image_free(file);
    // Red stays 255 beside alpha 128, where a premultiplied value would be 128. The untouched
    // bottom pixel follows as zeros.
    EXPECT_EQ(bytes, (std::vector<int>{255, 128, 0, 128, 0, 0, 0, 0}));
}

TEST(PngTest, ReportsUnreadableInput) {
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    const PngDecodeResult decoded = DecodePng(junk);
    EXPECT_FALSE(decoded.texture);
    EXPECT_FALSE(decoded.error.empty());

    const PngDecodeResult missing = LoadPng("/nonexistent/dir/file.png");
    EXPECT_FALSE(missing.texture);
    EXPECT_NE(missing.error.find("/nonexistent/dir/file.png"), std::string::npos);
}

TEST(PngTest, SavesAndLoadsFilesNamedByTheirStem) {
    const auto path = std::filesystem::temp_directory_path() / "glamoria_png_test_solid.png";
    Texture texture(4, 4);
    texture.Fill({0.5f, 1, 0.25f, 1});
    // An empty string means success; any other text is the error.
    ASSERT_EQ(SavePng(texture, path.string()), "");
    const PngDecodeResult loaded = LoadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.texture) << loaded.error;
    EXPECT_EQ(loaded.texture->Name(), "glamoria_png_test_solid");
    EXPECT_EQ(loaded.texture->GetPixel32(3, 3), texture.GetPixel32(3, 3));
    EXPECT_NE(SavePng(texture, "/nonexistent/dir/out.png"), "");
}

}  // namespace
