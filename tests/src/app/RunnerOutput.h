// A run's lines on a C stream, as the program writes them to standard
// output, read back as text.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

namespace sbtest {

class RunnerOutput {
public:
    RunnerOutput() : file_(std::tmpfile()) {}
    ~RunnerOutput() {
        if (file_) std::fclose(file_);
    }
    RunnerOutput(const RunnerOutput&) = delete;
    RunnerOutput& operator=(const RunnerOutput&) = delete;

    std::FILE* file() const { return file_; }

    // What is on the file now, without flushing the stream: the runner
    // flushes each line itself.
    std::string str() const {
        std::string text;
        char chunk[4096];
        for (off_t at = 0; file_;) {
            const ssize_t got = ::pread(fileno(file_), chunk, sizeof chunk, at);
            if (got <= 0) break;
            text.append(chunk, static_cast<size_t>(got));
            at += got;
        }
        return text;
    }

    // Starts the file over, empty.
    void clear() {
        if (!file_) return;
        std::fflush(file_);
        if (::ftruncate(fileno(file_), 0) == 0) std::rewind(file_);
    }

private:
    std::FILE* file_;
};

}  // namespace sbtest
