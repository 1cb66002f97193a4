/*
 * Runs a program directly with its arguments and collects its output, its errors and its exit
 * code. Run ties three pipes to the child's standard streams, spawns it, closes the child's ends
 * in the parent, lets Exchange move the data until both outputs end, and then waits for the child.
 * The order matters, because waiting before the outputs are drained could block both sides.
 */
#include "firewall/CommandRunner.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kvsrvnetfw {

namespace {

class TPipe
{
public:
    TPipe()
    {
        // With close-on-exec the child keeps only the copies made by dup2. Otherwise it would
        // inherit the write end of its own input and never see that input end.
        if (pipe2(FEnds, O_CLOEXEC) != 0) {
            FEnds[0] = FEnds[1] = -1;
        }
    }
    ~TPipe()
    {
        CloseRead();
        CloseWrite();
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;

    bool Valid() const { return FEnds[0] >= 0; }
    int Read() const { return FEnds[0]; }
    int Write() const { return FEnds[1]; }
    void CloseRead() { CloseEnd(0); }
    void CloseWrite() { CloseEnd(1); }

private:
    void CloseEnd(int i)
    {
        if (FEnds[i] >= 0) {
            close(FEnds[i]);
            FEnds[i] = -1;
        }
    }
    int FEnds[2];
};

// Feeds the input and drains both outputs together, so a chatty child never blocks on a full pipe.
void Exchange(TPipe& in, TPipe& out, TPipe& err, const std::string& input, TCommandOutcome& outcome)
{
    std::size_t written = 0;
    // With nothing to send, the input is closed at once, so a child that reads it gets end of file
    // instead of waiting.
    if (input.empty()) {
        in.CloseWrite();
    }
    // A write larger than the free space in the pipe now returns a partial count instead of
    // blocking while the child waits for its output to be read.
    fcntl(in.Write(), F_SETFL, O_NONBLOCK);
    char buffer[4096];
    while (out.Read() >= 0 || err.Read() >= 0) {
        // A closed end is -1 here, and poll skips negative descriptors, so the three slots can
        // stay in place as the pipes finish.
        pollfd fds[3] = {{out.Read(), POLLIN, 0}, {err.Read(), POLLIN, 0}, {in.Write(), POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) {
            const ssize_t n = write(in.Write(), input.data() + written, input.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            if ((n < 0 && errno != EAGAIN) || written == input.size()) {
                in.CloseWrite();
            }
        }
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLERR | POLLHUP))) {
                continue;
            }
            TPipe& pipe = i == 0 ? out : err;
            const ssize_t n = read(pipe.Read(), buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? outcome.Output : outcome.Errors).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // End of file or a real error closes this output; the loop ends when both are
                // closed.
                pipe.CloseRead();
            }
        }
    }
}

} // namespace

TCommandOutcome TCommandRunner::Run(const std::vector<std::string>& argv, const std::string& input)
{
    TCommandOutcome outcome;
    TPipe in, out, err;
    if (argv.empty() || !in.Valid() || !out.Valid() || !err.Valid()) {
        outcome.ExitCode = 127;
        outcome.Errors = "The command could not be started.";
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Read(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Write(), STDERR_FILENO);

    // The pointers borrow the strings in argv, which outlive the spawn. The null entry marks the
    // end of the list.
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp returns the error number itself and doesn't report it through errno.
    const int spawned = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        outcome.ExitCode = 127;
        outcome.Errors = argv[0] + ": " + std::strerror(spawned);
        return outcome;
    }
    // While the parent held the write ends open, its reads would never reach end of file and
    // Exchange would not return.
    in.CloseRead();
    out.CloseWrite();
    err.CloseWrite();
    Exchange(in, out, err, input, outcome);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        outcome.ExitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // A child ended by SIGKILL, signal 9, gives 137.
        outcome.ExitCode = 128 + WTERMSIG(status);
    }
    return outcome;
}

// An empty entry in PATH means the current folder. The check for a regular file is needed because
// folders can pass the execute check too.
bool TCommandRunner::IsOnPath(const std::string& program) const
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/sbin:/usr/bin:/sbin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        struct stat info{};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace Kvsrvnetfw
