// Where the game's servers are: named endpoints (scheme, host, port) set by
// the runner or the build, never written into code. An endpoint that was
// not set makes requests to it fail at once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Endpoint {
    std::string scheme = "http";  // "http" or "https"
    std::string host;             // a name or an IPv4 address; no user, path or port
    uint16_t port = 0;            // 0: the scheme's default
    bool operator==(const Endpoint&) const = default;
};

class NetSettings {
public:
    static NetSettings& instance();

    // False (and nothing changes) when the endpoint is not well formed.
    bool setEndpoint(std::string_view name, Endpoint endpoint);
    // "scheme://host[:port]" with nothing after the authority.
    bool setEndpointFromUrl(std::string_view name, std::string_view url);
    void clearEndpoint(std::string_view name);
    void clear() { endpoints_.clear(); }
    std::optional<Endpoint> endpoint(std::string_view name) const;

    // The URL of `path` (starting with "/") on the named endpoint; empty
    // when the endpoint is unset or the path is not a plain path.
    std::string urlFor(std::string_view name, std::string_view path) const;

    static bool isValid(const Endpoint& endpoint);

private:
    std::map<std::string, Endpoint, std::less<>> endpoints_;
};

}  // namespace engine
