// The block built in the "C" locale, byte for byte, against the "C" locale's classes.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "char_tables/char_tables.h"

namespace {

// Both ends belong to the range, so {95, 95} is the single code 95.
struct code_range {
  int first, last;
};
using code_set = std::initializer_list<code_range>;

// The list only points at its ranges, so passing it by value copies none of them. Ranges may stand
// in any order, and an empty set holds no code.
bool in(code_set set, int c) {
  for (const auto &r : set) {
    if (r.first <= c && c <= r.last) {
      return true;
    }
  }
  return false;
}

// The classes of the "C" locale; codes 128 to 255 belong to none.
constexpr code_set c_space = {{9, 13}, {32, 32}};
constexpr code_set c_upper = {{65, 90}};
constexpr code_set c_lower = {{97, 122}};
constexpr code_set c_digit = {{48, 57}};
constexpr code_set c_xdigit = {{48, 57}, {65, 70}, {97, 102}};
constexpr code_set c_alpha = {{65, 90}, {97, 122}};
// The underscore, 95, is the one member that is neither a letter nor a digit.
constexpr code_set c_word = {{48, 57}, {65, 90}, {95, 95}, {97, 122}};
constexpr code_set c_graph = {{33, 126}};
constexpr code_set c_print = {{32, 126}};
// These are the four gaps that digits and letters leave in 33 to 126. The underscore falls in the
// third, so it belongs to both the punct and the word class.
constexpr code_set c_punct = {{33, 47}, {58, 64}, {91, 96}, {123, 126}};
constexpr code_set c_cntrl = {{0, 31}, {127, 127}};
// Binary zero and the metacharacters * + ? { ^ . $ | ( ) [
constexpr code_set c_meta = {{0, 0},   {36, 36}, {40, 43}, {46, 46},
                             {63, 63}, {91, 91}, {94, 94}, {123, 124}};

// Bytes are compared as text so that a failure shows them in hexadecimal. A byte value needs five
// chars with the terminating zero.
std::string hex(unsigned v) {
  char s[8];
  std::snprintf(s, sizeof s, "0x%02x", v);
  return s;
}

class CLocaleBlock : public ::testing::Test {
 protected:
  // The locale is checked before the build because the builder reads the one in force. A failed
  // ASSERT here keeps the test body from running, so at() never meets a null block.
  void SetUp() override {
    ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    block = build_char_tables();
    ASSERT_NE(block, nullptr);
  }
  // The offset counts from the start of the whole block, so callers add the table's own offset
  // first.
  std::uint8_t at(std::size_t offset) const { return (*block)[offset]; }
  char_tables_ptr block;
};

TEST_F(CLocaleBlock, CaseTables) {
  for (int c = 0; c < 256; ++c) {
    // Upper and lower case codes lie 32 apart. 65 becomes 97 in both tables; 97 stays 97 in the
    // lower casing table and becomes 65 in the flipping one. Codes that are no letters map to
    // themselves.
    const int lower = in(c_upper, c) ? c + 32 : c;
    const int flip = in(c_upper, c) ? c + 32 : in(c_lower, c) ? c - 32 : c;
    EXPECT_EQ(at(lower_case_offset + c), lower) << "lower[" << c << "]";
    EXPECT_EQ(at(case_flip_offset + c), flip) << "flip[" << c << "]";
  }
}

TEST_F(CLocaleBlock, ClassMapsHoldTheirClasses) {
  const struct {
    const char *name;
    std::size_t map;
    code_set members;
  } maps[] = {
      {"space", map_space, c_space}, {"xdigit", map_xdigit, c_xdigit},
      {"digit", map_digit, c_digit}, {"upper", map_upper, c_upper},
      {"lower", map_lower, c_lower}, {"word", map_word, c_word},
      {"graph", map_graph, c_graph}, {"print", map_print, c_print},
      {"punct", map_punct, c_punct}, {"cntrl", map_cntrl, c_cntrl},
  };
  for (const auto &m : maps) {
    // Going through all 256 codes catches a bit set in excess as well as one that is missing.
    for (int c = 0; c < 256; ++c) {
      // Code 65 in the upper map is bit 65 % 8 = 1 of byte 65 / 8 = 8, which is block[512 + 96 +
      // 8] = block[616].
      const bool set = (at(class_maps_offset + m.map + c / 8) >> (c % 8) & 1) != 0;
      EXPECT_EQ(set, in(m.members, c)) << m.name << " map, code " << c;
    }
  }
}

// The same maps as bytes, as the library sees them; every byte not listed is zero.
TEST_F(CLocaleBlock, ClassMapBytes) {
  const struct {
    std::size_t map;
    // Index within the map of the first listed byte. For space, byte 1 covers codes 8 to 15, and 9
    // to 13 are its bits 1 to 5: 0x3e.
    std::size_t first;
    std::initializer_list<unsigned> bytes;
  } rows[] = {
      {map_space, 1, {0x3e}},
      {map_space, 4, {0x01}},
      {map_xdigit, 6, {0xff, 0x03, 0x7e, 0x00, 0x00, 0x00, 0x7e}},
      {map_digit, 6, {0xff, 0x03}},
      {map_upper, 8, {0xfe, 0xff, 0xff, 0x07}},
      {map_lower, 12, {0xfe, 0xff, 0xff, 0x07}},
      {map_word, 6, {0xff, 0x03, 0xfe, 0xff, 0xff, 0x87, 0xfe, 0xff, 0xff, 0x07}},
      {map_graph, 4, {0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}},
      {map_print, 4, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}},
      {map_punct, 4, {0xfe, 0xff, 0x00, 0xfc, 0x01, 0x00, 0x00, 0xf8, 0x01, 0x00, 0x00, 0x78}},
      {map_cntrl, 0, {0xff, 0xff, 0xff, 0xff}},
      {map_cntrl, 15, {0x80}},
  };
  // Starts as all zeros, so the bytes that no row lists are checked too.
  unsigned want[10 * 32] = {};
  for (const auto &r : rows) {
    // Counts from the start of the class maps, not of the block: the xdigit row starts at 32 + 6 =
    // 38, and its third value, 0x7e, lands at 40 for codes 65 to 70.
    std::size_t i = r.map + r.first;
    for (unsigned b : r.bytes) {
      want[i++] = b;
    }
  }
  for (std::size_t i = 0; i < 10 * 32; ++i) {
    EXPECT_EQ(hex(at(class_maps_offset + i)), hex(want[i]))
        << "map " << i / 32 << " byte " << i % 32;
  }
}

TEST_F(CLocaleBlock, TypesFromClasses) {
  for (int c = 0; c < 256; ++c) {
    // The bits are written as numbers, not taken from the header's constants, so a changed
    // constant shows up here. Code 65 gets 0x02 + 0x08 + 0x10 = 0x1a.
    unsigned want = 0;
    want |= in(c_space, c) ? 0x01 : 0;
    want |= in(c_alpha, c) ? 0x02 : 0;
    want |= in(c_digit, c) ? 0x04 : 0;
    want |= in(c_xdigit, c) ? 0x08 : 0;
    want |= in(c_word, c) ? 0x10 : 0;
    want |= in(c_meta, c) ? 0x80 : 0;
    EXPECT_EQ(hex(at(char_types_offset + c)), hex(want)) << "type[" << hex(c) << "]";
  }
}

// States the finished values instead of summing them from classes, as a second check that does not
// depend on the class sets above.
TEST_F(CLocaleBlock, TypeValues) {
  const struct {
    code_set codes;
    unsigned type;
  } rows[] = {
      {{{0, 0}}, 0x80},
      {{{9, 13}, {32, 32}}, 0x01},
      {{{36, 36}, {40, 43}, {46, 46}, {63, 63}, {91, 91}, {94, 94}, {123, 124}}, 0x80},
      {{{48, 57}}, 0x1c},
      {{{65, 70}, {97, 102}}, 0x1a},
      {{{71, 90}, {103, 122}}, 0x12},
      {{{95, 95}}, 0x10},
  };
  for (int c = 0; c < 256; ++c) {
    unsigned want = 0;
    // The rows share no code, so at most one matches and their order does not matter. A code in no
    // row must have type 0.
    for (const auto &r : rows) {
      if (in(r.codes, c)) {
        want = r.type;
      }
    }
    EXPECT_EQ(hex(at(char_types_offset + c)), hex(want)) << "type[" << hex(c) << "]";
  }
}

// Single bytes where a plausible slip would show: the zero byte that is no metacharacter's,
// the characters that close what a metacharacter opens, the underscore, blank and tab, and
// the seam between the class maps and the type table.
TEST_F(CLocaleBlock, EdgeBytes) {
  // Gives the block offset of the byte that holds the code's bit; the mask in each case picks the
  // bit. For the underscore, 95 / 8 = 11 and 95 % 8 = 7, hence mask 0x80.
  auto bit = [](std::size_t map, int c) { return class_maps_offset + map + c / 8; };
  const struct {
    const char *what;
    std::size_t offset;
    // A mask of 0xff compares the whole byte, while a single bit leaves the neighbouring codes out
    // of the comparison. The wanted value must lie within the mask.
    unsigned mask, want;
  } cases[] = {
      {"type of 0", char_types_offset + 0, 0xff, 0x80},
      {"0 in cntrl", bit(map_cntrl, 0), 0x01, 0x01},
      {"0 not in print", bit(map_print, 0), 0x01, 0x00},
      {"type of backslash", char_types_offset + '\\', 0xff, 0x00},
      {"type of ]", char_types_offset + ']', 0xff, 0x00},
      {"type of }", char_types_offset + '}', 0xff, 0x00},
      {"backslash in punct", bit(map_punct, '\\'), 1U << ('\\' % 8), 1U << ('\\' % 8)},
      {"backslash not in word", bit(map_word, '\\'), 1U << ('\\' % 8), 0},
      {"] in graph", bit(map_graph, ']'), 1U << (']' % 8), 1U << (']' % 8)},
      {"] not in word", bit(map_word, ']'), 1U << (']' % 8), 0},
      {"} in print", bit(map_print, '}'), 1U << ('}' % 8), 1U << ('}' % 8)},
      {"} not in cntrl", bit(map_cntrl, '}'), 1U << ('}' % 8), 0},
      {"type of _", char_types_offset + '_', 0xff, 0x10},
      {"_ in word", bit(map_word, '_'), 0x80, 0x80},
      {"_ in punct", bit(map_punct, '_'), 0x80, 0x80},
      {"_ not in upper", bit(map_upper, '_'), 0x80, 0x00},
      {"blank in space", bit(map_space, ' '), 0x01, 0x01},
      {"blank in print", bit(map_print, ' '), 0x01, 0x01},
      {"blank not in graph", bit(map_graph, ' '), 0x01, 0x00},
      {"blank not in punct", bit(map_punct, ' '), 0x01, 0x00},
      {"tab in space", bit(map_space, '\t'), 0x02, 0x02},
      {"tab in cntrl", bit(map_cntrl, '\t'), 0x02, 0x02},
      {"tab not in print", bit(map_print, '\t'), 0x02, 0x00},
      {"255 in no map", bit(map_cntrl, 255), 0x80, 0x00},
      {"block[831], last byte of the cntrl map", 831, 0xff, 0x00},
      {"block[815], 127 in the cntrl map", 815, 0xff, 0x80},
      {"block[832], type of 0", 832, 0xff, 0x80},
      {"block[1087], type of 255", 1087, 0xff, 0x00},
      {"block[255], lower of 255", 255, 0xff, 0xff},
      {"block[256], flip of 0", 256, 0xff, 0x00},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(hex(at(c.offset) & c.mask), hex(c.want)) << c.what << " (block[" << c.offset << "])";
  }
  // A null argument only asks for the current name. SetUp made the same check before the build, so
  // a difference here arose after it.
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C") << "the builder changed the locale";
}

}  // namespace
