// Property lists: any bytes give a value tree; every lookup and conversion on
// it answers without failing, however deep or odd the tree.
#include "FuzzSupport.h"
#include "engine/resources/PropertyList.h"

namespace {

void walk(const engine::PlistValue& v, int depth) {
    (void)v.asString();
    (void)v.asInt64(7);
    (void)v.asDouble(1.5);
    (void)v.asBool(true);
    FUZZ_CHECK(v.get("frames").isNull() || v.isDict());
    FUZZ_CHECK(v.at(v.size()).isNull());
    if (depth > 64) return;
    for (const auto& [key, child] : v.asDict()) {
        FUZZ_CHECK(&v.get(key) == &child);
        walk(child, depth + 1);
    }
    for (const auto& child : v.asArray()) walk(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::bytes(data, size);
    const engine::PlistValue root = engine::parsePropertyList(text);
    walk(root, 0);
    engine::Rect r;
    engine::Vec2 p;
    engine::Size s;
    (void)engine::parsePlistRect(text, r);
    (void)engine::parsePlistPoint(text, p);
    (void)engine::parsePlistSize(text, s);
    return 0;
}
