/* Stands for the library's zelk.c: it includes the generated tables as the library does and
   lets the checks see the array. ZELK_TABLES_FILE names another file to include. */

#include "zelk_tables.h"

#ifndef ZELK_TABLES_FILE
#define ZELK_TABLES_FILE "chartables.c"
#endif
#include ZELK_TABLES_FILE

const unsigned char *zelk_tables(void) { return zelk_default_tables; }

unsigned long zelk_tables_length(void) { return (unsigned long)sizeof zelk_default_tables; }
