#pragma once
#include <functional>
#include <optional>
#include <span>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Runs the work in a child process as another user, with that user's group and the groups
// given (only the superuser can do this), and answers what the work returned; nothing when
// the child could not become that user, the work raised, or the child did not end normally.
inline std::optional<Text> AsAnotherUser(uid_t user, gid_t group, std::span<const gid_t> groups,
                                         const std::function<Text()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(2);
        try {
            const Text answer = work();
            ::_exit(::write(pipe[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size()) ? 0 : 1);
        } catch (...) {
            ::_exit(1);
        }
    }
    ::close(pipe[1]);
    Text answer;
    char bytes[4096];
    for (ssize_t count; child > 0 && (count = ::read(pipe[0], bytes, sizeof bytes)) > 0;) answer.append(bytes, count);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return answer;
}

}  // namespace tesl
