#ifndef GRUVEL_TABLE_SOURCE_H
#define GRUVEL_TABLE_SOURCE_H

// The tables source text: the commented C definition of zelk_default_tables that a library's
// build saves as chartables.c.

#include <array>
#include <cstddef>

#include "char_tables/char_tables.h"

// Every row of a table has a fixed width whatever the values and labels, so the text has the
// same length in every locale: 578 bytes of header, two 32-row decimal tables of 35-byte rows
// with their comments, the 40 hexadecimal rows of the class bitmaps (43 bytes) with an empty
// line after each map, and the 32 labelled rows (57 bytes) of the type table with the trailer.
inline constexpr std::size_t table_source_length =
    578 + (32 * 35 + 1) + 44 + (32 * 35 + 1) + 313 + (40 * 43 + 10) + 261 + (32 * 57) + 27;

using table_source = std::array<char, table_source_length>;

// Turns a block into the text. The labels of the type table ask the print class of the
// locale in force.
table_source format_table_source(const char_tables &block);

// Writes the text of a block to standard output in one write, then flushes and closes it.
// On failure it says on standard error what failed and returns false.
bool write_table_source(const char_tables &block);

#endif
