// The tables source text, line by line: the fixed header and comments, the sample rows of the
// "C" locale, the labels, and a block of arbitrary bytes read back from the text in order.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "char_tables/char_tables.h"
#include "gruvel/table_source.h"

namespace {

std::vector<std::string> lines_of(const table_source &text) {
  std::vector<std::string> lines;
  std::string line;
  for (char ch : text) {
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  EXPECT_EQ(line, "") << "the text does not end with a line feed";
  return lines;
}

std::vector<std::string> c_locale_lines() {
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  const char_tables_ptr block = build_char_tables();
  EXPECT_NE(block, nullptr);
  return lines_of(format_table_source(*block));
}

TEST(TableSource, Shape) {
  const auto lines = c_locale_lines();
  ASSERT_EQ(lines.size(), 183U);
  std::vector<std::size_t> empty, trailing_blank;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      empty.push_back(i + 1);
    } else if (lines[i].back() == ' ') {
      trailing_blank.push_back(i + 1);
    }
  }
  const std::vector<std::size_t> want_empty = {4,   8,   12,  14,  16,  49,  51,  84,  90,  95, 100,
                                               105, 110, 115, 120, 125, 130, 135, 140, 149, 182};
  EXPECT_EQ(empty, want_empty);
  EXPECT_EQ(trailing_blank, (std::vector<std::size_t>{5, 6}));
}

// Line numbers count from 1.
TEST(TableSource, Lines) {
  const auto lines = c_locale_lines();
  ASSERT_EQ(lines.size(), 183U);
  const struct {
    std::size_t line;
    std::string_view text;
  } cases[] = {
      {1, "/*************************************************"},
      {2, "*                      Zelk                      *"},
      {3, "*************************************************/"},
      {5, "/* This file is automatically written by the gruvel auxiliary "},
      {6, "program. If you edit it by hand, you might like to edit the Makefile to "},
      {7, "prevent its ever being regenerated."},
      {9, "This file is #included in the compilation of zelk.c to build the default"},
      {10, "character tables which are used when no tables are passed to the compile"},
      {11, "function. */"},
      {13, "static unsigned char zelk_default_tables[] = {"},
      {15, "/* This table is a lower casing table. */"},
      {17, "    0,  1,  2,  3,  4,  5,  6,  7,"},
      {25, "   64, 97, 98, 99,100,101,102,103,"},
      {48, "  248,249,250,251,252,253,254,255,"},
      {50, "/* This table is a case flipping table. */"},
      {64, "   96, 65, 66, 67, 68, 69, 70, 71,"},
      {85, "/* This table contains bit maps for various character classes."},
      {86, "Each map is 32 bytes long and the bits run from the least"},
      {87, "significant end of each byte. The classes that have their own"},
      {88, "maps are: space, xdigit, digit, upper, lower, word, graph"},
      {89, "print, punct, and cntrl. Other classes are built from combinations. */"},
      {91, "  0x00,0x3e,0x00,0x00,0x01,0x00,0x00,0x00,"},
      {139, "  0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"},
      {141, "/* This table identifies various classes of character by individual bits:"},
      {142, "  0x01   white space character"},
      {143, "  0x02   letter"},
      {144, "  0x04   decimal digit"},
      {145, "  0x08   hexadecimal digit"},
      {146, "  0x10   alphanumeric or '_'"},
      {147, "  0x80   regular expression metacharacter or binary zero"},
      {148, "*/"},
      {150, "  0x80,0x00,0x00,0x00,0x00,0x00,0x00,0x00, /*   0-  7 */"},
      {154, "  0x01,0x00,0x00,0x00,0x80,0x00,0x00,0x00, /*    - '  */"},
      {155, "  0x80,0x80,0x80,0x80,0x00,0x00,0x80,0x00, /*  ( - /  */"},
      {165, "  0x12,0x12,0x12,0x80,0x80,0x00,0x00,0x00, /*  x -127 */"},
      {181, "  0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00};/* 248-255 */"},
      {183, "/* End of chartables.c */"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
  }
}

// Printable codes (32 to 126 in the "C" locale) stand as themselves, others as numbers.
TEST(TableSource, TypeRowLabels) {
  const auto lines = c_locale_lines();
  ASSERT_EQ(lines.size(), 183U);
  const struct {
    int row;
    std::string_view label;
  } cases[] = {
      {1, "  0-  7"},  {4, " 24- 31"},  {5, "   - ' "},  {6, " ( - / "},  {12, " X - _ "},
      {16, " x -127"}, {17, "128-135"}, {18, "136-143"}, {31, "240-247"}, {32, "248-255"},
  };
  for (const auto &c : cases) {
    const std::string &line = lines[150 - 1 + c.row - 1];
    const std::size_t open = line.find("/* ");
    ASSERT_NE(open, std::string::npos) << "row " << c.row << ": " << line;
    EXPECT_EQ(line.substr(open + 3), std::string(c.label) + " */") << "row " << c.row;
  }
  for (int row = 17; row <= 32; ++row) {
    const int first = 8 * (row - 1);
    const std::string label = std::to_string(first) + "-" + std::to_string(first + 7);
    EXPECT_NE(lines[150 - 1 + row - 1].find("/* " + label + " */"), std::string::npos)
        << "row " << row;
  }
}

// Every byte of a block of arbitrary values comes back from the text in block order, each in
// its table's format, and only the array's last value has no comma.
TEST(TableSource, CarriesEveryByteInOrder) {
  char_tables block{};
  std::uint32_t state = 12345;
  for (auto &byte : block) {
    state = state * 1103515245 + 12345;
    byte = static_cast<std::uint8_t>(state >> 16);
  }
  const auto lines = lines_of(format_table_source(block));
  ASSERT_EQ(lines.size(), 183U);

  const struct {
    std::size_t first_line, rows, offset;
    const char *format;  // one value with its comma
  } tables[] = {
      {17, 32, lower_case_offset, "%3u,"},
      {52, 32, case_flip_offset, "%3u,"},
      {91, 40, class_maps_offset, "0x%02x,"},
      {150, 32, char_types_offset, "0x%02x,"},
  };
  for (const auto &t : tables) {
    for (std::size_t row = 0; row < t.rows; ++row) {
      // An empty line follows each class map's four rows.
      const std::size_t line_no =
          t.first_line + row + (t.offset == class_maps_offset ? row / 4 : 0);
      const std::string &line = lines[line_no - 1];
      std::string want = "  ";
      for (std::size_t i = 0; i < 8; ++i) {
        char value[8];
        std::snprintf(value, sizeof value, t.format, unsigned(block[t.offset + 8 * row + i]));
        want += value;
      }
      if (t.offset == char_types_offset && row == t.rows - 1) {
        want.pop_back();
        want += "};";
      }
      EXPECT_EQ(line.substr(0, want.size()), want) << "line " << line_no;
    }
  }
  // The labels ask the locale, not the block's print map, which is noise here.
  EXPECT_EQ(lines[154 - 1].substr(43), "/*    - '  */");
  EXPECT_EQ(lines[165 - 1].substr(43), "/*  x -127 */");
  EXPECT_EQ(lines[166 - 1].substr(43), "/* 128-135 */");
}

// With a Latin-1 locale in force the accented letters print, and their rows say so; the
// C1 controls still do not. The text keeps its lines and its length.
TEST(TableSource, LabelsFollowTheLocaleInForce) {
  const char *locpath = std::getenv("LOCPATH");
  ASSERT_NE(std::setlocale(LC_CTYPE, "de_DE.ISO-8859-1"), nullptr)
      << "no de_DE.ISO-8859-1; LOCPATH=" << (locpath != nullptr ? locpath : "(unset)");
  const char_tables block{};
  const auto lines = lines_of(format_table_source(block));
  std::setlocale(LC_CTYPE, "C");
  ASSERT_EQ(lines.size(), 183U);
  EXPECT_EQ(lines[166 - 1].substr(43), "/* 128-135 */");
  EXPECT_EQ(lines[179 - 1].substr(43), "/*  \xe8 - \xef  */");
  EXPECT_EQ(lines[181 - 1].substr(43), "/*  \xf8 - \xff  */");
}

}  // namespace
