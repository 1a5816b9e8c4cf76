find_package(GTest REQUIRED)
include(GoogleTest)

find_package(benchmark REQUIRED)
add_program(craterline-bench tools/bench/*.cpp harness benchmark::benchmark)

# What every test program shares: a main that fails a test on any error it did not expect.
add_library(test-main STATIC tests/support/main.cpp)
target_link_libraries(test-main PUBLIC engine GTest::gmock)
target_compile_options(test-main PUBLIC $<$<CONFIG:Release>:-O0>) # optimising a test takes longer than running it
target_precompile_headers(test-main PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)

# Where the sources are, for the tests that run the project's scripts. The compiler cache hashes paths relative to the
# tree, so __FILE__ cannot tell.
file(CONFIGURE OUTPUT ${generated_dir}/tests/source_tree.h CONTENT "#pragma once\n#define CRATERLINE_SOURCE_DIR \"@PROJECT_SOURCE_DIR@\"\n")
target_include_directories(test-main PUBLIC ${generated_dir})

# Fixtures that play the game.
add_folders(test-support tests/support)
target_link_libraries(test-support PUBLIC harness test-main)
target_precompile_headers(test-support REUSE_FROM test-main)
add_dependencies(test-support craterline-server craterline craterline-drive)

# These play against the wall clock in several processes, so they are given cores to spare.
set(real_time_tests "OnlineBattle.*:ClanMates.*")

function(discover_tests target filter label cores)
  gtest_discover_tests(${target} TEST_FILTER ${filter} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${label} PROCESSORS ${cores} TIMEOUT 1200)
endfunction()

# One program a folder, its tests labelled with their area.
function(add_tests name folder label)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  add_executable(tests-${name} ${sources})
  target_link_libraries(tests-${name} PRIVATE test-main ${ARGN})
  target_precompile_headers(tests-${name} REUSE_FROM test-main)
  add_dependencies(tests-${name} assets)
  discover_tests(tests-${name} "-${real_time_tests}" ${label} 1)
endfunction()

add_tests(engine engine engine net)
add_tests(net net engine net)
add_tests(platform platform engine platform)
add_tests(server server server server)
foreach(area core ui menu garage shop tutorial social progression)
  add_tests(${area} ${area} ${area} test-support)
endforeach()
foreach(area field shot weapons flow)
  add_tests(${area} battle/${area} ${area} test-support)
endforeach()
# The journeys play the part of a window manager on a display of their own.
find_package(X11 REQUIRED)
add_tests(journeys journeys journey test-support X11::X11)
discover_tests(tests-journeys ${real_time_tests} journey 4)

# The programs themselves, as a shell runs them.
function(add_program_test name)
  add_test(NAME Programs.${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(Programs.${name} PROPERTIES LABELS journey PROCESSORS 2 TIMEOUT 1200)
endfunction()

add_program_test(RealWindow xvfb-run -a -s "-screen 0 1600x900x24" bash tests/programs/real_window.sh ${PROJECT_BINARY_DIR})
add_program_test(Refusals bash tests/programs/refusals.sh ${PROJECT_BINARY_DIR})
add_program_test(SameFrames bash tests/programs/same_frames.sh ${PROJECT_BINARY_DIR})
add_program_test(Installed bash tests/programs/installed.sh ${PROJECT_BINARY_DIR})
add_program_test(OwnFlags bash tests/programs/own_flags.sh ${PROJECT_BINARY_DIR})
# A few players only: the figures of the load benchmark come from a run by hand.
add_program_test(Load $<TARGET_FILE:craterline-load> --players 20 --stored 200 --seconds 10 --strict)
add_program_test(SlowLink bash tests/programs/slow_link.sh ${PROJECT_BINARY_DIR})
