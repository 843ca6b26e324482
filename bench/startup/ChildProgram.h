#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program started for one measurement: spawned at once, its output and messages discarded so
// that they cannot mix with the figures, and ended with SIGTERM once it has been observed.
class ChildProgram {
public:
    explicit ChildProgram(const std::string& path, const std::vector<std::string>& arguments = {});
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // Collects the child's exit status if it has ended on its own.
    bool isRunning();
    // The peak resident set size so far (VmHWM), in KiB, or 0 if it cannot be read.
    long peakResidentKiB() const;
    void stop();

private:
    pid_t m_pid = -1;
};
