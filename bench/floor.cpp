// The least that a generator of the tables text can do: write as many bytes with one fwrite.

#include <cstdio>

#include "gruvel/table_source.h"

namespace {
table_source text;
}

int main() { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1; }
