/*
 * Turns preference entries into XML text and back. Writing appends one element per entry to a
 * single string; both writers use appendEntry(), which picks the element's form from the value's
 * type. Reading builds a pugixml tree and hands each child element of the root to readEntry(),
 * which stores a value or reports the element as unreadable. A bad entry therefore costs only
 * itself, while a wrong root ends the read with no entries.
 */
#include "engine/platform/PreferencesXml.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

namespace engine {
namespace {

// Whitespace-only string values are values too.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
constexpr char kHeader[] = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n";

// Used here for integers only; the longest 64-bit one takes 20 characters, so the buffer suffices
// and the result's error code needs no check.
template <typename T>
void appendNumber(std::string& out, T value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// The value goes in unescaped, so callers may pass only text without XML special characters, such
// as digits or "true". The key is escaped.
void appendValueEntry(std::string& out, const char* tag, const std::string& key,
                      const std::string& value) {
    out += "    <";
    out += tag;
    out += " name=\"";
    appendXmlEscaped(out, key);
    out += "\" value=\"";
    out += value;
    out += "\" />\n";
}

// A float as the platform's own writer spells it, so that its reader takes
// it back and a file of its making comes back byte for byte: "NaN",
// "Infinity", "-Infinity"; the shortest digits that read back the same (two
// at least, the closest), with at least one after the point ("1.0", "-0.0",
// "1.4E-45"), plain from 0.001 up to 10000000 and as "1.5E10" or "1.0E-5"
// outside that range.
void appendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // The sign is written first and the rest works on the magnitude. signbit also catches -0.0,
    // which a comparison with zero would miss.
    if (std::signbit(value)) out += '-';
    const float magnitude = std::fabs(value);
    if (magnitude == 0) {
        out += "0.0";
        return;
    }
    // The shortest digits "d.ddde[+-]xx" split into digits and exponent;
    // where one digit would do, the two closest to the value.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    // No point in second place means one digit was enough. Asking for one decimal then gives the
    // closest two digits: the smallest float changes from "1e-45" to "1.4e-45".
    if (res.ptr - buf < 2 || buf[1] != '.')
        res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 1);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    // Leaves bare digits, with the point understood after the first: "1.25e+01" gives digits "125"
    // and exponent 1. A zero added by the two-digit form is dropped below, so 1.0 ends up as "1".
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    // from_chars takes a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    if (magnitude >= 1e-3f && magnitude < 1e7f) {
        // Below 1 the exponent gives the zeros after the point: 0.00123 has digits "123" and
        // exponent -3, so two zeros come first.
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
            return;
        }
        // The count of digits before the point. For 12.5, digits "125" and exponent 1 give 2,
        // hence "12" and "5". For 1200000, "12" is first padded to 7 digits, and the fraction
        // becomes "0".
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() < whole) digits.append(whole - digits.size(), '0');
        out.append(digits, 0, whole);
        out += '.';
        out += digits.size() > whole ? digits.substr(whole) : "0";
        return;
    }
    out += digits[0];
    out += '.';
    out += digits.size() > 1 ? digits.substr(1) : "0";
    out += 'E';
    // Written as a plain integer, so "1.5e+10" comes out as "1.5E10", with no plus sign or leading
    // zero.
    appendNumber(out, exponent);
}

// A variant holds one alternative, so at most one of these tests appends. A value of a non-numeric
// type gives empty text.
std::string numberText(const PreferenceValue& v) {
    std::string s;
    if (auto* i = std::get_if<int32_t>(&v)) appendNumber(s, *i);
    if (auto* l = std::get_if<int64_t>(&v)) appendNumber(s, *l);
    if (auto* f = std::get_if<float>(&v)) appendFloat(s, *f);
    return s;
}

// A null key leaves out the name attribute, as members of a set have none.
void appendStringElement(std::string& out, const char* indent, const std::string* key,
                         const std::string& text) {
    out += indent;
    out += "<string";
    if (key) {
        out += " name=\"";
        appendXmlEscaped(out, *key);
        out += '"';
    }
    out += '>';
    appendXmlEscaped(out, text);
    out += "</string>\n";
}

void appendSet(std::string& out, const std::string& key, const PreferenceStringSet& set) {
    out += "    <set name=\"";
    appendXmlEscaped(out, key);
    if (set.members.empty()) {
        out += "\" />\n";
        return;
    }
    out += "\">\n";
    for (const std::string& member : set.members)
        appendStringElement(out, "        ", nullptr, member);
    out += "    </set>\n";
}

void appendEntry(std::string& out, const std::string& key, const PreferenceValue& v) {
    // The case numbers are positions in the PreferenceValue variant. Reordering its types, or
    // adding one before the last, requires the same change here; the default case writes the null
    // entry.
    switch (v.index()) {
        case 0: appendValueEntry(out, "int", key, numberText(v)); break;
        case 1: appendValueEntry(out, "boolean", key, std::get<bool>(v) ? "true" : "false"); break;
        case 2: appendValueEntry(out, "long", key, numberText(v)); break;
        case 3: appendValueEntry(out, "float", key, numberText(v)); break;
        case 4: appendStringElement(out, "    ", &key, std::get<std::string>(v)); break;
        case 5: appendSet(out, key, std::get<PreferenceStringSet>(v)); break;
        default:
            out += "    <null name=\"";
            appendXmlEscaped(out, key);
            out += "\" />\n";
    }
}

// Succeeds only if the number uses up the whole text and fits the type. "12x" and "" fail, and so
// does "3000000000" read as a 32-bit integer. For floats, from_chars also accepts the "NaN" and
// "Infinity" spellings that appendFloat() writes.
template <typename T>
bool parseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    if (text == end) return false;
    const auto res = std::from_chars(text, end, out);
    return res.ec == std::errc() && res.ptr == end;
}

template <typename T>
bool numberValue(const char* text, PreferenceValue& out) {
    T v{};
    if (!parseNumber(text, v)) return false;
    out.emplace<T>(v);
    return true;
}

// A set's members: every child element is a <string>.
bool setValue(const pugi::xml_node& node, PreferenceValue& out) {
    // Collected in a local set, so a wrong child element leaves the output value untouched.
    PreferenceStringSet set;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "string") != 0) return false;
        // An element without text yields "", so empty members are kept, as are duplicates.
        set.members.emplace_back(child.text().get());
    }
    out.emplace<PreferenceStringSet>(std::move(set));
    return true;
}

// The entry's value, when the element is one readable entry.
bool entryValue(const pugi::xml_node& node, PreferenceValue& out) {
    const std::string_view tag = node.name();
    // A missing attribute reads as empty text, which the number and boolean checks then refuse.
    const char* value = node.attribute("value").value();
    if (tag == "int") return numberValue<int32_t>(value, out);
    if (tag == "long") return numberValue<int64_t>(value, out);
    if (tag == "float") return numberValue<float>(value, out);
    if (tag == "string") {
        out.emplace<std::string>(node.text().get());
        return true;
    }
    if (tag == "set") return setValue(node, out);
    if (tag == "null") {
        out.emplace<PreferenceNull>();
        return true;
    }
    const bool isTrue = std::strcmp(value, "true") == 0;
    // The last test covers two refusals: an unknown tag, and a boolean whose text is neither
    // "true" nor "false".
    if (tag != "boolean" || (!isTrue && std::strcmp(value, "false") != 0)) return false;
    out.emplace<bool>(isTrue);
    return true;
}

// One element of the map: true when it is a readable entry.
bool readEntry(const pugi::xml_node& node, PreferenceMap& out) {
    const pugi::xml_attribute name = node.attribute("name");
    PreferenceValue value;
    // Only a missing name is refused; an empty one is a valid key.
    if (!name || !entryValue(node, value)) return false;
    // When a key occurs twice in the file, the later entry wins.
    out.insert_or_assign(name.value(), std::move(value));
    return true;
}

// How a log line names a skipped element.
std::string describe(const pugi::xml_node& node) {
    const pugi::xml_attribute name = node.attribute("name");
    if (!name) return std::string("<") + node.name() + "> without a name";
    return std::string(node.name()) + " \"" + name.value() + "\"";
}

}  // namespace

void appendXmlEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Compared as unsigned, so the bytes of multi-byte UTF-8 characters, negative
                // where char is signed, pass through unchanged. A newline or tab becomes a numeric
                // reference, since an XML reader would turn a raw one inside an attribute into a
                // space.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "&#";
                    appendNumber(out, static_cast<int>(c));
                    out += ';';
                } else {
                    out += c;
                }
        }
    }
}

std::string writePreferencesXml(const PreferenceMap& values) {
    std::string out = kHeader;
    if (values.empty()) return out + "<map />\n";
    out.reserve(out.size() + values.size() * 64);
    out += "<map>\n";
    for (const auto& [key, value] : values) appendEntry(out, key, value);
    out += "</map>\n";
    return out;
}

// Writes the entries in the order given and does not check it; sorting is the caller's part, as in
// PreferenceTable::Snapshot::toXml().
std::string writePreferencesXml(std::span<const PreferenceMap::value_type* const> sortedEntries) {
    std::string out = kHeader;
    if (sortedEntries.empty()) return out + "<map />\n";
    out.reserve(out.size() + sortedEntries.size() * 64);
    out += "<map>\n";
    for (const auto* entry : sortedEntries) appendEntry(out, entry->first, entry->second);
    out += "</map>\n";
    return out;
}

PreferencesParseResult parsePreferencesXml(std::string_view text, PreferenceMap& out) {
    PreferencesParseResult result;
    // Cleared before parsing, so after a failure the caller's map is empty rather than holding its
    // old entries.
    out.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        result.error = parsed.description();
        return result;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "map") != 0) {
        result.error = "the root element is not <map>";
        return result;
    }
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        if (readEntry(node, out)) continue;
        // Every skipped element is counted, but only the first ones are described: 20 bad entries
        // give a count of 20 and 16 names.
        if (++result.skippedEntries <= PreferencesParseResult::kMaxNamedSkips)
            result.skippedNames.push_back(describe(node));
    }
    // Set even if elements were skipped, so a caller that cares about lost entries must look at
    // skippedEntries too.
    result.ok = true;
    return result;
}

}  // namespace engine
