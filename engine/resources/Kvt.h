// ".kvt" files: plain files whose every byte is XORed with one fixed key
// byte. There is no header and the size does not change, so enciphering and
// deciphering are the same operation. The key is a build setting (the CMake
// cache variable SB_KVT_KEY), compiled into Kvt.cpp alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::kvt {

// The build's key byte.
uint8_t key();

// True for names ending in ".kvt" (loads and raw reads).
bool isEnciphered(std::string_view name);
// True for names holding ".kvt" anywhere (the texture reload after a lost
// graphics context is this lenient).
bool isEncipheredForReload(std::string_view name);

// XORs every byte with the key, in place.
void apply(std::string& bytes);
// Deciphers in place when `name` ends in ".kvt".
inline void applyIfEnciphered(std::string_view name, std::string& bytes) {
    if (isEnciphered(name)) apply(bytes);
}

}  // namespace engine::kvt
