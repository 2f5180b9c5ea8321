#ifndef GRUVEL_TESTS_RUN_COMMAND_H
#define GRUVEL_TESTS_RUN_COMMAND_H

#include <string>
#include <vector>

// Where the command's standard output goes: a pipe that the caller reads, /dev/full, nowhere,
// or a regular file that may grow to 4096 bytes only (RLIMIT_FSIZE, with SIGXFSZ ignored, so
// that a write past it fails with EFBIG), whose contents the caller reads.
enum class stdout_to { pipe, dev_full, closed, file_of_4096_bytes };

struct command_result {
  int exit_status = -1;  // -1 when the command did not exit normally
  std::string out, err;
};

// Runs a program with exactly the given arguments and environment, standard input empty.
command_result run_command(const std::vector<std::string> &argv,
                           const std::vector<std::string> &env, stdout_to out = stdout_to::pipe);

#endif
