# quorvel_add_test(<name> [SOURCES files...] LIBS libs...)
# One Qt Test executable per test file, registered with CTest and run offscreen.
# Without SOURCES the file <name>.cpp beside the calling CMakeLists.txt is used.
# Every test gets the core test support (TestFolder, CoreFakes.h); a test that
# links quorvel_forms also gets the test App and the GUI fakes (TestApp, Fakes.h).
function(quorvel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  set(support quorvel_testsupport_core)
  if(quorvel_forms IN_LIST ARG_LIBS)
    set(support quorvel_testsupport)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${support} ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QUORVEL_FIXTURES=${PROJECT_SOURCE_DIR}/autotests/fixtures;QUORVEL_BUILD_DATA=${QUORVEL_DATA_DIR};QUORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()

# quorvel_add_bench(<name> SOURCES files... LIBS libs...)
# Benchmarks are plain programs that print their measurements; CI does not run them.
function(quorvel_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
