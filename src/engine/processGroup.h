#pragma once

// Whether a process group still has a member that runs. Plain POSIX and no Qt, so that quelvid-guard
// shares it with the runner.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// True while a member of process group `group` runs. A member that has ended but is not reaped yet
// (a zombie, which may last as long as its adopter takes to reap it: for ever under an init that never
// does) does not count, nor does one that cannot be looked at.
inline bool GroupHasRunningMember(int group) {
    if (group <= 0 || (::kill(-group, 0) != 0 && errno != EPERM))
        return false; // no member at all, zombies included: the common answer, and a cheap one
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return true; // no way to tell the zombies apart
    bool running = false;
    while (const dirent* entry = ::readdir(proc)) {
        const size_t digits = std::strlen(entry->d_name);
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9' || digits > 20)
            continue;
        char path[40] = "/proc/";
        std::memcpy(path + 6, entry->d_name, digits);
        std::memcpy(path + 6 + digits, "/stat", 6);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
        char text[512];
        const ssize_t got = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (got <= 0)
            continue;
        text[got] = '\0';
        const char* nameEnd = std::strrchr(text, ')');
        if (!nameEnd || nameEnd[1] != ' ' || nameEnd[2] == '\0')
            continue;
        const char state = nameEnd[2];
        char* rest = nullptr;
        std::strtol(nameEnd + 3, &rest, 10); // the parent
        if (std::strtol(rest, nullptr, 10) == group && state != 'Z' && state != 'X') {
            running = true;
            break;
        }
    }
    ::closedir(proc);
    return running;
}

// What quelvid-guard tells the program of its child's end, written to its report pipe once the child
// and its group have gone (after the start's report: an errno, 0 for a started child).
struct TGuardEndReport {
    static constexpr int MAGIC = 0x51564745; // "QVGE"
    int Magic = MAGIC;
    int Signal = 0;      // the signal that ended the child; 0 when it exited by itself
    int OutOfMemory = 0; // 1 when the kernel's OOM killer ended it
    int Reserved = 0;
    long long PeakKiB = 0; // the child's own peak resident set (and that of what it waited for)
};

// The kernel's count of processes its OOM killer has ended (system-wide, memory cgroups' kills
// included); -1 when it cannot be read. A child that died of SIGKILL that nobody of ours sent, while
// this count rose, was ended by the OOM killer.
inline long long OomKillCount() {
    const int fd = ::open("/proc/vmstat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[16384];
    size_t size = 0;
    ssize_t got;
    while (size < sizeof text - 1 && (got = ::read(fd, text + size, sizeof text - 1 - size)) > 0)
        size += size_t(got);
    ::close(fd);
    text[size] = '\0';
    static const char key[] = "\noom_kill ";
    const char* at = std::strstr(text, key);
    return at ? std::strtoll(at + sizeof key - 1, nullptr, 10) : -1;
}

// The signal by which the program pauses and resumes the child of a guard: queued with sigqueue, its
// value 1 to pause (the guard stops the child's whole group with SIGSTOP) or 0 to resume (SIGCONT).
// A real-time signal, so that requests that wait together (the guard was busy, or itself stopped)
// arrive in the order they were sent, each of them.
inline int GuardPauseSignal() {
    return SIGRTMIN;
}
