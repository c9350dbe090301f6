#pragma once
// Runs a piece of a test in a child process: to kill it, to let it hold a lock of its own, or
// to run it without root's rights (a root test process reads every file, whatever its mode).

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testsupport {

/// The user id children drop to when the tests run as root ("nobody").
constexpr uid_t UnprivilegedId = 65534;

/// True when the test process can change to another user (it runs as root).
inline bool RunsAsRoot() { return ::geteuid() == 0; }

/// Runs `body` in a child process, as "nobody" when `unprivileged` and the tests run as root;
/// returns the child's exit status (body's return value), or 128 + the signal that ended it.
inline int RunInChild(const std::function<int()>& body, bool unprivileged = false) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (unprivileged && RunsAsRoot()) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedId) != 0 || ::setuid(UnprivilegedId) != 0) ::_exit(125);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace testsupport
