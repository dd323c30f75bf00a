# The command-line fuzz target: libFuzzer with address and undefined-behaviour
# sanitizers, over every source but the queue builder, which a stub replaces.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "BRENVIK_FUZZ needs clang++: -DCMAKE_CXX_COMPILER=clang++")
endif()

set(BRENVIK_FUZZ_SOURCES ${BRENVIK_SOURCES})
list(REMOVE_ITEM BRENVIK_FUZZ_SOURCES commands/report_queue.cpp)

add_executable(command_line_fuzz fuzz/command_line_fuzz.cpp fuzz/queue_stub.cpp ${BRENVIK_FUZZ_SOURCES})
target_include_directories(command_line_fuzz PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(command_line_fuzz PRIVATE
  -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
target_link_options(command_line_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
