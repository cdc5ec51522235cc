# Included right after project() in the sanitizer build (see the Makefile's test
# target): every target is built with AddressSanitizer and UndefinedBehaviorSanitizer
# at -O1, and any finding ends the process with a failure. With clang the code also
# carries libFuzzer's coverage hooks, so tests/fuzz builds its targets against the
# same library; the hooks do nothing in the ordinary test executables.
set(zt_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(${zt_sanitizers} -fno-omit-frame-pointer)
add_link_options(${zt_sanitizers})
set(CMAKE_CXX_FLAGS_DEBUG "-g -O1")

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(ZT_FUZZ ON)
endif()
