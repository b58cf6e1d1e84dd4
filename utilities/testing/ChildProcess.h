// Test support: waiting for a started program to end, and ending one that
// hangs, so that a program that waits for ever fails its case instead of
// holding up the whole run.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Waits for pid to end; after limitMs (milliseconds) it is killed, and
// *killed (when given) says so. Returns its wait status (a killed program's
// says so: WIFEXITED is false).
inline int WaitOrKill(pid_t pid, int limitMs = 30000, bool* killed = nullptr)
{
    int status = 0;
    if (killed) *killed = false;
    for (int waited = 0;; waited += 10) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) break;
        if (waited == limitMs) {
            ::kill(pid, SIGKILL);
            if (killed) *killed = true;
        }
        ::usleep(10000);
    }
    return status;
}
