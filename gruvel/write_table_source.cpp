/*
 * Formats the complete text in memory before it touches standard output, then goes through the
 * output steps in order and stops at the first that fails.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gruvel/table_source.h"

namespace {

// Reads errno itself, so no other library call may come between the failing one and this.
bool fail(const char *what) {
  std::fprintf(stderr, "gruvel: %s: %s\n", what, std::strerror(errno));
  return false;
}

}  // namespace

bool write_table_source(const char_tables &block) {
  const table_source text = format_table_source(block);
  // Unbuffered, stdio hands the whole text to the system in one write.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    return fail("cannot write standard output");
  }
  if (std::fflush(stdout) != 0) {
    return fail("cannot flush standard output");
  }
  if (std::fclose(stdout) != 0) {
    return fail("cannot close standard output");
  }
  return true;
}
