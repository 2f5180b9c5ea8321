// write_expected_tables FILE: writes the block built in the "C" locale, the 1088 bytes that a
// library's compiled zelk_default_tables must hold.

#include <cstdio>

#include "char_tables/char_tables.h"

int main(int argc, char **argv) {
  const char_tables_ptr block = build_char_tables();
  if (argc != 2 || !block) {
    return 1;
  }
  std::FILE *file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(block->data(), 1, block->size(), file) == block->size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
