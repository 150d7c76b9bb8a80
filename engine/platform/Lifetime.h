// A lifetime token for callbacks that may outlive their target. An object
// holds a Lifetime member and hands out watch(); once the object is gone the
// watch has expired, and whoever holds it drops the call. A copied object
// gets a lifetime of its own.
#pragma once

#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<const char> token_;
};

}  // namespace engine
