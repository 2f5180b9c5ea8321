// The command as a build runs it: the text on standard output, nothing on standard error and
// exit 0; the same text whatever the arguments, the locale variables and the contents of new
// memory; and an honest exit 1 with one line on standard error when the text cannot be
// written, in whole or in part, when standard output cannot be closed, or when there is no
// memory.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

const std::string gruvel = GRUVEL_PATH;
const std::string gruvel_no_memory = GRUVEL_NO_MEMORY_PATH;
const std::string gruvel_failing_close = GRUVEL_FAILING_CLOSE_PATH;
constexpr std::size_t text_length = 7019;

// The Latin-1 locale that the test fixture made, so that the locale variables name a locale
// that exists and would change the tables if the command let them.
std::vector<std::string> latin1_env() {
  const char *locpath = std::getenv("LOCPATH");
  return {"LOCPATH=" + std::string(locpath != nullptr ? locpath : ""), "LANG=de_DE.ISO-8859-1",
          "LC_ALL=de_DE.ISO-8859-1", "LC_CTYPE=de_DE.ISO-8859-1"};
}

std::string failure_line(const char *what, int error) {
  return std::string("gruvel: ") + what + ": " + std::strerror(error) + "\n";
}

TEST(GruvelCommand, WritesTheTextAndExitsZero) {
  const auto plain = run_command({gruvel}, {});
  EXPECT_EQ(plain.exit_status, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(plain.out.size(), text_length);
  EXPECT_EQ(plain.out.rfind("/* End of chartables.c */\n"), plain.out.size() - 26);

  const struct {
    const char *what;
    std::vector<std::string> argv, env;
  } cases[] = {
      {"a second run", {gruvel}, {}},
      {"arguments", {gruvel, "--help", "-o", "out.c", "x"}, {}},
      {"locale variables of a Latin-1 locale", {gruvel}, latin1_env()},
      // glibc then fills every new allocation with 0x5a: the maps must be cleared, not found
      // clear.
      {"new memory that is not zero (MALLOC_PERTURB_)", {gruvel}, {"MALLOC_PERTURB_=165"}},
  };
  for (const auto &c : cases) {
    const auto run = run_command(c.argv, c.env);
    EXPECT_EQ(run.exit_status, 0) << c.what;
    EXPECT_EQ(run.err, "") << c.what;
    EXPECT_TRUE(run.out == plain.out) << c.what << " changed the text";
  }
}

TEST(GruvelCommand, ReportsWhatFailed) {
  const struct {
    const char *what;
    std::string program;
    stdout_to out;
    std::string err;
    std::size_t written;
  } cases[] = {
      {"standard output on /dev/full", gruvel, stdout_to::dev_full,
       failure_line("cannot write standard output", ENOSPC), 0},
      {"standard output closed", gruvel, stdout_to::closed,
       failure_line("cannot write standard output", EBADF), 0},
      // The file takes the first 4096 bytes; the write of the rest fails.
      {"a short write: a file that may not grow past 4096 bytes", gruvel,
       stdout_to::file_of_4096_bytes, failure_line("cannot write standard output", EFBIG), 4096},
      // A network file system reports a delayed write error at close.
      {"a close that fails", gruvel_failing_close, stdout_to::pipe,
       failure_line("cannot close standard output", EIO), text_length},
      {"no storage for the block", gruvel_no_memory, stdout_to::pipe, "gruvel: out of memory\n", 0},
  };
  for (const auto &c : cases) {
    const auto run = run_command({c.program}, {}, c.out);
    EXPECT_EQ(run.exit_status, 1) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(run.out.size(), c.written) << c.what;
  }
}

}  // namespace
