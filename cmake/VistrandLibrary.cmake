# vistrand_library(NAME
#     [QT]                      run moc/rcc/uic on the sources
#     [UNITY]                   compile the library and its tests as unity batches
#                               (fewer, larger translation units: a cold build
#                               parses the Qt/OpenCV headers far less often)
#     [TEST_UNITY]              compile the test program alone as unity batches
#     [STATIC]                  a static library instead of a shared one
#     [SOURCES file...]         default: every source below the folder except tests/ and bench/
#     [DEPS target...]          public link dependencies (the architecture)
#     [PRIVATE_DEPS target...]  private link dependencies
#     [TEST_MAIN gtest|qt|qt_isolated|none]
#                               (a main of the tests' own calls
#                               VistrandRunCasesApart() first, see
#                               cmake/testmain/case_processes.cpp)
#                               main() of the test program: plain GoogleTest (default),
#                               GoogleTest inside a QApplication, the same with a fresh
#                               temporary configuration folder (application NAMETests),
#                               or the tests bring their own
#     [TEST_DEPS target...]     extra link dependencies of the test program
#     [TEST_LABELS label...]    ctest labels of the tests (for example "network")
#     [THREAD_TESTS pattern...] tests that share data between threads, as regular
#                               expressions over "Suite.Case" (a dot written [.],
#                               no backslashes): labelled "threads",
#                               they run in the ThreadSanitizer tree (build/tsan)
#     [TEST_TIMEOUT seconds]    time limit of one case (default 120)
#     [TEST_ENVIRONMENT var=value...]
#                               environment of the tests, in place of
#                               VISTRAND_TEST_ENVIRONMENT
#     [CASE_PROCESSES]          with several cases selected (by ctest or by hand) the
#                               test program runs each case in a process of its own
#                               (for cases that share process-wide state by design:
#                               singletons, per-process library state), forked from
#                               the started program before it runs any case
#     [CASES_APART pattern...]) the same for the cases matched by the patterns
#                               (regular expressions over "Suite.Case", as for
#                               THREAD_TESTS); the others share the program's process
#
# Creates the library NAME from the folder's sources with a generated export
# header <name>_export.h (macro <NAME>_EXPORT), the test program NAME_tests from
# tests/*.cpp (each GoogleTest suite is one ctest test "NAME.Suite", see
# vistrand_add_gtest_program()) and the benchmark program NAME_bench from
# bench/*.cpp.
include(GenerateExportHeader)
set(VISTRAND_TESTMAIN_DIR ${CMAKE_CURRENT_LIST_DIR}/testmain)
include(GoogleTest)

set(VISTRAND_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:detect_odr_violation=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=detect_leaks=0")

# Compiles TARGET as unity batches. Inside a batch a source file is no longer
# the main file, so GCC would warn about every test fixture in an anonymous
# namespace (-Wsubobject-linkage); that warning means nothing here.
function(vistrand_unity TARGET)
  set_target_properties(${TARGET} PROPERTIES UNITY_BUILD ON
                        UNITY_BUILD_BATCH_SIZE ${VISTRAND_UNITY_BATCH_SIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${TARGET} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endfunction()

# Compiles the test code TARGET (a test program, a test plug-in, a test
# fixture library) of the sanitizer tree without optimisation. Its own code is
# GoogleTest's macros, fixtures and checks, which cost GCC's optimiser about a
# third of a cold build's test objects and save almost nothing when the cases
# run: the libraries under test, where the cases spend their time, keep -O1.
# Sanitizer checks and line tables are the same at -O0.
function(vistrand_test_code TARGET)
  if(VISTRAND_SANITIZE)
    target_compile_options(${TARGET} PRIVATE $<$<COMPILE_LANGUAGE:CXX,C>:-O0>)
  endif()
endfunction()

# Links the test program TARGET of a sanitizer tree at a fixed address
# (-no-pie). The sanitizers' instrumentation gives a test program hundreds of
# thousands of pointers to its own data (check sites, global descriptions),
# each one a relocation the dynamic loader applies at every start of a
# position-independent program; a test run starts the programs some
# thousand times. At a fixed address the linker resolves them once. The
# objects stay position-independent code, which links as well either way.
function(vistrand_fixed_address_program TARGET)
  if(VISTRAND_SANITIZE OR VISTRAND_TSAN)
    target_link_options(${TARGET} PRIVATE -no-pie)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/VistrandPluginMoc.cmake)

# Runs uic on each form (.ui) among SOURCES of the library TARGET, one step
# per form, writing ui_<name>.h into a folder of the target's own, where its
# sources find it by #include "ui_<name>.h". Not AUTOUIC: its step writes that
# header to <target>_autogen/include/ui_<name>.h but tells ninja it writes
# <target>_autogen/include/<subfolder>/ui_<name>.h for a form in a subfolder
# (as the panes keep theirs), so ninja, deciding before the step runs, found
# the objects that include the header up to date: the first build after a
# form edit wrote the header and compiled nothing, the second compiled it.
#
# The folder is a quote-include folder, searched before the -I folders: the
# <target>_autogen/include of a tree built before still holds AUTOUIC's
# headers, and comes first among those.
function(vistrand_uic TARGET)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_uic)
  set(headers)
  foreach(form ${ARGN})
    if(form MATCHES "[.]ui$")
      get_filename_component(name ${form} NAME_WE)
      set(header ${dir}/ui_${name}.h)
      add_custom_command(OUTPUT ${header}
          COMMAND Qt5::uic -o ${header} ${form}
          DEPENDS ${form} Qt5::uic
          COMMENT "uic ${name} for ${TARGET}"
          VERBATIM)
      list(APPEND headers ${header})
    endif()
  endforeach()
  if(headers)
    target_sources(${TARGET} PRIVATE ${headers})
    set_source_files_properties(${headers} PROPERTIES SKIP_AUTOGEN ON)
    target_compile_options(${TARGET} PRIVATE -iquote${dir})
  endif()
endfunction()

# vistrand_add_gtest_program(TARGET PREFIX prefix
#     [LABELS label...]          ctest labels of every test
#     [THREAD_TESTS pattern...]  cases that share data between threads, as
#                                regular expressions over "Suite.Case" (a dot
#                                written [.]): labelled "threads"
#     [TIMEOUT seconds]          time limit of one case (default 120)
#     [ENVIRONMENT var=value...] in place of VISTRAND_TEST_ENVIRONMENT
#     [TEST_LIST var])           variable (in ctest) with the names of the tests
#
# Registers the GoogleTest program TARGET with ctest. The cases are listed
# when ctest starts (after a build of the program) and run one suite per
# process: the ctest test "PREFIX.Suite" runs every case of the suite, a
# large suite is split into "PREFIX.Suite/1", "/2", ... of at most
# VISTRAND_CTEST_GROUP_CASES cases, and the cases on threads of a suite run
# apart from the others ("PREFIX.Suite.threads", or the suite itself when all
# are). Each case keeps its own time limit inside the process
# (cmake/testmain/case_watch.cpp). With VISTRAND_CTEST_PER_CASE=1 in ctest's
# environment every case is a ctest test "PREFIX.Suite.Case" of its own, run
# in a process of its own. A program whose cases cannot share a process
# (process-wide state by design) links case_processes.cpp (CASE_PROCESSES of
# vistrand_library()).
set(VISTRAND_CTEST_GROUP_CASES 40 CACHE STRING "Most cases of one suite that ctest runs in one process")
set(VISTRAND_DISCOVER_CASES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/testmain/DiscoverCases.cmake)
function(vistrand_add_gtest_program TARGET)
  cmake_parse_arguments(ARG "" "PREFIX;TIMEOUT;TEST_LIST" "LABELS;THREAD_TESTS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_TEST_LIST)
    set(ARG_TEST_LIST ${TARGET}_TESTS)
  endif()
  if(NOT DEFINED ARG_ENVIRONMENT)
    set(ARG_ENVIRONMENT ${VISTRAND_TEST_ENVIRONMENT})
  endif()
  target_link_libraries(${TARGET} PRIVATE VistrandCaseWatch)
  vistrand_test_code(${TARGET})
  vistrand_fixed_address_program(${TARGET})
  set(thread_regex "")
  if(ARG_THREAD_TESTS)
    string(REPLACE ";" "|" thread_regex "${ARG_THREAD_TESTS}")
    set(thread_regex "^${ARG_PREFIX}[.](${thread_regex})$")
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_ctest)
  string(CONCAT content
    "set(_program [==[$<TARGET_FILE:${TARGET}>]==])\n"
    "if(EXISTS \"\${_program}\")\n"
    "  if(NOT EXISTS [==[${base}.groups.cmake]==] OR\n"
    "     NOT [==[${base}.groups.cmake]==] IS_NEWER_THAN \"\${_program}\" OR\n"
    "     NOT [==[${base}.groups.cmake]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR\n"
    "     NOT [==[${base}.groups.cmake]==] IS_NEWER_THAN [==[${VISTRAND_DISCOVER_CASES_SCRIPT}]==])\n"
    "    include([==[${VISTRAND_DISCOVER_CASES_SCRIPT}]==])\n"
    "    vistrand_discover_cases(\n"
    "      EXECUTABLE [==[$<TARGET_FILE:${TARGET}>]==]\n"
    "      PREFIX [==[${ARG_PREFIX}]==]\n"
    "      LABELS [==[${ARG_LABELS}]==]\n"
    "      THREAD_REGEX [==[${thread_regex}]==]\n"
    "      TIMEOUT [==[${ARG_TIMEOUT}]==]\n"
    "      ENVIRONMENT [==[${ARG_ENVIRONMENT}]==]\n"
    "      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]\n"
    "      CTEST_FILE [==[${base}]==]\n"
    "      TEST_LIST [==[${ARG_TEST_LIST}]==]\n"
    "      GROUP_CASES [==[${VISTRAND_CTEST_GROUP_CASES}]==]\n"
    "      LIST_TIMEOUT 60)\n"
    "  endif()\n"
    "  if(\"\$ENV{VISTRAND_CTEST_PER_CASE}\" STREQUAL \"\" OR \"\$ENV{VISTRAND_CTEST_PER_CASE}\" STREQUAL \"0\")\n"
    "    include([==[${base}.groups.cmake]==])\n"
    "  else()\n"
    "    include([==[${base}.cases.cmake]==])\n"
    "  endif()\n"
    "else()\n"
    "  add_test([==[${ARG_PREFIX}.NOT_BUILT]==] [==[${TARGET}_NOT_BUILT]==])\n"
    "  set_tests_properties([==[${ARG_PREFIX}.NOT_BUILT]==] PROPERTIES LABELS [==[${ARG_LABELS}]==])\n"
    "endif()\n")
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

function(vistrand_library NAME)
  cmake_parse_arguments(ARG "QT;STATIC;UNITY;TEST_UNITY;CASE_PROCESSES" "TEST_MAIN;TEST_TIMEOUT"
                        "SOURCES;DEPS;PRIVATE_DEPS;TEST_DEPS;TEST_LABELS;THREAD_TESTS;TEST_ENVIRONMENT;CASES_APART" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS
         ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp ${dir}/*.qrc ${dir}/*.ui)
    list(FILTER ARG_SOURCES EXCLUDE REGEX "^${dir}/(tests|bench)/")
    if(VISTRAND_HAVE_CUDA)
      file(GLOB_RECURSE cuda_sources CONFIGURE_DEPENDS ${dir}/*.cu)
      list(FILTER cuda_sources EXCLUDE REGEX "^${dir}/(tests|bench)/")
      list(APPEND ARG_SOURCES ${cuda_sources})
    endif()
  endif()
  if(ARG_STATIC)
    add_library(${NAME} STATIC ${ARG_SOURCES})
  else()
    add_library(${NAME} SHARED ${ARG_SOURCES})
  endif()
  if(ARG_QT)
    set_target_properties(${NAME} PROPERTIES AUTOMOC ON AUTORCC ON)
    vistrand_uic(${NAME} ${ARG_SOURCES})
  endif()
  if(ARG_UNITY AND VISTRAND_UNITY_BUILD)
    vistrand_unity(${NAME})
  endif()
  if(COMMAND vistrand_library_build_speed)
    if(ARG_QT)
      vistrand_library_build_speed(${NAME} QT)
    else()
      vistrand_library_build_speed(${NAME})
    endif()
  endif()
  string(TOLOWER ${NAME} lower)
  string(TOUPPER ${NAME} upper)
  generate_export_header(${NAME} BASE_NAME ${upper}
                         EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/export/${lower}_export.h)
  target_include_directories(${NAME} PUBLIC ${dir} ${CMAKE_CURRENT_BINARY_DIR}/export)
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})

  if(VISTRAND_BUILD_TESTS AND EXISTS ${dir}/tests)
    file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp ${dir}/tests/*.h)
    if(test_sources)
      if(NOT ARG_TEST_MAIN)
        set(ARG_TEST_MAIN gtest)
      endif()
      if(NOT ARG_TEST_TIMEOUT)
        set(ARG_TEST_TIMEOUT 120)
      endif()
      add_executable(${NAME}_tests ${test_sources})
      if(ARG_CASE_PROCESSES)
        vistrand_cases_apart(${NAME}_tests ".*")
      elseif(ARG_CASES_APART)
        vistrand_cases_apart(${NAME}_tests ${ARG_CASES_APART})
      endif()
      set_target_properties(${NAME}_tests PROPERTIES AUTOMOC ${ARG_QT})
      if((ARG_UNITY OR ARG_TEST_UNITY) AND VISTRAND_UNITY_BUILD)
        vistrand_unity(${NAME}_tests)
      endif()
      if(NOT COMMAND vistrand_test_build_speed)
      elseif(ARG_TEST_MAIN STREQUAL "qt" OR ARG_TEST_MAIN STREQUAL "qt_isolated")
        vistrand_test_build_speed(${NAME}_tests QT)
      else()
        vistrand_test_build_speed(${NAME}_tests)
      endif()
      target_include_directories(${NAME}_tests PRIVATE ${dir}/tests ${PROJECT_SOURCE_DIR}/cmake/testsupport)
      target_compile_definitions(${NAME}_tests PRIVATE
          VISTRAND_TEST_DATA_DIR="${dir}/tests/data"
          VISTRAND_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      target_link_libraries(${NAME}_tests PRIVATE ${NAME} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock)
      if(VISTRAND_SANITIZE)
        target_link_libraries(${NAME}_tests PRIVATE VistrandSanitizerOptions)
      endif()
      if(VISTRAND_TSAN)
        vistrand_tsan_test_program(${NAME}_tests)
      endif()
      if(ARG_TEST_MAIN STREQUAL "gtest")
        target_link_libraries(${NAME}_tests PRIVATE VistrandGtestMain)
      elseif(ARG_TEST_MAIN STREQUAL "qt")
        target_link_libraries(${NAME}_tests PRIVATE VistrandQtTestMain)
      elseif(ARG_TEST_MAIN STREQUAL "qt_isolated")
        vistrand_isolated_qt_test_main(${NAME}_tests ${NAME}Tests)
      endif()
      set(test_environment "")
      if(ARG_TEST_ENVIRONMENT)
        set(test_environment ENVIRONMENT ${ARG_TEST_ENVIRONMENT})
      endif()
      vistrand_add_gtest_program(${NAME}_tests PREFIX ${NAME}
          LABELS ${NAME} ${ARG_TEST_LABELS}
          THREAD_TESTS ${ARG_THREAD_TESTS}
          TIMEOUT ${ARG_TEST_TIMEOUT}
          ${test_environment})
    endif()
  endif()

  if(VISTRAND_BUILD_BENCH AND EXISTS ${dir}/bench)
    file(GLOB bench_sources CONFIGURE_DEPENDS ${dir}/bench/*.cpp ${dir}/bench/*.h)
    if(bench_sources)
      add_executable(${NAME}_bench ${bench_sources})
      set_target_properties(${NAME}_bench PROPERTIES AUTOMOC ${ARG_QT})
      target_link_libraries(${NAME}_bench PRIVATE ${NAME} ${ARG_TEST_DEPS} benchmark::benchmark)
      if(NOT EXISTS ${dir}/bench/main.cpp)
        target_link_libraries(${NAME}_bench PRIVATE benchmark::benchmark_main)
      endif()
    endif()
  endif()
endfunction()

# Runs the cases of the test program TARGET matched by the patterns (regular
# expressions over "Suite.Case") each in a process of its own
# (cmake/testmain/case_processes.cpp).
function(vistrand_cases_apart TARGET)
  string(REPLACE ";" "|" pattern "${ARGN}")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_cases_apart.cpp)
  string(REPLACE "\\" "\\\\" escaped "${pattern}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  file(GENERATE OUTPUT ${source} CONTENT
       "// The cases of ${TARGET} that run each in a process of its own.\nextern \"C\" const char* const VistrandCasesApart = \"(${escaped})\";\n")
  target_sources(${TARGET} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  target_link_libraries(${TARGET} PRIVATE VistrandCaseProcesses)
endfunction()

# Gives TARGET the QApplication main() that points the configuration folder
# at a fresh temporary folder; APPLICATION_NAME is the application's name.
# The main is compiled into each program, as the name differs between them.
function(vistrand_isolated_qt_test_main TARGET APPLICATION_NAME)
  target_sources(${TARGET} PRIVATE ${VISTRAND_TESTMAIN_DIR}/qt_isolated_gtest_main.cpp)
  target_compile_definitions(${TARGET} PRIVATE VISTRAND_TEST_APPLICATION_NAME="${APPLICATION_NAME}")
  target_link_libraries(${TARGET} PRIVATE Qt5::Widgets GTest::gtest)
endfunction()

# Adds every direct child folder of ROOT that holds a CMakeLists.txt.
# The glob is checked again at every build, so that a library folder added
# later (for example by a merge) is configured without a manual cmake run.
function(vistrand_add_subdirectories ROOT)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ROOT}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(child ${list_file} DIRECTORY)
    add_subdirectory(${child})
  endforeach()
endfunction()

# Sanitizer defaults linked into every test program of the sanitizer build
# (an object library, so that its symbols are always linked in).
if(VISTRAND_SANITIZE)
  add_library(VistrandSanitizerOptions OBJECT ${CMAKE_CURRENT_LIST_DIR}/testmain/sanitizer_options.cpp)
endif()

# ThreadSanitizer tree: every test program gets the sanitizer's defaults
# (the suppressions of reports inside Qt, which is not instrumented) and the
# annotations that make Qt's locks visible to the sanitizer.
if(VISTRAND_TSAN)
  add_library(VistrandTsanSupport OBJECT ${CMAKE_CURRENT_LIST_DIR}/testmain/tsan_support.cpp)
  target_compile_definitions(VistrandTsanSupport PRIVATE
      VISTRAND_TSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/tsan-qt.supp")
  target_link_libraries(VistrandTsanSupport PRIVATE Qt5::Core)
  # Declarations only: the D-Bus connection calls are defined there for the
  # programs that load QtDBus, without linking it into the others.
  target_include_directories(VistrandTsanSupport PRIVATE $<TARGET_PROPERTY:Qt5::DBus,INTERFACE_INCLUDE_DIRECTORIES>)
endif()

function(vistrand_tsan_test_program TARGET)
  target_link_libraries(${TARGET} PRIVATE VistrandTsanSupport ${CMAKE_DL_LIBS})
  # The program's definitions of Qt's lock functions must come first in the
  # dynamic symbol lookup, ahead of libQt5Core's.
  set_target_properties(${TARGET} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

# main() for GoogleTest programs that need a QApplication (widgets, queued
# signals, timers). Runs offscreen unless the caller chose a platform.
# The case watch of every test program and the case processes of some,
# compiled once (object libraries, so that their registrations are linked).
if(VISTRAND_BUILD_TESTS)
  add_library(VistrandCaseWatch OBJECT ${VISTRAND_TESTMAIN_DIR}/case_watch.cpp)
  target_link_libraries(VistrandCaseWatch PUBLIC GTest::gtest Threads::Threads)
  add_library(VistrandCaseProcesses OBJECT ${VISTRAND_TESTMAIN_DIR}/case_processes.cpp)
  target_link_libraries(VistrandCaseProcesses PUBLIC GTest::gtest)
  add_library(VistrandQtTestMain STATIC ${CMAKE_CURRENT_LIST_DIR}/testmain/qt_gtest_main.cpp)
  add_library(VistrandGtestMain STATIC ${CMAKE_CURRENT_LIST_DIR}/testmain/gtest_main.cpp)
  target_link_libraries(VistrandGtestMain PUBLIC GTest::gtest)
  target_link_libraries(VistrandQtTestMain PUBLIC Qt5::Widgets GTest::gtest)
endif()
