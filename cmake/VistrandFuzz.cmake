# Fuzzing harnesses: one LLVMFuzzerTestOneInput per reader of outside bytes,
# beside the reader's tests in tests/fuzz/, seeded from tests/fuzz/corpus/NAME/
# (small valid inputs) and tests/fuzz/crashes/NAME/ (inputs that once failed).
#
#   vistrand_fuzz_harness(NAME SOURCES file... [DEPS target...] [INCLUDES dir...])
#
# In the fuzzing tree (VISTRAND_FUZZ, clang, scripts/build fuzz) it makes the
# libFuzzer program fuzz_NAME, listed in fuzz-harnesses.txt for scripts/fuzz.
# In a tree with tests it makes fuzz_NAME_replay and the test fuzz.NAME, which
# runs every seed and every crash input once, so the normal tests replay them.
option(VISTRAND_FUZZ "Build the libFuzzer harnesses (clang only; a tree of its own)" OFF)
set(VISTRAND_FUZZ_MANIFEST ${CMAKE_BINARY_DIR}/fuzz-harnesses.txt)
set(VISTRAND_FUZZ_REPLAY_MAIN ${CMAKE_CURRENT_LIST_DIR}/fuzzmain/ReplayMain.cpp)
# FuzzSupport.h: scratch files and an offscreen application for harnesses.
set(VISTRAND_FUZZ_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/fuzzmain)
if(VISTRAND_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VISTRAND_FUZZ needs clang (scripts/build fuzz chooses it)")
  endif()
  # Everything is instrumented for coverage and checked; only the harness
  # programs link libFuzzer's main.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX,C>:-fsanitize=fuzzer-no-link,address,undefined>
                      $<$<COMPILE_LANGUAGE:CXX,C>:-fno-omit-frame-pointer>
                      $<$<COMPILE_LANGUAGE:CXX,C>:-fno-sanitize-recover=undefined>)
  add_link_options(-fsanitize=address,undefined)
  file(WRITE ${VISTRAND_FUZZ_MANIFEST} "")
  add_custom_target(fuzz_all)
endif()

function(vistrand_fuzz_harness NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;INCLUDES" ${ARGN})
  set(fuzzdir ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz)
  if(VISTRAND_FUZZ)
    add_executable(fuzz_${NAME} ${ARG_SOURCES})
    target_include_directories(fuzz_${NAME} PRIVATE ${ARG_INCLUDES} ${VISTRAND_FUZZ_SUPPORT_DIR})
    target_link_libraries(fuzz_${NAME} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${NAME} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_all fuzz_${NAME})
    file(APPEND ${VISTRAND_FUZZ_MANIFEST} "${NAME} ${fuzzdir}/corpus/${NAME} ${fuzzdir}/crashes/${NAME}\n")
  elseif(VISTRAND_BUILD_TESTS)
    add_executable(fuzz_${NAME}_replay ${ARG_SOURCES} ${VISTRAND_FUZZ_REPLAY_MAIN})
    target_include_directories(fuzz_${NAME}_replay PRIVATE ${ARG_INCLUDES} ${VISTRAND_FUZZ_SUPPORT_DIR})
    target_link_libraries(fuzz_${NAME}_replay PRIVATE ${ARG_DEPS})
    if(VISTRAND_SANITIZE)
      target_link_libraries(fuzz_${NAME}_replay PRIVATE VistrandSanitizerOptions)
    endif()
    add_test(NAME fuzz.${NAME} COMMAND fuzz_${NAME}_replay ${fuzzdir}/corpus/${NAME} ${fuzzdir}/crashes/${NAME})
    set_tests_properties(fuzz.${NAME} PROPERTIES LABELS "fuzz" TIMEOUT 120
                         ENVIRONMENT "${VISTRAND_TEST_ENVIRONMENT}")
  endif()
endfunction()
