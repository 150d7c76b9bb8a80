// UTF-8 decoding for text layout: every invalid byte reads as U+FFFD.
#pragma once

#include <string_view>
#include <vector>

namespace engine::text {

struct CodePoint {
    char32_t value;
    size_t offset;  // first byte in the text
    size_t length;  // bytes
};

std::vector<CodePoint> decodeUtf8(std::string_view text);

}  // namespace engine::text
