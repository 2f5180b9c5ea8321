// Linked into a test build of the command with --wrap=malloc: every allocation that the
// command's own code asks for fails, as it would with no memory left. The C library's own
// allocations still succeed.

#include <cstddef>

extern "C" void *__wrap_malloc(std::size_t /*size*/) { return nullptr; }
