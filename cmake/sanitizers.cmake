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
  # Leaks in system libraries the game does not own are named in this file; everything
  # else a run leaks fails it.
  set(VK_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  set(VK_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${VK_LSAN_SUPPRESSIONS}:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1")
endif()
if(VK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
