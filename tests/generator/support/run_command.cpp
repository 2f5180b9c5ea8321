/*
 * Starts a program with posix_spawn, gathers what it writes and reports how it ended. The file
 * actions first give the child its three standard streams; the parent then drops its own write
 * ends, drains the pipes to their end and only after that waits for the child. Output that goes to
 * a size-limited temporary file is read back once the child has exited. Failures of the harness
 * itself throw std::runtime_error, while the child's own failures come back in the result.
 */
#include "run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace {

// The pointers borrow from the given strings, which must outlive their use; the null at the end is
// the terminator that argv and envp need.
std::vector<char *> c_strings(const std::vector<std::string> &strings) {
  std::vector<char *> out;
  for (const auto &s : strings) {
    out.push_back(const_cast<char *>(s.c_str()));
  }
  out.push_back(nullptr);
  return out;
}

// Reads both pipes to their end at once, so that neither can fill up and stall the child.
void drain(int out_fd, int err_fd, std::string &out, std::string &err) {
  struct pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string *sinks[2] = {&out, &err};
  // A descriptor of -1 counts as already finished, and poll skips negative descriptors, so a run
  // without an output pipe waits for standard error alone.
  int open = (out_fd >= 0) + (err_fd >= 0);
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not just POLLIN: a hang-up with no data left makes read return
      // 0, which retires the pipe.
      if (fds[i].fd >= 0 && fds[i].revents != 0) {
        char buffer[4096];
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->append(buffer, static_cast<std::size_t>(n));
        } else {
          close(fds[i].fd);
          fds[i].fd = -1;
          --open;
        }
      }
    }
  }
}

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  // The child shares this file offset and leaves it after its last byte, so reads name their
  // position: with 4096 bytes written, the first starts at 0 and the next, at 4096, returns 0.
  while ((n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// Starts the program with RLIMIT_FSIZE at limit, which the child takes with it, and the
// limit of this process back as it was at once.
int spawn_limited(pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                  char *const argv[], char *const envp[], rlim_t limit) {
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit limited = saved;
  // Only the soft limit drops; with the hard limit untouched, an unprivileged process can raise it
  // again.
  limited.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &limited);
  const int spawned = posix_spawn(pid, path, actions, nullptr, argv, envp);
  setrlimit(RLIMIT_FSIZE, &saved);
  return spawned;
}

}  // namespace

command_result run_command(const std::vector<std::string> &argv,
                           const std::vector<std::string> &env, stdout_to out) {
  int out_pipe[2] = {-1, -1};
  int err_pipe[2];
  std::FILE *out_file = nullptr;
  if ((out == stdout_to::pipe && pipe2(out_pipe, O_CLOEXEC) != 0) ||
      pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  switch (out) {
    case stdout_to::pipe:
      posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
      break;
    case stdout_to::dev_full:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case stdout_to::closed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
    case stdout_to::file_of_4096_bytes:
      out_file = std::tmpfile();
      if (out_file == nullptr) {
        throw std::runtime_error("tmpfile failed");
      }
      posix_spawn_file_actions_adddup2(&actions, fileno(out_file), 1);
      // An ignored signal stays ignored in the program that the child runs.
      std::signal(SIGXFSZ, SIG_IGN);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

  pid_t pid = -1;
  const int spawned = out_file != nullptr
                          ? spawn_limited(&pid, argv.at(0).c_str(), &actions,
                                          c_strings(argv).data(), c_strings(env).data(), 4096)
                          : posix_spawn(&pid, argv.at(0).c_str(), &actions, nullptr,
                                        c_strings(argv).data(), c_strings(env).data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end open, drain would never see end of file.
  if (out_pipe[1] >= 0) {
    close(out_pipe[1]);
  }
  close(err_pipe[1]);
  if (spawned != 0) {
    throw std::runtime_error("cannot start " + argv[0]);
  }

  command_result result;
  drain(out_pipe[0], err_pipe[0], result.out, result.err);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (out_file != nullptr) {
    result.out = read_all(fileno(out_file));
    std::fclose(out_file);
  }
  return result;
}
