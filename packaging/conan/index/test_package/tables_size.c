/* The generated tables hold gruvel's 1088 bytes. */
#include <stdio.h>

#include "chartables.c"

int main(void) {
  /* Including the definition itself lets sizeof see the whole array, one byte per element. */
  if (sizeof zelk_default_tables != 1088) {
    /* The cast makes the size_t match %u. */
    fprintf(stderr, "zelk_default_tables has %u bytes, want 1088\n",
            (unsigned)sizeof zelk_default_tables);
    return 1;
  }
  puts("gruvel's tables: 1088 bytes");
  return 0;
}
