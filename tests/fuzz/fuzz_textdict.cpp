// Text dictionaries: any bytes give a dictionary whose every key answers its
// text and whose absent keys answer "".
#include "FuzzSupport.h"
#include "engine/resources/TextDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto dict = engine::TextDictionary::parse(fuzz::bytes(data, size));
    for (const auto& [key, text] : dict.entries()) FUZZ_CHECK(dict.get(key).data() == text.data());
    // The fuzzer can learn this key from the program itself, so it may exist.
    constexpr std::string_view absent = "\x01 no such key \x02";
    if (!dict.contains(absent)) FUZZ_CHECK(dict.get(absent).empty());
    return 0;
}
