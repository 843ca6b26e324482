/*
 * Starts a program with posix_spawn and follows it through its process id until it has been
 * reaped. The id is the one state the methods share: above zero there is a child to signal or wait
 * for, -1 means there is none. Both isRunning() and stop() reset it after their wait, so that a
 * reaped id is not signalled again.
 */
#include "ChildProgram.h"

#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProgram::ChildProgram(const std::string& path, const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProgram::~ChildProgram() {
    stop();
}

bool ChildProgram::isRunning() {
    // With WNOHANG, waitpid returns 0 while the child still runs and its id once it has ended.
    if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) != 0)
        m_pid = -1;
    return m_pid > 0;
}

long ChildProgram::peakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view kField = "VmHWM:";
        // stol skips the blanks and stops at the unit, so "VmHWM:   31640 kB" gives 31640.
        if (line.starts_with(kField))
            return std::stol(line.substr(kField.size()));
    }
    return 0;
}

void ChildProgram::stop() {
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
