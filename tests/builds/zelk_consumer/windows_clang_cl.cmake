# A build for Windows with clang-cl, lld-link and llvm-lib, the MSVC-style compiler that runs
# here; it wins over a CMAKE_C_COMPILER given on the command line. Without Windows libraries
# nothing links, so CMake's checks build static libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
find_program(ZELK_CLANG_CL NAMES clang-cl clang-cl-14 REQUIRED)
set(CMAKE_C_COMPILER "${ZELK_CLANG_CL}")
find_program(CMAKE_LINKER NAMES lld-link REQUIRED)
find_program(CMAKE_AR NAMES llvm-lib REQUIRED)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# For a project that enables C++ too.
set(CMAKE_CXX_COMPILER "${ZELK_CLANG_CL}")
