# Builds that find faults at run time; the suite that ships is built without them.
#   ZEMBROLA_SANITIZE  every target built with AddressSanitizer and UndefinedBehaviorSanitizer: any
#                      memory fault, leak or undefined behaviour ends the program that meets it
#   ZEMBROLA_FUZZ      as ZEMBROLA_SANITIZE, and the libFuzzer target of the item reader (needs clang)
option(ZEMBROLA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZEMBROLA_FUZZ "Build the libFuzzer target of the item reader, with the sanitizers (clang only)" OFF)

if(ZEMBROLA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZEMBROLA_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  set(ZEMBROLA_SANITIZE ON)
  # Every library records the paths that an input takes, for the fuzzer to find new ones.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ZEMBROLA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # How the sanitizers report, built into every program and test program made after this.
  add_library(sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizer/SanitizerDefaults.cpp)
  target_compile_definitions(sanitizer_defaults PRIVATE
    ZEMBROLA_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp")
  link_libraries(sanitizer_defaults)
endif()
