# A second configuration of the same sources: everything compiled with the address and
# undefined-behaviour sanitizers (RENNTELLER_SANITIZE), and with RENNTELLER_FUZZ the
# libFuzzer targets in fuzz/ (clang only). See the "asan" preset in CMakePresets.json.
option(RENNTELLER_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RENNTELLER_FUZZ "Build the libFuzzer targets (clang, implies RENNTELLER_SANITIZE)" OFF)

if(RENNTELLER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RENNTELLER_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(RENNTELLER_SANITIZE ON CACHE BOOL "" FORCE)
endif()

if(RENNTELLER_SANITIZE)
  # Undefined behaviour stops the program like a memory fault does, so that a test or a fuzz
  # run cannot pass over it.
  set(RENNTELLER_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${RENNTELLER_SANITIZER_FLAGS})
  add_link_options(${RENNTELLER_SANITIZER_FLAGS})
  if(RENNTELLER_FUZZ)
    # Coverage feedback for the fuzzer from all of our code, not only from the fuzz targets.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  # Leaks that belong to the libraries we use (fontconfig, Qt's plugin loading, ...), never
  # our own: suppressed by name, leak checking itself stays on.
  set(RENNTELLER_SANITIZER_ENV
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0")
endif()
