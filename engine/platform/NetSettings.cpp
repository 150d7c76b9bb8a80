/*
 * Keeps endpoints by name and joins them with paths into request URLs. Both setters go through
 * isValid(), so the map holds only endpoints with an accepted scheme and host. That is why
 * urlFor() checks just the path before it appends the parts.
 */
#include "engine/platform/NetSettings.h"

#include <charconv>

namespace engine {
namespace {

bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

// Printable ASCII without the characters that would end or re-shape a path.
bool isPathChar(char c) {
    return c > ' ' && c < 0x7f && c != '#' && c != '\\';
}

}  // namespace

NetSettings& NetSettings::instance() {
    static NetSettings settings;
    return settings;
}

bool NetSettings::isValid(const Endpoint& e) {
    if (e.scheme != "http" && e.scheme != "https") return false;
    // 253 characters is the longest DNS name in text form. The character check below also keeps
    // out ':', '/' and '@', so a host cannot carry a port, path or user.
    if (e.host.empty() || e.host.size() > 253 || e.host.front() == '.' || e.host.front() == '-') {
        return false;
    }
    for (const char c : e.host) {
        if (!isHostChar(c)) return false;
    }
    return true;
}

bool NetSettings::setEndpoint(std::string_view name, Endpoint endpoint) {
    if (!isValid(endpoint)) return false;
    endpoints_.insert_or_assign(std::string(name), std::move(endpoint));
    return true;
}

bool NetSettings::setEndpointFromUrl(std::string_view name, std::string_view url) {
    const size_t sep = url.find("://");
    if (sep == std::string_view::npos) return false;
    Endpoint e;
    e.scheme = std::string(url.substr(0, sep));
    std::string_view authority = url.substr(sep + 3);
    // One closing slash is accepted. With a second one, what remains fails the host check or,
    // after a port, the port check.
    if (!authority.empty() && authority.back() == '/') authority.remove_suffix(1);
    const size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        unsigned value = 0;
        const auto res = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars stops at the first non-digit, so the end pointer must be compared too: "80a"
        // is refused, as is an empty port. 0 is refused because it stands for "no port given" in
        // Endpoint. The upper bound is checked before the narrowing below.
        if (res.ec != std::errc() || res.ptr != port.data() + port.size() || value == 0 ||
            value > 65535) {
            return false;
        }
        e.port = static_cast<uint16_t>(value);
        authority = authority.substr(0, colon);
    }
    e.host = std::string(authority);
    return setEndpoint(name, std::move(e));
}

void NetSettings::clearEndpoint(std::string_view name) {
    const auto it = endpoints_.find(name);
    if (it != endpoints_.end()) endpoints_.erase(it);
}

std::optional<Endpoint> NetSettings::endpoint(std::string_view name) const {
    const auto it = endpoints_.find(name);
    if (it == endpoints_.end()) return std::nullopt;
    return it->second;
}

std::string NetSettings::urlFor(std::string_view name, std::string_view path) const {
    const auto it = endpoints_.find(name);
    if (it == endpoints_.end() || path.empty() || path.front() != '/') return {};
    // Spaces and non-ASCII bytes must arrive percent-encoded. '?' passes, so a path may bring its
    // query along.
    for (const char c : path) {
        if (!isPathChar(c)) return {};
    }
    const Endpoint& e = it->second;
    std::string url;
    url.append(e.scheme).append("://").append(e.host);
    if (e.port != 0) url.append(":").append(std::to_string(e.port));
    url.append(path);
    return url;
}

}  // namespace engine
