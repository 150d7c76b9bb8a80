// Image headers, plain and ciphered: any bytes give a size or a clean
// refusal, never a read past the input.
#include "FuzzSupport.h"
#include "engine/render/ImageInfo.h"
#include "engine/resources/Kvt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string bytes(fuzz::bytes(data, size));
    engine::ImageSize plain{};
    if (engine::readPngSize(bytes, plain)) FUZZ_CHECK(plain.width > 0 && plain.height > 0);
    engine::kvt::apply(bytes);
    engine::ImageSize ciphered{};
    (void)engine::readPngSize(bytes, ciphered);
    return 0;
}
