// Text dictionaries: any bytes give a dictionary whose every key answers its
// text and whose absent keys answer "".
#include "FuzzSupport.h"
#include "engine/resources/TextDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto dict = engine::TextDictionary::parse(fuzz::bytes(data, size));
    for (const auto& [key, text] : dict.entries()) FUZZ_CHECK(dict.get(key).data() == text.data());
    FUZZ_CHECK(dict.get("\x01 no such key \x02").empty());
    return 0;
}
