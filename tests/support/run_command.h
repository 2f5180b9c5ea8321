#ifndef GRUVEL_TESTS_RUN_COMMAND_H
#define GRUVEL_TESTS_RUN_COMMAND_H

#include <string>
#include <vector>

enum class stdout_to { pipe, dev_full, closed };

struct command_result {
  int exit_status = -1;  // -1 when the command did not exit normally
  std::string out, err;
};

// Runs a program with exactly the given arguments and environment, standard input empty.
command_result run_command(const std::vector<std::string> &argv,
                           const std::vector<std::string> &env, stdout_to out = stdout_to::pipe);

#endif
