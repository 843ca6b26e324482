#include "PrivateXServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::chrono::seconds kStartPatience{30};

// The text of a file open for reading and writing, from its start.
std::string fileText(int file) {
    std::string text;
    char chunk[512];
    ssize_t got = 0;
    for (off_t offset = 0; (got = pread(file, chunk, sizeof chunk, offset)) > 0; offset += got)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

} // namespace

PrivateXServer::~PrivateXServer() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

bool PrivateXServer::start(const std::string& screen) {
    // The server's own messages go to a log of its own, shown only when it fails to start: it
    // must not hold the test's output open, nor fill it. The log has no name from the start,
    // so that nothing is left behind however the test ends.
    std::string logTemplate =
        (std::filesystem::temp_directory_path() / "tonarik-xvfb-XXXXXX").string();
    const int log = mkstemp(logTemplate.data());
    if (log < 0) {
        m_error = std::string("no log file: ") + std::strerror(errno);
        return false;
    }
    unlink(logTemplate.c_str());

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        close(log);
        m_error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    // Xvfb writes the display number it chose, and a line break, once it takes clients.
    // -noreset: it would otherwise reset when its last client leaves.
    const std::string displayFd = std::to_string(pipeEnds[1]);
    std::vector<std::string> arguments{"Xvfb", "-displayfd", displayFd, "-screen", "0",
                                       screen, "-nolisten",  "tcp",     "-noreset"};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The server ends with the test, however the test ends: a test killed or aborted
        // leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
        close(pipeEnds[0]);
        execvp("Xvfb", argv.data());
        const std::string why = std::string("cannot run Xvfb: ") + std::strerror(errno) + "\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, why.data(), why.size());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (m_pid < 0) {
        close(log);
        close(pipeEnds[0]);
        m_error = std::string("cannot start Xvfb: ") + std::strerror(errno);
        return false;
    }

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        char chunk[16];
        const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        number.append(chunk, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    const bool started = !number.empty() && number.back() == '\n';
    if (!started)
        m_error = "Xvfb (Debian: xvfb) did not start taking clients; it said:\n" + fileText(log);
    close(log);
    if (!started)
        return false;
    number.pop_back();
    m_display = ":" + number;
    return true;
}
