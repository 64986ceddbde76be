# libFuzzer targets for reading documents and for the code page (Clang
# only): build with -DVELTRANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++, then
# run for example
#   build-fuzz/fuzz/document_fuzzer WORK_DIR fuzz/corpus/document -max_total_time=600
# Every library is built with -fsanitize=fuzzer-no-link,address,undefined.

add_library(veltrane_roundtrips STATIC
  ${CMAKE_CURRENT_LIST_DIR}/RoundTrips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundTrips.h
)
target_link_libraries(veltrane_roundtrips PUBLIC veltrane_app)
target_include_directories(veltrane_roundtrips PUBLIC ${CMAKE_CURRENT_LIST_DIR})

foreach(target document_fuzzer codepage_fuzzer)
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
  target_link_libraries(${target} PRIVATE veltrane_roundtrips)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
endforeach()
