#ifndef GRUVEL_CHAR_TABLES_H
#define GRUVEL_CHAR_TABLES_H

// The default character tables of the zelk library: one block of bytes holding four tables
// back to back, with no header and no gaps, so that the generated array can be indexed with
// the same offsets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Each 256-entry table has one entry for every byte value; the class bitmaps are ten maps of
// one bit for every byte value, 256 / 8 = 32 bytes each.
inline constexpr std::size_t char_codes = 256;
inline constexpr std::size_t class_map_length = char_codes / 8;
inline constexpr std::size_t class_map_count = 10;

inline constexpr std::size_t char_tables_length = 256 + 256 + 320 + 256;

inline constexpr std::size_t lower_case_offset = 0;
inline constexpr std::size_t case_flip_offset = lower_case_offset + char_codes;
inline constexpr std::size_t class_maps_offset = case_flip_offset + char_codes;
inline constexpr std::size_t char_types_offset =
    class_maps_offset + class_map_count * class_map_length;

// Offsets of the maps within the class bitmaps, not within the block: add class_maps_offset.
inline constexpr std::size_t map_space = 0;
inline constexpr std::size_t map_xdigit = 32;
inline constexpr std::size_t map_digit = 64;
inline constexpr std::size_t map_upper = 96;
inline constexpr std::size_t map_lower = 128;
inline constexpr std::size_t map_word = 160;
inline constexpr std::size_t map_graph = 192;
inline constexpr std::size_t map_print = 224;
inline constexpr std::size_t map_punct = 256;
inline constexpr std::size_t map_cntrl = 288;

// Bits of a character-type entry; 0x20 and 0x40 are never set.
inline constexpr std::uint8_t type_space = 0x01;
inline constexpr std::uint8_t type_letter = 0x02;
inline constexpr std::uint8_t type_digit = 0x04;
inline constexpr std::uint8_t type_xdigit = 0x08;
inline constexpr std::uint8_t type_word = 0x10;
inline constexpr std::uint8_t type_meta = 0x80;

// The characters that are special in a pattern. The backslash and the closing brackets are
// not among them: they mean something only after one of these.
inline constexpr char meta_chars[] = "*+?{^.$|()[";

using char_tables = std::array<std::uint8_t, char_tables_length>;

static_assert(sizeof(char_tables) == 1088, "the block is the bare array, no padding");
static_assert(char_types_offset == 832 && char_types_offset + char_codes == char_tables_length,
              "the type table ends the block");
static_assert(class_maps_offset + map_cntrl + class_map_length == char_types_offset,
              "the cntrl map is the last map and the type table follows it directly");
static_assert(map_word == 5 * class_map_length && map_cntrl == 9 * class_map_length,
              "the maps stand 32 bytes apart");
static_assert(sizeof(meta_chars) == 11 + 1, "eleven metacharacters and the terminating zero");

// The block lives on the C heap, so that the command needs nothing beyond the C library.
struct char_tables_free {
  void operator()(char_tables *block) const noexcept { std::free(block); }
};
using char_tables_ptr = std::unique_ptr<char_tables, char_tables_free>;

// Fills a new block from the classification and case mapping of the locale in force, which
// it never changes. Returns null when there is no storage for the block.
char_tables_ptr build_char_tables();

#endif
