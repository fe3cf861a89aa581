# Small helpers shared by every folder.

set(MERU_PYTHON /usr/bin/python3 CACHE FILEPATH "Debian's python3 with the oracle packages (ezdxf ...)")
set(MERU_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(MERU_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/cmake/lsan.supp)

# meru_test_environment(<out-var>): the environment every test runs with.
function(meru_test_environment out)
  set(env
    "LSAN_OPTIONS=suppressions=${MERU_LSAN_SUPPRESSIONS}:print_suppressions=0"
    "ASAN_OPTIONS=detect_odr_violation=0:allocator_may_return_null=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    # llvmpipe renders in the calling thread: its worker threads made LeakSanitizer's exit-time
    # scan crash now and then ("Tracer caught signal 11").
    "LP_NUM_THREADS=0"
    # Mesa's shader-cache thread made the same scan crash whenever a process drew several scenes.
    "MESA_SHADER_CACHE_DISABLE=true"
    "MERU_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "MERU_BINARY_DIR=${CMAKE_BINARY_DIR}"
    "MERU_HOME=${CMAKE_BINARY_DIR}/bin")
  set(${out} "${env}" PARENT_SCOPE)
endfunction()

# meru_add_gtest(<target> PREFIX <ctest-prefix> SOURCES ... LIBS ... [LAUNCHER cmd...] [ENV k=v...]
#                [NO_LEAK_SCAN suite...])
# One GoogleTest executable; each of its suites is one CTest test <prefix>.<Suite>, so that a
# suite's cases share one process (starting a sanitized process costs more than most cases).
# LAUNCHER runs each suite through a command (the window tests through xvfb-run); ENV adds to
# the test environment. NO_LEAK_SCAN names suites whose process LeakSanitizer cannot scan.
function(meru_add_gtest target)
  cmake_parse_arguments(A "" "PREFIX" "SOURCES;LIBS;LAUNCHER;ENV;NO_LEAK_SCAN" ${ARGN})
  if(NOT MERU_BUILD_TESTS)
    return()
  endif()
  add_executable(${target} ${A_SOURCES})
  target_link_libraries(${target} PRIVATE ${A_LIBS} meru_testsupport meru_leak_check_at_end GTest::gtest GTest::gmock
                                          GTest::gtest_main)
  if(MERU_SANITIZE)
    # The tests' own code goes without UBSan's dynamic type checks (with null and alignment, a third
    # of its compile time); the libraries it tests keep them, and AddressSanitizer covers it all.
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  endif()
  set_property(GLOBAL APPEND PROPERTY MERU_TEST_PROGRAMS "${A_PREFIX}. ${target}")
  meru_test_environment(env)
  list(APPEND env ${A_ENV})
  string(REPLACE ";" "|" envs "${env}")
  string(REPLACE ";" "|" launcher "${A_LAUNCHER}")
  string(REPLACE ";" "|" noLeak "${A_NO_LEAK_SCAN}")
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${suites} -DPREFIX=${A_PREFIX}
            -DWORKDIR=${CMAKE_CURRENT_SOURCE_DIR} -DENVS=${envs} "-DLAUNCHER=${launcher}"
            "-DNOLEAK=${noLeak}"
            -P ${MERU_CMAKE_DIR}/MeruGtestSuites.cmake
    BYPRODUCTS ${suites}
    VERBATIM)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include}
    "if(EXISTS [==[${suites}]==])\n"
    "  include([==[${suites}]==])\n"
    "else()\n"
    "  add_test([==[${A_PREFIX}.${target}_NOT_BUILT]==] ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# meru_add_python_test(<name> SCRIPT <file> [ARGS ...] [DEPENDS targets...])
# Runs an oracle script with Debian's python3 (ezdxf, shapely, scipy ...).
function(meru_add_python_test name)
  cmake_parse_arguments(A "" "SCRIPT" "ARGS;DEPENDS" ${ARGN})
  if(NOT MERU_BUILD_TESTS)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${MERU_PYTHON} ${A_SCRIPT} ${A_ARGS}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  meru_test_environment(env)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# meru_shared_library(<target> OUTPUT_NAME <name> SOURCES ... )
# A shared library with hidden visibility; only symbols marked with the library's
# export macro leave it.
function(meru_shared_library target)
  cmake_parse_arguments(A "" "OUTPUT_NAME;EXPORT_MACRO" "SOURCES" ${ARGN})
  add_library(${target} SHARED ${A_SOURCES})
  if(A_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${A_OUTPUT_NAME})
  endif()
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  if(MERU_SANITIZE)
    # Sanitizer runtimes are resolved at load time by the executable.
    target_link_options(${target} PRIVATE -Wl,--allow-shlib-undefined)
  endif()
endfunction()

# meru_write_test_programs(): writes test-programs.txt into the build folder, a line
# "<ctest-prefix>. <target>" per test program, so that a script can build only the programs of
# the tests it runs (scripts/test's optimised run).
function(meru_write_test_programs)
  get_property(programs GLOBAL PROPERTY MERU_TEST_PROGRAMS)
  list(JOIN programs "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/test-programs.txt "${text}\n")
endfunction()

# meru_numerics(<target>...): the numeric libraries (kernel geometry, exchange, 2D hidden lines and
# hatching, the mesh-Boolean worker). With MERU_OPTIMISE_NUMERICS they are compiled at -O2 in any
# configuration, so that the sanitizer test run also tests the code the optimiser makes of them.
# Their debug information there is the line tables (-g1): the sanitizers' reports keep their
# functions and lines, and the optimised code's descriptions of its variables, which cost a fifth
# of their compile time, are left out; the code is the same.
function(meru_numerics)
  if(MERU_OPTIMISE_NUMERICS)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE -O2 $<$<CONFIG:Debug>:-g1>)
    endforeach()
  endif()
endfunction()
