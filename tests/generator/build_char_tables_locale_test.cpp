// The block built after the caller switched LC_CTYPE to a Latin-1 locale: every entry follows
// the platform's own classification in that locale, which gives the codes from 128 up bits
// that the "C" locale does not.

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "char_tables/char_tables.h"

namespace {

// Made by the test fixture with localedef and found through LOCPATH.
constexpr const char *latin1 = "de_DE.ISO-8859-1";

class Latin1Block : public ::testing::Test {
 protected:
  void SetUp() override {
    const char *locpath = std::getenv("LOCPATH");
    ASSERT_NE(std::setlocale(LC_CTYPE, latin1), nullptr)
        << latin1 << " is not to be had; LOCPATH=" << (locpath != nullptr ? locpath : "(unset)");
    block = build_char_tables();
    ASSERT_NE(block, nullptr);
  }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
  unsigned at(std::size_t offset) const { return (*block)[offset]; }
  bool in_map(std::size_t map, int c) const {
    return (at(class_maps_offset + map + c / 8) >> (c % 8) & 1) != 0;
  }
  char_tables_ptr block;
};

TEST_F(Latin1Block, FollowsThePlatform) {
  for (int c = 0; c < 256; ++c) {
    const int flip = std::islower(c) ? std::toupper(c) : std::tolower(c);
    EXPECT_EQ(at(lower_case_offset + c), unsigned(std::tolower(c))) << "lower[" << c << "]";
    EXPECT_EQ(at(case_flip_offset + c), unsigned(flip)) << "flip[" << c << "]";

    const struct {
      const char *name;
      std::size_t map;
      bool want;
    } maps[] = {
        {"space", map_space, std::isspace(c) != 0},
        {"xdigit", map_xdigit, std::isxdigit(c) != 0},
        {"digit", map_digit, std::isdigit(c) != 0},
        {"upper", map_upper, std::isupper(c) != 0},
        {"lower", map_lower, std::islower(c) != 0},
        {"word", map_word, std::isdigit(c) || std::isupper(c) || std::islower(c) || c == '_'},
        {"graph", map_graph, std::isgraph(c) != 0},
        {"print", map_print, std::isprint(c) != 0},
        {"punct", map_punct, std::ispunct(c) != 0},
        {"cntrl", map_cntrl, std::iscntrl(c) != 0},
    };
    for (const auto &m : maps) {
      EXPECT_EQ(in_map(m.map, c), m.want) << m.name << " map, code " << c;
    }

    unsigned type = 0;
    type |= std::isspace(c) ? 0x01 : 0;
    type |= std::isalpha(c) ? 0x02 : 0;
    type |= std::isdigit(c) ? 0x04 : 0;
    type |= std::isxdigit(c) ? 0x08 : 0;
    type |= std::isalnum(c) || c == '_' ? 0x10 : 0;
    type |= c == 0 || std::string_view("*+?{^.$|()[").find(char(c)) != std::string_view::npos ? 0x80
                                                                                              : 0;
    EXPECT_EQ(at(char_types_offset + c), type) << "type[" << c << "]";
  }
}

// What any Latin-1 locale says of a few letters and signs above 127, so that a builder that
// knows only ASCII fails here even on a platform that misreads the locale.
TEST_F(Latin1Block, LettersAbove127) {
  const struct {
    const char *what;
    std::size_t offset;
    unsigned want;
  } cases[] = {
      {"lower of A-umlaut", lower_case_offset + 0xc4, 0xe4},
      {"lower of E-acute", lower_case_offset + 0xc9, 0xe9},
      {"flip of a-umlaut", case_flip_offset + 0xe4, 0xc4},
      {"flip of A-umlaut", case_flip_offset + 0xc4, 0xe4},
      {"flip of sharp s", case_flip_offset + 0xdf, 0xdf},
      {"type of A-umlaut", char_types_offset + 0xc4, 0x12},
      {"type of e-acute", char_types_offset + 0xe9, 0x12},
      {"type of multiplication sign", char_types_offset + 0xd7, 0x00},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(at(c.offset), c.want) << c.what;
  }
  EXPECT_TRUE(in_map(map_upper, 0xc4));
  EXPECT_TRUE(in_map(map_lower, 0xe4));
  EXPECT_TRUE(in_map(map_word, 0xe4));
  EXPECT_TRUE(in_map(map_punct, 0xd7));
  EXPECT_FALSE(in_map(map_word, 0xd7));
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), latin1) << "the builder changed the locale";
}

}  // namespace
