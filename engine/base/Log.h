// The platform log. Formats are always the caller's own literals (checked by
// the compiler); text from data or peers goes in as a "%s" argument.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logAt(LogLevel level, const char* format, ...);
[[gnu::format(printf, 2, 0)]] void logv(LogLevel level, const char* format, va_list args);

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Replaces the sink (stderr by default); returns the previous one.
LogSink setLogSink(LogSink sink);

// Collects every log line while alive, for tests that check exact messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    size_t count() const { return lines_.size(); }
    bool contains(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace engine
