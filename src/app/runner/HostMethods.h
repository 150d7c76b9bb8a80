// The native methods a run script's host lines can call, for tools that
// write scripts (the soak): one line each, in name order, as a script
// writes the call: "NAME", "NAME int" or "NAME text". Text queries are
// answered, not called, so they are left out.
#pragma once

#include <string>
#include <vector>

namespace engine {
class DesktopHost;
}

namespace runner {

std::vector<std::string> scriptableHostMethods(const engine::DesktopHost& host);

}  // namespace runner
