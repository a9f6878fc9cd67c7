#include "engine/signalBackstop.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace {

int wakePipe[2] = {-1, -1};
std::atomic<int> armedSignal{0};
std::string farewell;

static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");

void writeAll(int fd, const char* text, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        size -= size_t(written);
    }
}

// Each child of this process leads a process group of its own (an encoder's guard, ffprobe):
// the whole group is asked to end.
void endChildGroups() {
    const long self = long(::getpid());
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return;
    while (const dirent* entry = ::readdir(proc)) {
        const char* name = entry->d_name;
        if (name[0] < '1' || name[0] > '9' || std::strlen(name) > 20)
            continue;
        char path[40] = "/proc/";
        std::strcat(std::strcat(path, name), "/stat");
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char text[512];
        const ssize_t got = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (got <= 0)
            continue;
        text[got] = '\0';
        // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
        const char* nameEnd = std::strrchr(text, ')');
        if (!nameEnd || nameEnd[1] != ' ' || nameEnd[2] == '\0')
            continue;
        char* rest = nullptr;
        const long parent = std::strtol(nameEnd + 3, &rest, 10);
        const long group = std::strtol(rest, nullptr, 10);
        const long pid = std::strtol(name, nullptr, 10);
        if (parent != self)
            continue;
        // SIGCONT after it: a paused guard or encoder takes its SIGTERM only once it runs again.
        const pid_t target = group == pid ? -pid_t(pid) : pid_t(pid);
        ::kill(target, SIGTERM);
        ::kill(target, SIGCONT);
    }
    ::closedir(proc);
}

void* watch(void*) {
    // A log nobody reads must not end the process by SIGPIPE before its status is set.
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
    char byte;
    for (;;) {
        const ssize_t got = ::read(wakePipe[0], &byte, 1);
        if (got == 1 && armedSignal.load() != 0)
            break;
        if (got == 0 || (got < 0 && errno != EINTR))
            return nullptr;
    }
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += SIGNAL_BACKSTOP_MS / 1000;
    deadline.tv_nsec += long(SIGNAL_BACKSTOP_MS % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    // Still here: the orderly end did not come in time.
    endChildGroups();
    // Only when the write cannot block: a log that nobody reads may be what held the main thread.
    pollfd log = {STDERR_FILENO, POLLOUT, 0};
    if (farewell.size() <= PIPE_BUF && ::poll(&log, 1, 0) == 1 && (log.revents & POLLOUT) != 0)
        writeAll(STDERR_FILENO, farewell.data(), farewell.size());
    ::_exit(128 + armedSignal.load());
}

} // namespace

void InstallSignalBackstop(const char* lastWords) {
    if (wakePipe[0] >= 0)
        return;
    farewell = lastWords ? lastWords : "";
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    // The thread is started with every signal blocked, so that none is ever handled on it.
    sigset_t all, previous;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    ::pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    if (::pthread_create(&thread, &attributes, watch, nullptr) != 0) {
        ::close(wakePipe[0]);
        ::close(wakePipe[1]);
        wakePipe[0] = wakePipe[1] = -1;
    }
    ::pthread_attr_destroy(&attributes);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void ArmSignalBackstop(int signal) noexcept {
    if (wakePipe[1] < 0)
        return;
    int none = 0;
    if (!armedSignal.compare_exchange_strong(none, signal))
        return;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}
