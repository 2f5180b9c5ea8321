/* Stands for the library's zelk.c: it includes the generated tables as the library does and
   lets the checks see the array. */

#include "zelk_tables.h"

#include "chartables.c"

const unsigned char *zelk_tables(void) { return zelk_default_tables; }

unsigned long zelk_tables_length(void) { return (unsigned long)sizeof zelk_default_tables; }
