# SPDX-License-Identifier: MIT
# Sanitizer and fuzzing builds (clang): every target of the tree is instrumented alike.
#
# VK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
#   report, for a second run of the whole test suite.
# VK_FUZZ: the same, plus libFuzzer's coverage instrumentation; builds the fuzz targets.
option(VK_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VK_FUZZ "Build the libFuzzer targets, with the sanitizers" OFF)

if(VK_SANITIZE OR VK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VK_SANITIZE and VK_FUZZ need clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  set(VK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${VK_SANITIZER_FLAGS} -g)
  add_link_options(${VK_SANITIZER_FLAGS})

  # The environment every test runs in, set by ctest for its whole run so that the
  # programs the tests start (the runner, the game under Xvfb) have it too.
  # - Leaks in system libraries the game does not own are named in the suppression file;
  #   any other leak fails the run.
  # - The window's surface is left unaccelerated: under Xvfb SDL would back it with Mesa's
  #   OpenGL driver, which leaks a few hundred bytes from a module it unloads before the
  #   process ends, so that LeakSanitizer can name no library to suppress.
  set(VK_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  set(environment ${CMAKE_BINARY_DIR}/sanitizer-environment.cmake)
  file(WRITE ${environment}
    "set(ENV{LSAN_OPTIONS} \"suppressions=${VK_LSAN_SUPPRESSIONS}:print_suppressions=0\")\n"
    "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1\")\n"
    "set(ENV{ASAN_OPTIONS} \"detect_stack_use_after_return=1:strict_string_checks=1\")\n"
    "set(ENV{SDL_FRAMEBUFFER_ACCELERATION} \"0\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endif()
if(VK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
