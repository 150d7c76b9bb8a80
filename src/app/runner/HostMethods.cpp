/*
 * Matches the signature of each registered native against the argument forms a script can write
 * and lists the name with that form's suffix; a signature outside the table, such as a text
 * query's, adds no line.
 */
#include "app/runner/HostMethods.h"

#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"

namespace runner {
namespace {

struct ScriptForm {
    const char* signature;
    const char* suffix;  // what follows the name in a script's host line
};

constexpr ScriptForm kForms[] = {
    {engine::jni::kNoArg, ""}, {engine::jni::kIntArg, " int"}, {engine::jni::kTextArg, " text"}};

}  // namespace

std::vector<std::string> scriptableHostMethods(const engine::DesktopHost& host) {
    std::vector<std::string> out;
    for (const auto& [name, method] : host.natives()) {
        for (const ScriptForm& form : kForms) {
            if (method.signature == form.signature) out.push_back(name + form.suffix);
        }
    }
    return out;
}

}  // namespace runner
