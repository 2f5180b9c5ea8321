#include <cstdio>
#include <cstdlib>

#include "char_tables/char_tables.h"
#include "gruvel/table_source.h"

// Takes no arguments and ignores any given. The locale is never set, so the tables are those
// of the "C" locale in which every program starts.
int main() {
  const char_tables_ptr block = build_char_tables();
  if (!block) {
    std::fputs("gruvel: out of memory\n", stderr);
    return EXIT_FAILURE;
  }
  // Through get(): unique_ptr's operator* checks for null by calling into libstdc++ under
  // _GLIBCXX_ASSERTIONS, and the block is known not to be null here.
  return write_table_source(*block.get()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
