/*
 * Converts between PNG bytes and textures in both directions, turning straight alpha into
 * premultiplied alpha and flipping the row order on the way. Decoding first walks the chunk
 * lengths, then checks the picture's dimensions, and only then lets stb_image allocate and decode;
 * a refusal at each stage comes back as a null texture with a message. The file functions are thin
 * layers over the in-memory ones and put the path in front of the error text.
 */
#include "engine/render/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace Engine {

namespace {
std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Larger than any picture the game makes or ships (atlases, captures of the largest
// window), small enough that a hostile file cannot make the decoder claim gigabytes.
constexpr long long kMostPixels = 8192LL * 8192LL;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Whether every chunk's declared length fits in the bytes that follow it. The decoder
// sizes its buffer from a declared length before it reads the chunk, so a few bytes
// claiming a gigabyte-long chunk would cost a gigabyte.
bool ChunksFitInFile(std::span<const std::uint8_t> bytes) {
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC; the length counts the
    // data alone.
    constexpr std::size_t kSignature = 8, kHead = 8, kCrc = 4;
    std::size_t at = kSignature;
    while (at + kHead <= bytes.size()) {
        const std::uint64_t length = BigEndian32(bytes.data() + at);
        // The loop condition keeps this subtraction from wrapping. In a 20-byte file the first
        // head ends at 16, so a declared length of 4 passes and 5 is refused.
        if (length > bytes.size() - at - kHead) return false;
        const bool last =
            std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + kHead), "IEND");
        at += kHead + length + kCrc;
        if (last) break;
    }
    // True says only that no declared length overruns the bytes. Input too short for even one
    // chunk head also gets here, and the decoder then reports what is wrong with it.
    return true;
}
}  // namespace

PngDecodeResult DecodePng(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return {nullptr, "the file is too large"};
    }
    if (!ChunksFitInFile(bytes)) return {nullptr, "a chunk is longer than the file"};
    int w = 0, h = 0, channels = 0;
    // Reads the dimensions without decoding the pixels. When even that fails, the load below fails
    // too and supplies the reason. The product is taken in long long because w * h can overflow
    // int.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) &&
        static_cast<long long>(w) * h > kMostPixels) {
        return {nullptr, "the picture is too large (" + std::to_string(w) + "x" +
                             std::to_string(h) + " pixels)"};
    }
    // The last argument asks for four channels whatever the file holds, so the loops below can
    // step 4 bytes per texel; channels still receives the file's own count.
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return {nullptr, std::string("not a readable PNG: ") + stbi_failure_reason()};
    auto texture = Texture::Create(w, h, std::move(name));
    std::span<Pixel32> out = texture->MutablePixels();
    for (int y = 0; y < h; ++y) {
        const stbi_uc* row = data + static_cast<size_t>(h - 1 - y) * w * 4;  // files run top down
        Pixel32* dst = out.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = row + x * 4;
            // Most texels are wholly opaque or wholly clear: nothing to multiply.
            if (p[3] == 255) {
                dst[x] = PackPixel(p[0], p[1], p[2], 255);
            } else {
                // Premultiplied colour at alpha 0 is 0, so the colour stored under a clear texel
                // is lost here and cannot come back through EncodePng.
                dst[x] = p[3] == 0 ? 0 : PremultiplyBytes(p[0], p[1], p[2], p[3]);
            }
        }
    }
    stbi_image_free(data);
    texture->MarkModified();
    return {texture, {}};
}

PngDecodeResult LoadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot open the file"};
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    PngDecodeResult result = DecodePng(bytes, StemOf(path));
    if (!result.texture) result.error = path + ": " + result.error;
    return result;
}

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    std::vector<std::uint8_t> straight(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Flips the rows back: with h = 3, output row 0 comes from texture row 2.
        const Pixel32* src = texture.Row(h - 1 - y);
        std::uint8_t* dst = straight.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) UnpremultiplyToBytes(src[x], dst + x * 4);
    }
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appends rather than assigns, so output delivered in several pieces still joins up.
            // If encoding fails, png stays empty, which is what SavePng tests.
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* begin = static_cast<const std::uint8_t*>(data);
            bytes->insert(bytes->end(), begin, begin + size);
        },
        &png, w, h, 4, straight.data(), w * 4);
    return png;
}

std::string SavePng(const Texture& texture, const std::string& path) {
    const std::vector<std::uint8_t> png = EncodePng(texture);
    // Checked before the file is opened, because opening truncates: a failed encode leaves an
    // existing file as it was.
    if (png.empty()) return path + ": the picture could not be encoded";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return path + ": cannot create the file";
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a failure that shows only at that point is still
    // caught by the test below.
    out.close();
    if (!out) return path + ": writing failed";
    return {};
}

}  // namespace Engine
