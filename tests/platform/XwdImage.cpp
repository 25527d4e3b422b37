/*
 * Turns an xwd dump into tightly packed RGB rows. Load reads the whole file into memory, decodes
 * the header, checks the format and length, then converts pixel by pixel. Failures come back in
 * the error field with no size or pixels set, so callers look at that first.
 */
#include "tests/platform/XwdImage.h"

#include <array>
#include <bit>
#include <fstream>
#include <iterator>

namespace Testing {

namespace {

// Each shifted byte is widened to unsigned 32 bits first, as a plain byte would be promoted to
// signed int and could shift into the sign bit. The caller ensures that at + 3 is inside the data.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Moves the masked bits down to bit 0: pixel 0x123456 with mask 0x00ff00 gives 0x34. The mask must
// not be zero, since that would mean a shift by 32, which is undefined; Load turns such files
// away.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

XwdImage XwdImage::Load(const std::string& file) {
    XwdImage image;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The header is 25 big-endian words; the colour map (12 bytes an entry) follows it.
    constexpr size_t kHeaderWords = 25;
    // A file that could not be opened gives no bytes and ends here too.
    if (bytes.size() < kHeaderWords * 4) {
        image.error = file + ": too short for an xwd file";
        return image;
    }
    std::array<std::uint32_t, kHeaderWords> h{};
    for (size_t i = 0; i < kHeaderWords; ++i) h[i] = BigEndian(bytes, i * 4);
    const std::uint32_t headerSize = h[0], version = h[1], format = h[2], width = h[4],
                        height = h[5], byteOrder = h[7], bitsPerPixel = h[11], bytesPerLine = h[12],
                        redMask = h[14], greenMask = h[15], blueMask = h[16], colours = h[19];
    if (version != 7 || format != 2 || bitsPerPixel != 32 || !redMask || !greenMask || !blueMask) {
        image.error = file + ": not a 32-bit ZPixmap xwd file";
        return image;
    }
    // The header states its own size because the window's name follows the fixed words, so 25 * 4
    // would not find the colour map.
    const size_t pixels = headerSize + static_cast<size_t>(colours) * 12;
    if (bytes.size() < pixels + static_cast<size_t>(bytesPerLine) * height) {
        image.error = file + ": pixels missing";
        return image;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Rows start bytesPerLine apart, which may be more than width * 4 when rows are
            // padded.
            const size_t at = pixels + static_cast<size_t>(y) * bytesPerLine + x * 4;
            // Byte order 0 means the lowest byte comes first: 56 34 12 00 in hex is read as
            // 0x00123456.
            const std::uint32_t p = byteOrder == 0 ? std::uint32_t{bytes[at]} |
                                                         std::uint32_t{bytes[at + 1]} << 8 |
                                                         std::uint32_t{bytes[at + 2]} << 16 |
                                                         std::uint32_t{bytes[at + 3]} << 24
                                                   : BigEndian(bytes, at);
            image.rgb.push_back(Channel(p, redMask));
            image.rgb.push_back(Channel(p, greenMask));
            image.rgb.push_back(Channel(p, blueMask));
        }
    }
    return image;
}

}  // namespace Testing
