# Run by ctest (through the include file that vistrand_add_gtest_program()
# writes) before it runs any test: lists the GoogleTest cases of one test
# program and writes two ctest files for it,
#   <CTEST_FILE>.groups.cmake  one ctest test per GoogleTest suite, "PREFIX.Suite"
#                              (a suite of more than GROUP_CASES cases becomes
#                              "PREFIX.Suite/1", "PREFIX.Suite/2", ...); every
#                              case of the group runs in one process
#   <CTEST_FILE>.cases.cmake   one ctest test per case, "PREFIX.Suite.Case"
# The include file reads the first, or the second when VISTRAND_CTEST_PER_CASE
# is set in ctest's environment. Cases matched by THREAD_REGEX (over
# "PREFIX.Suite.Case") get the label "threads" and groups of their own, so
# that "ctest -L threads" runs them and only them.
#
# Each group's process learns how many cases it must run
# (VISTRAND_EXPECT_CASES) and the time limit of one case
# (VISTRAND_CASE_TIMEOUT); cmake/testmain/case_watch.cpp holds it to both.
#
# Variables: EXECUTABLE, PREFIX, LABELS, THREAD_REGEX, TIMEOUT, ENVIRONMENT,
# WORKING_DIRECTORY, CTEST_FILE, TEST_LIST (the variable that gets the names
# of the tests made), GROUP_CASES, LIST_TIMEOUT.
# Brackets that no argument contains, for add_test() lines.
function(_vistrand_quote out value)
  set(${out} "[==[${value}]==]" PARENT_SCOPE)
endfunction()

# Appends to groups_text the ctest test NAME running CASES in one process.
macro(_vistrand_add_group name cases labels)
  list(LENGTH ${cases} _count)
  list(JOIN ${cases} ":" _filter)
  math(EXPR _limit "${timeout} * (${_count} + 1)")
  set(_environment ${ENVIRONMENT} "VISTRAND_EXPECT_CASES=${_count}" "VISTRAND_CASE_TIMEOUT=${timeout}")
  _vistrand_quote(_q_name "${name}")
  _vistrand_quote(_q_filter "--gtest_filter=${_filter}")
  _vistrand_quote(_q_environment "${_environment}")
  _vistrand_quote(_q_labels "${labels}")
  string(APPEND groups_text
         "add_test(${_q_name} ${q_executable} ${_q_filter})\n"
         "set_tests_properties(${_q_name} PROPERTIES WORKING_DIRECTORY ${q_workdir}"
         " TIMEOUT ${_limit} LABELS ${_q_labels} ENVIRONMENT ${_q_environment})\n")
  list(APPEND all_names "${name}")
endmacro()

# Splits the cases of one suite with one set of labels into groups.
macro(_vistrand_add_suite_groups base cases labels)
  list(LENGTH ${cases} _total)
  if(_total GREATER 0)
    if(_total LESS_EQUAL GROUP_CASES)
      _vistrand_add_group("${base}" ${cases} "${labels}")
    else()
      math(EXPR _parts "(${_total} + ${GROUP_CASES} - 1) / ${GROUP_CASES}")
      # Parts of even size, in the program's order.
      math(EXPR _size "(${_total} + ${_parts} - 1) / ${_parts}")
      set(_part 0)
      set(_start 0)
      while(_start LESS _total)
        math(EXPR _part "${_part} + 1")
        math(EXPR _left "${_total} - ${_start}")
        if(_left LESS _size)
          set(_take ${_left})
        else()
          set(_take ${_size})
        endif()
        list(SUBLIST ${cases} ${_start} ${_take} _slice)
        _vistrand_add_group("${base}/${_part}" _slice "${labels}")
        math(EXPR _start "${_start} + ${_take}")
      endwhile()
    endif()
  endif()
endmacro()


function(vistrand_discover_cases)
  cmake_parse_arguments(ARG "" "EXECUTABLE;PREFIX;THREAD_REGEX;TIMEOUT;WORKING_DIRECTORY;CTEST_FILE;TEST_LIST;GROUP_CASES;LIST_TIMEOUT"
                        "LABELS;ENVIRONMENT" ${ARGN})
  foreach(var EXECUTABLE PREFIX THREAD_REGEX TIMEOUT WORKING_DIRECTORY CTEST_FILE TEST_LIST GROUP_CASES LIST_TIMEOUT LABELS ENVIRONMENT)
    set(${var} "${ARG_${var}}")
  endforeach()
  # Listed offscreen (ctest's own environment, which its tests inherit, is
  # put back afterwards).
  set(saved_platform "$ENV{QT_QPA_PLATFORM}")
  set(had_platform FALSE)
  if(DEFINED ENV{QT_QPA_PLATFORM})
    set(had_platform TRUE)
  endif()
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(
    COMMAND "${EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    TIMEOUT ${LIST_TIMEOUT}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_errors
    RESULT_VARIABLE listed)
  if(had_platform)
    set(ENV{QT_QPA_PLATFORM} "${saved_platform}")
  else()
    unset(ENV{QT_QPA_PLATFORM})
  endif()
  if(NOT listed EQUAL 0)
    # A program that cannot list its cases is one failing test, with the reason.
    get_filename_component(program_name "${EXECUTABLE}" NAME)
    string(REPLACE "]==]" "] ==]" listing_errors "${listing_errors}")
    # The test runs the listing again, so that its output shows why, and fails.
    file(WRITE "${CTEST_FILE}.groups.cmake"
         "add_test([==[${PREFIX}.LISTING_FAILED]==] /bin/sh -c [==[\"$0\" --gtest_list_tests; echo \"the cases of $0 could not be listed\"; exit 1]==] [==[${EXECUTABLE}]==])\n"
         "set_tests_properties([==[${PREFIX}.LISTING_FAILED]==] PROPERTIES LABELS [==[${LABELS}]==]"
         " ENVIRONMENT [==[${ENVIRONMENT}]==] WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
    file(APPEND "${CTEST_FILE}.groups.cmake" "set(${TEST_LIST} [==[${PREFIX}.LISTING_FAILED]==])\n")
    file(COPY_FILE "${CTEST_FILE}.groups.cmake" "${CTEST_FILE}.cases.cmake")
    return()
  endif()

  # Suites in program order, each with its cases ("Suite.Case"); names are kept
  # as GoogleTest prints them, comments ("# GetParam() = ...") dropped.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite} "")
    elseif(suite AND line MATCHES "^  ([^ ]+)")
      set(case "${CMAKE_MATCH_1}")
      # Disabled cases do not run under a filter either.
      if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_|/DISABLED_")
        list(APPEND cases_${suite} "${suite}.${case}")
      endif()
    endif()
  endforeach()

  set(timeout ${TIMEOUT})
  _vistrand_quote(q_executable "${EXECUTABLE}")
  _vistrand_quote(q_workdir "${WORKING_DIRECTORY}")
  set(groups_text "")
  set(cases_text "")
  set(all_names "")
  set(case_names "")

  foreach(suite IN LISTS suites)
    set(plain "")
    set(threaded "")
    foreach(name IN LISTS cases_${suite})
      set(labels ${LABELS})
      if(NOT THREAD_REGEX STREQUAL "" AND "${PREFIX}.${name}" MATCHES "${THREAD_REGEX}")
        list(APPEND threaded "${name}")
        list(APPEND labels threads)
      else()
        list(APPEND plain "${name}")
      endif()
      # One ctest test per case, for VISTRAND_CTEST_PER_CASE.
      _vistrand_quote(q_name "${PREFIX}.${name}")
      _vistrand_quote(q_filter "--gtest_filter=${name}")
      _vistrand_quote(q_environment "${ENVIRONMENT};VISTRAND_EXPECT_CASES=1;VISTRAND_CASE_TIMEOUT=${timeout}")
      _vistrand_quote(q_labels "${labels}")
      list(APPEND case_names "${PREFIX}.${name}")
      string(APPEND cases_text
             "add_test(${q_name} ${q_executable} ${q_filter})\n"
             "set_tests_properties(${q_name} PROPERTIES WORKING_DIRECTORY ${q_workdir}"
             " TIMEOUT ${timeout} LABELS ${q_labels} ENVIRONMENT ${q_environment})\n")
    endforeach()
    set(thread_labels ${LABELS} threads)
    if(plain AND threaded)
      # A suite with some cases on threads: those run apart, "Suite.threads".
      _vistrand_add_suite_groups("${PREFIX}.${suite}" plain "${LABELS}")
      _vistrand_add_suite_groups("${PREFIX}.${suite}.threads" threaded "${thread_labels}")
    elseif(threaded)
      _vistrand_add_suite_groups("${PREFIX}.${suite}" threaded "${thread_labels}")
    else()
      _vistrand_add_suite_groups("${PREFIX}.${suite}" plain "${LABELS}")
    endif()
  endforeach()

  # The names of the tests made, for include files of the library's own that
  # set more properties on them.
  _vistrand_quote(q_group_names "${all_names}")
  _vistrand_quote(q_case_names "${case_names}")
  file(WRITE "${CTEST_FILE}.groups.cmake" "${groups_text}set(${TEST_LIST} ${q_group_names})\n")
  file(WRITE "${CTEST_FILE}.cases.cmake" "${cases_text}set(${TEST_LIST} ${q_case_names})\n")
endfunction()
