#include "char_tables/char_tables.h"

#include <cctype>
#include <cstring>

// The tables are filled through a plain pointer to the block's bytes: std::array's operator[]
// checks its bounds under _GLIBCXX_ASSERTIONS, as distributions build, by calling into
// libstdc++, which the command does not otherwise need. Every index is in bounds by the layout.

namespace {

// A character code is an int for the <cctype> tests and an index into the tables.
std::size_t code(int c) { return static_cast<std::size_t>(c); }

void set_bit(std::uint8_t *t, std::size_t map, int c) {
  t[class_maps_offset + map + code(c) / 8] |= static_cast<std::uint8_t>(1U << (code(c) % 8));
}

void fill_case_tables(std::uint8_t *t) {
  for (int c = 0; c < 256; ++c) {
    t[lower_case_offset + code(c)] = static_cast<std::uint8_t>(std::tolower(c));
    t[case_flip_offset + code(c)] =
        static_cast<std::uint8_t>(std::islower(c) ? std::toupper(c) : std::tolower(c));
  }
}

void fill_class_maps(std::uint8_t *t) {
  std::memset(t + class_maps_offset, 0, class_map_count * class_map_length);
  for (int c = 0; c < 256; ++c) {
    // The word map is digits, upper and lower case letters and the underscore; letters of a
    // locale that are neither upper nor lower case stay out of it.
    if (std::isdigit(c)) {
      set_bit(t, map_digit, c);
      set_bit(t, map_word, c);
    }
    if (std::isupper(c)) {
      set_bit(t, map_upper, c);
      set_bit(t, map_word, c);
    }
    if (std::islower(c)) {
      set_bit(t, map_lower, c);
      set_bit(t, map_word, c);
    }
    if (c == '_') {
      set_bit(t, map_word, c);
    }
    if (std::isspace(c)) {
      set_bit(t, map_space, c);
    }
    if (std::isxdigit(c)) {
      set_bit(t, map_xdigit, c);
    }
    if (std::isgraph(c)) {
      set_bit(t, map_graph, c);
    }
    if (std::isprint(c)) {
      set_bit(t, map_print, c);
    }
    if (std::ispunct(c)) {
      set_bit(t, map_punct, c);
    }
    if (std::iscntrl(c)) {
      set_bit(t, map_cntrl, c);
    }
  }
}

void fill_char_types(std::uint8_t *t) {
  for (int c = 0; c < 256; ++c) {
    unsigned type = 0;
    type |= std::isspace(c) ? type_space : 0U;
    type |= std::isalpha(c) ? type_letter : 0U;
    type |= std::isdigit(c) ? type_digit : 0U;
    type |= std::isxdigit(c) ? type_xdigit : 0U;
    type |= std::isalnum(c) || c == '_' ? type_word : 0U;
    // The search also finds the string's terminating zero, which marks the binary zero.
    type |= std::strchr(meta_chars, c) != nullptr ? type_meta : 0U;
    t[char_types_offset + code(c)] = static_cast<std::uint8_t>(type);
  }
}

}  // namespace

char_tables_ptr build_char_tables() {
  char_tables_ptr block{static_cast<char_tables *>(std::malloc(sizeof(char_tables)))};
  if (block) {
    std::uint8_t *const t = block.get()->data();
    fill_case_tables(t);
    fill_class_maps(t);
    fill_char_types(t);
  }
  return block;
}
