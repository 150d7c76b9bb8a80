// XML property lists (dict, array, key, string, integer, real, true, false,
// date and data read as strings) as a value tree. Containers nest up to 256
// levels; a deeper document is refused as malformed. Texts are kept as
// written, whitespace-only ones included.
//
// Lookups never throw: a missing key, an index out of range or a value of
// another type gives the null value, and the `as...` conversions give the
// caller's default when the value cannot be read as that type.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class PlistValue {
public:
    enum class Type { Null, Dict, Array, String, Integer, Real, Bool };
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    PlistValue(bool b);                                         // NOLINT: implicit by design
    PlistValue(int v) : PlistValue(static_cast<int64_t>(v)) {}  // NOLINT
    PlistValue(int64_t v);                                      // NOLINT
    PlistValue(double v);                                       // NOLINT
    PlistValue(std::string s);                                  // NOLINT
    PlistValue(const char* s) : PlistValue(std::string(s)) {}   // NOLINT
    static PlistValue makeDict();
    static PlistValue makeArray();

    PlistValue(const PlistValue& o);
    PlistValue(PlistValue&& o) noexcept;
    PlistValue& operator=(const PlistValue& o);
    PlistValue& operator=(PlistValue&& o) noexcept;
    ~PlistValue();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    bool isString() const { return type_ == Type::String; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
    // Entries of a dict or an array; 0 for anything else.
    size_t size() const;
    bool empty() const { return size() == 0; }

    // ---- lookups (null value when absent) ---------------------------------
    const PlistValue& get(std::string_view key) const;
    const PlistValue& operator[](std::string_view key) const { return get(key); }
    const PlistValue& at(size_t index) const;
    bool contains(std::string_view key) const { return !get(key).isNull(); }
    // The entries; empty for other types.
    const Dict& asDict() const;
    const Array& asArray() const;

    // ---- conversions -------------------------------------------------------
    // Strings are parsed ("12", "1.5", "true"); numbers and booleans convert
    // between themselves; anything else gives `def`.
    std::string asString(std::string_view def = {}) const;
    int64_t asInt64(int64_t def = 0) const;
    int asInt(int def = 0) const;
    double asDouble(double def = 0) const;
    float asFloat(float def = 0) const { return static_cast<float>(asDouble(def)); }
    bool asBool(bool def = false) const;

    // Shorthands for a dict's entries.
    std::string getString(std::string_view key, std::string_view def = {}) const {
        return get(key).asString(def);
    }
    int getInt(std::string_view key, int def = 0) const { return get(key).asInt(def); }
    float getFloat(std::string_view key, float def = 0) const { return get(key).asFloat(def); }
    bool getBool(std::string_view key, bool def = false) const { return get(key).asBool(def); }

    // ---- building ----------------------------------------------------------
    // Turns a non-dict into an empty dict first.
    PlistValue& set(const std::string& key, PlistValue value);
    // Turns a non-array into an empty array first.
    PlistValue& push(PlistValue value);

    static const PlistValue& null();

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    int64_t int_ = 0;
    double real_ = 0;
    std::string string_;
    std::unique_ptr<Dict> dict_;
    Array array_;
};

// Parses a property list document (the <plist> root, or a bare <dict> or
// <array>). A malformed document gives the null value and one log line
// naming `sourceName`.
PlistValue parsePropertyList(std::string_view bytes, std::string_view sourceName = "(memory)");
// Reads an asset through FileUtils and parses it; a missing file gives the
// null value and one log line.
PlistValue loadPropertyList(std::string_view assetName);

// The text forms used in property lists: "{x,y}", "{w,h}" and
// "{{x,y},{w,h}}" (spaces allowed). False, leaving `out` unchanged, when the
// text does not have that form.
bool parsePlistPoint(std::string_view text, Vec2& out);
bool parsePlistSize(std::string_view text, Size& out);
bool parsePlistRect(std::string_view text, Rect& out);

}  // namespace engine
