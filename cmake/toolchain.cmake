# How everything in the project is compiled and linked.

option(UMBERLOK_WERROR "Treat warnings as errors" OFF)
option(UMBERLOK_SANITIZE "Build the game with AddressSanitizer and UBSan" OFF)
option(UMBERLOK_FUZZ "Build umberlok-fuzz, with clang's libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Where the asset compiler puts the sources that it writes.
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# Positions are compared exactly and recorded games must replay, so no build may fuse a multiply with an add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers)
if(UMBERLOK_WERROR)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
