// What the progress actions drive: anything with a percentage (0 to 100).
// The progress timer widget implements it.
#pragma once

namespace engine {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
