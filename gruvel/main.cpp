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
  return write_table_source(*block) ? EXIT_SUCCESS : EXIT_FAILURE;
}
