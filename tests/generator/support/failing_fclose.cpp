// Linked into a test build of the command with --wrap=fclose: every fclose really closes its
// stream, then reports the delayed write error that a network file system may report at close.

#include <cerrno>
#include <cstdio>

extern "C" int __real_fclose(std::FILE *stream);

extern "C" int __wrap_fclose(std::FILE *stream) {
  __real_fclose(stream);
  errno = EIO;
  return EOF;
}
