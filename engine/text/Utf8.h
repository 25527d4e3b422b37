#pragma once
// UTF-8 text into code points. Malformed sequences (stray continuation bytes, truncated
// or overlong sequences, surrogates, values past U+10FFFF) each become U+FFFD.
#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
