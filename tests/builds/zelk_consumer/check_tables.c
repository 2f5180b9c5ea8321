/* check_tables EXPECTED: exits 0 when the compiled array holds exactly the bytes of the file
   EXPECTED, and so does the second array where the build has one (ZELK_SECOND_TABLES), else
   says where they differ and exits 1. */

#include <stdio.h>

#include "zelk_tables.h"

int main(int argc, char **argv) {
  unsigned char expected[2048];
  unsigned long length;
  unsigned long i;
  FILE *file;

  if (argc != 2 || (file = fopen(argv[1], "rb")) == NULL) {
    fprintf(stderr, "usage: check_tables EXPECTED\n");
    return 1;
  }
  length = (unsigned long)fread(expected, 1, sizeof expected, file);
  fclose(file);
  if (length != zelk_tables_length()) {
    fprintf(stderr, "array has %lu bytes, want %lu\n", zelk_tables_length(), length);
    return 1;
  }
  for (i = 0; i < length; ++i) {
    if (zelk_tables()[i] != expected[i]) {
      fprintf(stderr, "array[%lu] = 0x%02x, want 0x%02x\n", i, zelk_tables()[i], expected[i]);
      return 1;
    }
#ifdef ZELK_SECOND_TABLES
    if (zelk_second_tables()[i] != expected[i]) {
      fprintf(stderr, "second array[%lu] = 0x%02x, want 0x%02x\n", i, zelk_second_tables()[i],
              expected[i]);
      return 1;
    }
#endif
  }
  printf("%lu bytes as expected\n", length);
  return 0;
}
