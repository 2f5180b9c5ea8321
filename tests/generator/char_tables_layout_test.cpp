/*
 * Compares the header's offsets, type bits and block size with literal numbers, so that a change
 * to a constant has to be made here as well.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "char_tables/char_tables.h"

// The layout is also the layout of the generated array, which the library indexes with
// these numbers.
TEST(CharTablesLayout, OffsetsAndBits) {
  const struct {
    std::string_view name;
    // The one-byte type bits widen to std::size_t here, so a failure prints them as numbers and
    // not as characters.
    std::size_t got, want;
  } cases[] = {
      {"char_tables_length", char_tables_length, 1088},
      {"lower_case_offset", lower_case_offset, 0},
      {"case_flip_offset", case_flip_offset, 256},
      {"class_maps_offset", class_maps_offset, 512},
      {"char_types_offset", char_types_offset, 832},
      {"map_space", map_space, 0},
      {"map_xdigit", map_xdigit, 32},
      {"map_digit", map_digit, 64},
      {"map_upper", map_upper, 96},
      {"map_lower", map_lower, 128},
      {"map_word", map_word, 160},
      {"map_graph", map_graph, 192},
      {"map_print", map_print, 224},
      {"map_punct", map_punct, 256},
      {"map_cntrl", map_cntrl, 288},
      {"type_space", type_space, 0x01},
      {"type_letter", type_letter, 0x02},
      {"type_digit", type_digit, 0x04},
      {"type_xdigit", type_xdigit, 0x08},
      {"type_word", type_word, 0x10},
      {"type_meta", type_meta, 0x80},
      {"sizeof(char_tables)", sizeof(char_tables), 1088},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.got, c.want) << c.name;
  }
  // The view stops before the terminating zero. The comparison also fixes the order of the
  // characters, which the builder's search does not depend on.
  EXPECT_EQ(std::string_view(meta_chars), "*+?{^.$|()[");
}
