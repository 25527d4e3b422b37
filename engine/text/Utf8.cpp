/*
 * Reads the bytes in one pass: a lead byte sets the sequence's length and smallest permitted code
 * point, continuation bytes add six bits each, and one check at the end accepts the result.
 */
#include "engine/text/Utf8.h"

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        // Catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence must
        // reach.
        char32_t least = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, least = 0x10000;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + static_cast<size_t>(taken) < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(taken)]);
            // The byte that breaks a sequence is not consumed, so E2 41 gives U+FFFD and then the
            // letter A.
            if ((next & 0xC0) != 0x80) break;
            cp = (cp << 6) | (next & 0x3F);
            ++taken;
        }
        const bool valid =
            taken == length && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : kReplacementCharacter);
        i += static_cast<size_t>(taken);
    }
    return out;
}

}  // namespace Engine
