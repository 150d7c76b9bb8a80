// Attribute value parsing shared by the editor description reader. Every
// parser answers false on text that is not exactly one value of its kind
// (spaces around numbers are allowed).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Types.h"

namespace engine::editor_values {

bool parseInt(std::string_view text, int& out);
bool parseFloat(std::string_view text, float& out);
bool parseBool(std::string_view text, bool& out);
bool parseByte(std::string_view text, uint8_t& out);
// "x,y"
bool parseVec2(std::string_view text, Vec2& out);
// "s" (both axes) or "sx,sy"
bool parseScale(std::string_view text, Vec2& out);
// "r,g,b", each 0..255
bool parseColor(std::string_view text, Color3B& out);

}  // namespace engine::editor_values
