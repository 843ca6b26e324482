#include "BackgroundProcess.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// What the started program writes on its standard output, a pipe to the starter, once ready.
constexpr char kReady = '\n';

class Pipe {
public:
    Pipe() {
        if (pipe2(m_ends, O_CLOEXEC) != 0)
            m_ends[0] = m_ends[1] = -1;
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool isOpen() const { return m_ends[0] >= 0; }
    int readEnd() const { return m_ends[0]; }
    int writeEnd() const { return m_ends[1]; }
    void closeEnd(int end) {
        if (m_ends[end] >= 0)
            close(m_ends[end]);
        m_ends[end] = -1;
    }

private:
    int m_ends[2] = {-1, -1};
};

// Waits for the ready byte; false where the pipe closes first (the program ended) or the
// patience runs out.
bool readyWithin(int readEnd, std::chrono::milliseconds patience) {
    pollfd ready{readEnd, POLLIN, 0};
    int polled = 0;
    do
        polled = poll(&ready, 1, static_cast<int>(patience.count()));
    while (polled < 0 && errno == EINTR);
    char byte = 0;
    return polled > 0 && read(readEnd, &byte, 1) == 1 && byte == kReady;
}

} // namespace

bool clipboardOutlivesTheProgram() {
#ifdef Q_OS_DARWIN
    return true;
#else
    return false;
#endif
}

bool startInBackground(const QString& program, const QStringList& arguments,
                       std::chrono::milliseconds patience) {
    Pipe toStarter;
    if (!toStarter.isOpen())
        return false;
    const QByteArray path = program.toLocal8Bit();
    std::vector<QByteArray> words{path};
    words.reserve(std::size_t(arguments.size()) + 1);
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // dup2 leaves the copy open across exec, where the pipe's own ends close.
    posix_spawn_file_actions_adddup2(&actions, toStarter.writeEnd(), STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, path.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    toStarter.closeEnd(1);
    const bool ready = readyWithin(toStarter.readEnd(), patience);
    // One that ended before it was ready is gathered; one that runs on is the init process's
    // to gather once this process ends.
    waitpid(child, nullptr, WNOHANG);
    return ready;
}

void tellStarterReady() {
    std::fputc(kReady, stdout);
    std::fflush(stdout);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
}

} // namespace platform
