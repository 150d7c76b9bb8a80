#include "app/BackupImport.h"

#include <charconv>
#include <optional>

#include "engine/base/Log.h"

namespace {

constexpr std::string_view kIntOpen = "int name=\"";
constexpr std::string_view kBoolOpen = "boolean name=\"";
constexpr std::string_view kValueOpen = "value=\"";

// A walk over the text that never reads past its end.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    char next() { return text_[pos_++]; }
    char peek() const { return text_[pos_]; }

    // The characters before the next '"' (which is passed), at most `limit`
    // of them; empty when the quote does not come in time.
    std::optional<std::string_view> quoted(size_t limit) {
        const size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos || quote - pos_ > limit) return std::nullopt;
        const std::string_view body = text_.substr(pos_, quote - pos_);
        pos_ = quote + 1;
        return body;
    }
    // Passes the element's ">"; false when the text ends first.
    bool skipElement() {
        const size_t close = text_.find('>', pos_);
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
        return close != std::string_view::npos;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// A leading sign and digits; no digits give 0; outside 32 bits nothing.
std::optional<int32_t> intValue(std::string_view text) {
    size_t digits = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const bool sign = i == 0 && (text[i] == '-' || text[i] == '+');
        if (!sign && (text[i] < '0' || text[i] > '9')) {
            digits = i;
            break;
        }
    }
    std::string_view number = text.substr(0, digits);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    if (number.empty() || number == "-") return 0;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

// No saved key holds a control character, and the store's file could not
// give one back as it was (a NUL would cut the key short).
bool plainKey(std::string_view key) {
    for (const char c : key) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// After the element name: the key, one character, then the value
// attribute. Nothing when the entry is not in the expected layout.
std::optional<BackupEntry> readEntry(Cursor& in, bool boolean) {
    const auto key = in.quoted(BackupImport::kMaxKeyLength);
    if (!key || in.atEnd() || in.peek() == '>') return std::nullopt;
    if (!plainKey(*key)) {
        engine::log("BackupImport: a key with a control character; skipped");
        return std::nullopt;
    }
    in.next();
    std::string attribute;
    while (attribute.size() < kValueOpen.size() && !in.atEnd() && in.peek() != '>') {
        attribute += in.next();
    }
    if (attribute != kValueOpen) return std::nullopt;
    const auto value = in.quoted(BackupImport::kMaxValueLength);
    if (!value) return std::nullopt;
    BackupEntry entry{std::string(*key), boolean, 0};
    if (boolean) {
        entry.value = *value == "true" ? 1 : 0;
        return entry;
    }
    const auto number = intValue(*value);
    if (!number) {
        engine::log("BackupImport: the int of %s is outside 32 bits; skipped", entry.key.c_str());
        return std::nullopt;
    }
    entry.value = *number;
    return entry;
}

// From just after a "<": the element's entry, if it is one; the cursor ends
// after the element's ">" (or at the end of the text, and then nothing).
std::optional<BackupEntry> readElement(Cursor& in) {
    std::string tag;
    std::optional<BackupEntry> entry;
    while (!in.atEnd() && in.peek() != '>' && tag.size() < kBoolOpen.size()) {
        tag += in.next();
        if (tag == kIntOpen || tag == kBoolOpen) {
            entry = readEntry(in, tag == kBoolOpen);
            break;
        }
    }
    if (!in.skipElement()) return std::nullopt;
    return entry;
}

}  // namespace

std::vector<BackupEntry> BackupImport::Scan(std::string_view text) {
    std::vector<BackupEntry> entries;
    Cursor in(text);
    while (!in.atEnd()) {
        if (in.next() != '<') continue;
        if (auto entry = readElement(in)) entries.push_back(std::move(*entry));
    }
    return entries;
}
