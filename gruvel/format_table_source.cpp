#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <string_view>

#include "gruvel/table_source.h"

namespace {

constexpr std::string_view header =
    "/*************************************************\n"
    "*                      Zelk                      *\n"
    "*************************************************/\n"
    "\n"
    "/* This file is automatically written by the gruvel auxiliary \n"
    "program. If you edit it by hand, you might like to edit the Makefile to \n"
    "prevent its ever being regenerated.\n"
    "\n"
    "This file is #included in the compilation of zelk.c to build the default\n"
    "character tables which are used when no tables are passed to the compile\n"
    "function. */\n"
    "\n"
    "static unsigned char zelk_default_tables[] = {\n"
    "\n"
    "/* This table is a lower casing table. */\n"
    "\n";

constexpr std::string_view case_flip_comment =
    "/* This table is a case flipping table. */\n"
    "\n";

constexpr std::string_view class_maps_comment =
    "/* This table contains bit maps for various character classes.\n"
    "Each map is 32 bytes long and the bits run from the least\n"
    "significant end of each byte. The classes that have their own\n"
    "maps are: space, xdigit, digit, upper, lower, word, graph\n"
    "print, punct, and cntrl. Other classes are built from combinations. */\n"
    "\n";

constexpr std::string_view char_types_comment =
    "/* This table identifies various classes of character by individual bits:\n"
    "  0x01   white space character\n"
    "  0x02   letter\n"
    "  0x04   decimal digit\n"
    "  0x08   hexadecimal digit\n"
    "  0x10   alphanumeric or '_'\n"
    "  0x80   regular expression metacharacter or binary zero\n"
    "*/\n"
    "\n";

constexpr std::string_view trailer =
    "\n"
    "/* End of chartables.c */\n";

static_assert(header.size() == 578 && case_flip_comment.size() == 44 &&
                  class_maps_comment.size() == 313 && char_types_comment.size() == 261 &&
                  trailer.size() == 27,
              "table_source_length counts these texts");

constexpr std::size_t values_per_row = 8;
constexpr std::size_t rows_per_table = char_codes / values_per_row;
constexpr std::size_t rows_per_map = class_map_length / values_per_row;

using bytes = std::span<const std::uint8_t>;

// The bytes from first on, count of them. Spans are cut here from the data pointer, and
// digits looked up in a plain array, because subspan() and operator[] check their bounds
// under _GLIBCXX_ASSERTIONS, as distributions build, by calling into libstdc++, which the
// command does not otherwise need. Every index is in bounds by the layout.
bytes cut(const std::uint8_t *data, std::size_t first, std::size_t count) {
  return {data + first, count};
}

char *put_text(char *at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// "%3d" for 0 to 255.
char *put_decimal(char *at, unsigned value) {
  at[0] = value >= 100 ? static_cast<char>('0' + value / 100) : ' ';
  at[1] = value >= 10 ? static_cast<char>('0' + value / 10 % 10) : ' ';
  at[2] = static_cast<char>('0' + value % 10);
  return at + 3;
}

// "0x%02x".
char *put_hex(char *at, unsigned value) {
  constexpr char digits[] = "0123456789abcdef";
  at[0] = '0';
  at[1] = 'x';
  at[2] = digits[value >> 4 & 0xf];
  at[3] = digits[value & 0xf];
  return at + 4;
}

using put_value = char *(*)(char *, unsigned);

// Two blanks, then each value of the row followed by a comma.
char *put_row(char *at, bytes row, put_value put) {
  at = put_text(at, "  ");
  for (const std::uint8_t value : row) {
    at = put(at, value);
    *at++ = ',';
  }
  return at;
}

// Rows of eight values, with an empty line after each group of rows: after the whole of a
// case table, after each class map.
char *put_rows(char *at, bytes table, put_value put, std::size_t rows_per_group) {
  for (std::size_t row = 0; row * values_per_row < table.size(); ++row) {
    at = put_row(at, cut(table.data(), row * values_per_row, values_per_row), put);
    *at++ = '\n';
    if (row % rows_per_group == rows_per_group - 1) {
      *at++ = '\n';
    }
  }
  return at;
}

// The first and last code of a row, as a character where it prints and as a number where it
// does not; both forms have the same width, so the labels line up.
char *put_label(char *at, int first, int last) {
  if (std::isprint(first)) {
    at = put_text(at, " ");
    *at++ = static_cast<char>(first);
    at = put_text(at, " -");
  } else {
    at = put_decimal(at, static_cast<unsigned>(first));
    *at++ = '-';
  }
  if (std::isprint(last)) {
    at = put_text(at, " ");
    *at++ = static_cast<char>(last);
    at = put_text(at, " ");
  } else {
    at = put_decimal(at, static_cast<unsigned>(last));
  }
  return at;
}

char *put_labelled_rows(char *at, bytes table) {
  for (std::size_t first = 0; first < table.size(); first += values_per_row) {
    at = put_row(at, cut(table.data(), first, values_per_row), put_hex);
    if (first + values_per_row < table.size()) {
      at = put_text(at, " /* ");
    } else {
      // The last value of the array has no comma: its row closes the array.
      at = put_text(at - 1, "};/* ");
    }
    at = put_label(at, static_cast<int>(first), static_cast<int>(first + values_per_row - 1));
    at = put_text(at, " */\n");
  }
  return at;
}

}  // namespace

table_source format_table_source(const char_tables &block) {
  const std::uint8_t *all = block.data();
  table_source text;
  char *at = text.data();
  at = put_text(at, header);
  at = put_rows(at, cut(all, lower_case_offset, char_codes), put_decimal, rows_per_table);
  at = put_text(at, case_flip_comment);
  at = put_rows(at, cut(all, case_flip_offset, char_codes), put_decimal, rows_per_table);
  at = put_text(at, class_maps_comment);
  at = put_rows(at, cut(all, class_maps_offset, class_map_count * class_map_length), put_hex,
                rows_per_map);
  at = put_text(at, char_types_comment);
  at = put_labelled_rows(at, cut(all, char_types_offset, char_codes));
  put_text(at, trailer);
  return text;
}
