// The generated chartables.c, compiled as C89 into a stand-in for zelk.c, holds the block
// that the builder makes in the "C" locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "char_tables/char_tables.h"
#include "zelk_tables.h"

TEST(ChartablesConsumer, ArrayIsTheBlock) {
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  const char_tables_ptr block = build_char_tables();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(zelk_tables_length(), char_tables_length);
  for (std::size_t i = 0; i < char_tables_length; ++i) {
    char got[8], want[8];
    std::snprintf(got, sizeof got, "0x%02x", zelk_tables()[i]);
    std::snprintf(want, sizeof want, "0x%02x", (*block)[i]);
    EXPECT_STREQ(got, want) << "zelk_default_tables[" << i << "]";
  }
}
