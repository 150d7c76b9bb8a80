#include "engine/resources/TextDictionary.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {
namespace {

// The text of a scalar value element; containers read as "".
std::string valueText(const pugi::xml_node& value) {
    const std::string_view name = value.name();
    if (name == "true") return "true";
    if (name == "false") return "false";
    if (name == "dict" || name == "array") return {};
    std::string text = value.text().get();
    if (name == "integer" || name == "real") {
        // Numbers without the layout around them (" 7 " reads "7").
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return {};
        text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }
    return text;
}

// The dict that holds the entries: under <plist>, or the root itself.
pugi::xml_node rootDict(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) == "plist") root = root.child("dict");
    return std::string_view(root.name()) == "dict" ? root : pugi::xml_node();
}

}  // namespace

TextDictionary TextDictionary::parse(std::string_view bytes, std::string_view sourceName) {
    TextDictionary dict;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default);
    const pugi::xml_node root = parsed ? rootDict(doc) : pugi::xml_node();
    if (!root) {
        logAt(LogLevel::Warn, "text dictionary: %.*s: malformed (%s)", static_cast<int>(sourceName.size()),
              sourceName.data(), parsed ? "no dict at the root" : parsed.description());
        return dict;
    }
    dict.entries_.reserve(static_cast<size_t>(std::distance(root.begin(), root.end())) / 2);
    const char* key = nullptr;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            key = child.text().get();
            continue;
        }
        if (!key) {
            logAt(LogLevel::Warn, "text dictionary: %.*s: a value without a key", static_cast<int>(sourceName.size()),
                  sourceName.data());
            dict.entries_.clear();
            return dict;
        }
        dict.entries_.insert_or_assign(key, valueText(child));
        key = nullptr;
    }
    return dict;
}

TextDictionary TextDictionary::load(std::string_view assetName) {
    std::string bytes;
    if (!FileUtils::instance().getContents(assetName, bytes)) {
        logAt(LogLevel::Warn, "text dictionary: %.*s: file not found", static_cast<int>(assetName.size()),
              assetName.data());
        return {};
    }
    return parse(bytes, assetName);
}

const std::string& TextDictionary::get(std::string_view key) const {
    static const std::string empty;
    const auto it = entries_.find(key);
    return it == entries_.end() ? empty : it->second;
}

}  // namespace engine
