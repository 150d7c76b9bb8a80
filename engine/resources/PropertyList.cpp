/*
 * Reads XML property lists into a tree of PlistValue and converts its values on request. Bytes go
 * from loadPropertyList to parsePropertyList, where pugixml builds a document and convert and
 * convertDict walk it recursively with one shared `ok` flag; the first bad element clears the
 * flag, and the whole tree is given up for a null value. Texts are copied into the tree, so
 * neither the bytes nor the document need outlive the parse. The string conversions and the
 * geometry readers use the same number parsers as the document.
 */
#include "engine/resources/PropertyList.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {
namespace {

// A text of nothing but spaces, tabs or newlines is a text too.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::string_view trim(std::string_view s) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; };
    while (!s.empty() && !notSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && !notSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes neither leading spaces nor a plus sign, so both are dropped first. The whole
// text must be used up: "12px" and "1.5" fail. Check the result before using `out`, since "12px"
// has already written 12 there.
bool parseInt(std::string_view s, int64_t& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// Same rules as parseInt, but "inf" and "nan" are accepted spellings, so a caller that casts the
// result has to test for them.
bool parseReal(std::string_view s, double& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

int64_t saturatedInt64(double d) {
    // Casting a double outside the int64_t range is undefined, and 2^63 itself is already outside,
    // hence >=. 1e20 gives the largest value. NaN fails both tests and would reach the cast, so
    // the caller filters it out.
    constexpr double kLimit = 9223372036854775807.0;  // rounds to 2^63
    if (d >= kLimit) return std::numeric_limits<int64_t>::max();
    if (d <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

std::string realToString(double v) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // 0.1 as "0.1". It adds no terminator, so the end comes from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Text of an element's first child node (pugixml keeps entities decoded).
std::string_view textOf(const pugi::xml_node& n) {
    return n.text().get();
}

PlistValue convert(const pugi::xml_node& node, int depth, bool& ok);

PlistValue convertDict(const pugi::xml_node& node, int depth, bool& ok) {
    PlistValue dict = PlistValue::makeDict();
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child && ok; child = child.next_sibling()) {
        // Stray text between the elements is passed over, not refused.
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            key = textOf(child);
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            ok = false;  // a value without its key
            break;
        }
        dict.set(key, convert(child, depth + 1, ok));
        haveKey = false;
    }
    if (haveKey) ok = false;  // a key without its value
    return dict;
}

// `depth` counts the containers around the node: at most 256 nest.
PlistValue convert(const pugi::xml_node& node, int depth, bool& ok) {
    constexpr int kMaxLevels = 256;
    const std::string_view name = node.name();
    // The root has depth 0, so containers at depths 0 to 255 pass and the 257th level is refused;
    // this bounds the recursion on the stack.
    if ((name == "dict" || name == "array") && depth >= kMaxLevels) {
        ok = false;
        return {};
    }
    if (name == "dict") return convertDict(node, depth, ok);
    if (name == "array") {
        PlistValue array = PlistValue::makeArray();
        for (pugi::xml_node child = node.first_child(); child && ok; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) array.push(convert(child, depth + 1, ok));
        }
        return array;
    }
    if (name == "string" || name == "date" || name == "data")
        return PlistValue(std::string(textOf(node)));
    if (name == "integer") {
        int64_t v = 0;
        double d = 0;
        // The integer parse goes first because a double cannot hold every 64-bit value exactly.
        // "99999999999999999999" overflows it, then reads as the real 1e20 and saturates; an empty
        // element fails both and spoils the document.
        if (parseInt(textOf(node), v)) return PlistValue(v);
        // "1.5" reads 1; values past the 64-bit range saturate.
        if (parseReal(textOf(node), d) && !std::isnan(d)) return PlistValue(saturatedInt64(d));
        ok = false;
        return {};
    }
    if (name == "real") {
        double d = 0;
        if (parseReal(textOf(node), d)) return PlistValue(d);
        ok = false;
        return {};
    }
    if (name == "true") return PlistValue(true);
    if (name == "false") return PlistValue(false);
    ok = false;
    return {};
}

}  // namespace

// ---- value ------------------------------------------------------------------

PlistValue::PlistValue(bool b) : type_(Type::Bool), bool_(b) {}
PlistValue::PlistValue(int64_t v) : type_(Type::Integer), int_(v) {}
PlistValue::PlistValue(double v) : type_(Type::Real), real_(v) {}
PlistValue::PlistValue(std::string s) : type_(Type::String), string_(std::move(s)) {}

PlistValue PlistValue::makeDict() {
    PlistValue v;
    // type_ and dict_ must be set together: size, get, asDict and set dereference dict_ on the
    // strength of type_ alone.
    v.type_ = Type::Dict;
    v.dict_ = std::make_unique<Dict>();
    return v;
}

PlistValue PlistValue::makeArray() {
    PlistValue v;
    v.type_ = Type::Array;
    return v;
}

// unique_ptr has no copy, so the map is cloned by hand; copying its entries comes back here for
// nested values, which makes the copy deep.
PlistValue::PlistValue(const PlistValue& o)
    : type_(o.type_),
      bool_(o.bool_),
      int_(o.int_),
      real_(o.real_),
      string_(o.string_),
      dict_(o.dict_ ? std::make_unique<Dict>(*o.dict_) : nullptr),
      array_(o.array_) {}

// A moved-from dict keeps its type_ while dict_ is gone, so give it a new value before reading it
// again.
PlistValue::PlistValue(PlistValue&& o) noexcept = default;
PlistValue& PlistValue::operator=(PlistValue&& o) noexcept = default;
PlistValue::~PlistValue() = default;

PlistValue& PlistValue::operator=(const PlistValue& o) {
    if (this != &o) {
        // The full copy is made before the old content goes, so `v = v.get("a")`, whose source
        // lives inside `v`, works, and a copy that throws leaves the target as it was.
        PlistValue copy(o);
        *this = std::move(copy);
    }
    return *this;
}

const PlistValue& PlistValue::null() {
    // One lasting instance, so get and at can hand out a reference on a miss and lookups chain:
    // get("a").get("b") is null when "a" is missing.
    static const PlistValue value;
    return value;
}

size_t PlistValue::size() const {
    if (type_ == Type::Dict) return dict_->size();
    if (type_ == Type::Array) return array_.size();
    return 0;
}

const PlistValue& PlistValue::get(std::string_view key) const {
    if (type_ != Type::Dict) return null();
    const auto it = dict_->find(key);
    return it == dict_->end() ? null() : it->second;
}

const PlistValue& PlistValue::at(size_t index) const {
    if (type_ != Type::Array || index >= array_.size()) return null();
    return array_[index];
}

const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    return type_ == Type::Dict ? *dict_ : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    return type_ == Type::Array ? array_ : empty;
}

std::string PlistValue::asString(std::string_view def) const {
    switch (type_) {
        case Type::String: return string_;
        case Type::Integer: return std::to_string(int_);
        case Type::Real: return realToString(real_);
        case Type::Bool: return bool_ ? "true" : "false";
        default: return std::string(def);
    }
}

int64_t PlistValue::asInt64(int64_t def) const {
    switch (type_) {
        case Type::Integer: return int_;
        case Type::Real:
            // 2^63 is about 9.223e18, so this limit keeps the cast in range; anything beyond gives
            // `def` rather than the saturated value that <integer> parsing yields. The cast drops
            // the fraction: -2.9 gives -2.
            if (!std::isfinite(real_) || std::fabs(real_) > 9.2e18) return def;
            return static_cast<int64_t>(real_);
        case Type::Bool: return bool_ ? 1 : 0;
        case Type::String: {
            int64_t v = 0;
            double d = 0;
            if (parseInt(string_, v)) return v;
            if (parseReal(string_, d) && std::isfinite(d) && std::fabs(d) < 9.2e18)
                return static_cast<int64_t>(d);
            return def;
        }
        default: return def;
    }
}

int PlistValue::asInt(int def) const {
    if (isNull() || type_ == Type::Dict || type_ == Type::Array) return def;
    const int64_t v = asInt64(def);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(v);
}

double PlistValue::asDouble(double def) const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(int_);
        case Type::Real: return real_;
        case Type::Bool: return bool_ ? 1.0 : 0.0;
        case Type::String: {
            double d = 0;
            return parseReal(string_, d) ? d : def;
        }
        default: return def;
    }
}

bool PlistValue::asBool(bool def) const {
    switch (type_) {
        case Type::Bool: return bool_;
        case Type::Integer: return int_ != 0;
        case Type::Real: return real_ != 0;
        case Type::String: {
            // Only the spellings below count as words, after trimming; other text must be a
            // number: "0.0" is false, "2" is true, "on" gives `def`.
            const std::string_view s = trim(string_);
            if (s == "true" || s == "TRUE" || s == "True" || s == "yes" || s == "YES") return true;
            if (s == "false" || s == "FALSE" || s == "False" || s == "no" || s == "NO")
                return false;
            double d = 0;
            return parseReal(s, d) ? d != 0 : def;
        }
        default: return def;
    }
}

PlistValue& PlistValue::set(const std::string& key, PlistValue value) {
    if (type_ != Type::Dict) *this = makeDict();
    PlistValue& slot = (*dict_)[key];
    slot = std::move(value);
    // Map nodes stay put, so this reference outlasts later calls of set on other keys.
    return slot;
}

PlistValue& PlistValue::push(PlistValue value) {
    if (type_ != Type::Array) *this = makeArray();
    array_.push_back(std::move(value));
    // Unlike the one from set, this reference can dangle after the next push, when the vector
    // reallocates.
    return array_.back();
}

// ---- documents --------------------------------------------------------------

PlistValue parsePropertyList(std::string_view bytes, std::string_view sourceName) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!parsed) {
        logAt(LogLevel::Warn, "plist: %.*s: malformed XML (%s at offset %lld)",
              static_cast<int>(sourceName.size()), sourceName.data(), parsed.description(),
              static_cast<long long>(parsed.offset));
        return {};
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) == "plist") {
        pugi::xml_node inner = root.first_child();
        while (inner && inner.type() != pugi::node_element) inner = inner.next_sibling();
        root = inner;
    }
    const std::string_view rootName = root ? root.name() : "";
    if (rootName != "dict" && rootName != "array") {
        logAt(LogLevel::Warn, "plist: %.*s: no dict or array at the root",
              static_cast<int>(sourceName.size()), sourceName.data());
        return {};
    }
    bool ok = true;
    PlistValue value = convert(root, 0, ok);
    // After a failure `value` may hold part of the tree; it is discarded, so a caller gets the
    // full document or null.
    if (!ok) {
        logAt(LogLevel::Warn, "plist: %.*s: malformed property list",
              static_cast<int>(sourceName.size()), sourceName.data());
        return {};
    }
    return value;
}

PlistValue loadPropertyList(std::string_view assetName) {
    std::string bytes;
    if (!FileUtils::instance().getContents(assetName, bytes)) {
        logAt(LogLevel::Warn, "plist: %.*s: file not found", static_cast<int>(assetName.size()),
              assetName.data());
        return {};
    }
    return parsePropertyList(bytes, assetName);
}

// ---- geometry texts ---------------------------------------------------------

namespace {

// Reads the numbers of "{a,b}" or "{{a,b},{c,d}}": braces and commas are
// separators, every number must parse, and the count must match.
bool parseNumbers(std::string_view text, float* out, size_t count) {
    text = trim(text);
    if (text.empty() || text.front() != '{' || text.back() != '}') return false;
    size_t found = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // A number runs up to the next comma or brace, so "{1 2}" fails as one text while "{1 ,2}"
        // passes, its trailing space trimmed by parseReal.
        size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != '{') ++end;
        double v = 0;
        // The count is tested before the write, so `out` is not overrun: with a count of 2,
        // "{1,2,3}" fails at the 3, the first two already stored.
        if (found >= count || !parseReal(text.substr(i, end - i), v)) return false;
        out[found++] = static_cast<float>(v);
        i = end;
    }
    return found == count;
}

}  // namespace

bool parsePlistPoint(std::string_view text, Vec2& out) {
    // A failed parseNumbers may have filled part of its array, so the numbers go into a local one
    // and reach `out` only on success; size and rect do the same.
    float v[2];
    if (!parseNumbers(text, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool parsePlistSize(std::string_view text, Size& out) {
    float v[2];
    if (!parseNumbers(text, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool parsePlistRect(std::string_view text, Rect& out) {
    float v[4];
    if (!parseNumbers(text, v, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine
