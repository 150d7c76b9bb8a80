// UTF-8 <-> UTF-16 for texts crossing into Java. Any input converts: a
// malformed UTF-8 sequence or an unpaired surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace engine
