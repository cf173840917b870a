# Sources shared by the algorithm libraries.
#
# The algorithm libraries link no library of ours, so each one compiles its
# own copy of the shared files it uses. Their symbols stay hidden (the build's
# visibility preset, also for CUDA), so two of the libraries loaded into one
# process never bind to each other's copy.
#
# vistrand_algorithm_common(TARGET
#     [LIBRARY_DIR]      pathBesideLibrary()  (links the dynamic loader)
#     [CUDA]             CUDA device survey and memory check; the library's CUDA
#                        sources build for compute capability 7.5 plus PTX with
#                        warnings as errors, against the static runtime
#     [OPENCL]           OpenCL GPU choice and kernel program build (brings LIBRARY_DIR)
#     [TEST_FIXTURES])   common/tests on the include path of the benchmarks too (the
#                        tests always have it)
#
# The diagnostic channels (log_channels.h) are always part of the library;
# they log to the category "vistrand.<target in lower case>" (Qt Core) and
# their debug lines on standard error carry the target's name. The library also gets
# VISTRAND_HAVE_CUDA when the build has CUDA, and hidden CUDA symbols.
set(VISTRAND_ALGORITHM_COMMON_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vistrand_algorithm_common TARGET)
  cmake_parse_arguments(ARG "LIBRARY_DIR;CUDA;OPENCL;TEST_FIXTURES" "" "" ${ARGN})
  set(common ${VISTRAND_ALGORITHM_COMMON_DIR})
  # Shared headers are included as "common/<file>.h".
  get_filename_component(algorithm_dir ${common} DIRECTORY)
  target_include_directories(${TARGET} PRIVATE ${algorithm_dir})
  string(TOLOWER ${TARGET} category)
  target_compile_definitions(${TARGET} PRIVATE VISTRAND_ALGO_LIBRARY_NAME="${TARGET}"
      VISTRAND_ALGO_LOG_CATEGORY="vistrand.${category}")
  target_sources(${TARGET} PRIVATE ${common}/log_channels.h ${common}/log_channels.cpp)
  target_link_libraries(${TARGET} PRIVATE Qt5::Core)

  if(ARG_LIBRARY_DIR OR ARG_OPENCL)
    target_sources(${TARGET} PRIVATE ${common}/library_dir.h ${common}/library_dir.cpp)
    target_link_libraries(${TARGET} PRIVATE ${CMAKE_DL_LIBS})
  endif()
  if(ARG_OPENCL)
    target_sources(${TARGET} PRIVATE ${common}/opencl/gpu_context.h ${common}/opencl/gpu_context.cpp)
    target_link_libraries(${TARGET} PRIVATE OpenCL::OpenCL)
  endif()
  if(ARG_CUDA)
    target_sources(${TARGET} PRIVATE
        ${common}/cuda/cuda_devices.h
        ${common}/cuda/cuda_devices_none.cpp
        ${common}/cuda/cuda_memory_check.cpp
        ${common}/cuda/cuda_survey_override.cpp)
    if(VISTRAND_HAVE_CUDA)
      target_sources(${TARGET} PRIVATE ${common}/cuda/cuda_devices.cu)
    endif()
  endif()
  if(VISTRAND_HAVE_CUDA)
    target_compile_definitions(${TARGET} PRIVATE VISTRAND_HAVE_CUDA)
  endif()
  if(VISTRAND_HAVE_CUDA AND ARG_CUDA)
    # One real architecture (compute capability 7.5, the oldest CUDA 13
    # builds for) plus its PTX, which newer devices compile when loading:
    # keeps the build short. Warnings are errors in device and host code.
    set_target_properties(${TARGET} PROPERTIES
        CUDA_ARCHITECTURES 75
        CUDA_RUNTIME_LIBRARY Static)
    target_compile_options(${TARGET} PRIVATE
        $<$<COMPILE_LANGUAGE:CUDA>:--Werror=all-warnings>
        $<$<COMPILE_LANGUAGE:CUDA>:-Xcompiler=-Wall,-Wextra,-Werror>)
    # The static CUDA runtime stays inside the library: none of its symbols
    # is exported.
    target_link_options(${TARGET} PRIVATE "LINKER:--exclude-libs,ALL")
  endif()
  set_target_properties(${TARGET} PROPERTIES CUDA_VISIBILITY_PRESET hidden)

  if(ARG_TEST_FIXTURES)
    foreach(program ${TARGET}_tests ${TARGET}_bench)
      if(TARGET ${program})
        target_include_directories(${program} PRIVATE ${common}/tests)
      endif()
    endforeach()
  endif()
  # Every test program reads the library's log (common/tests/log_capture.h).
  if(TARGET ${TARGET}_tests)
    target_include_directories(${TARGET}_tests PRIVATE ${common}/tests)
    target_link_libraries(${TARGET}_tests PRIVATE Qt5::Core)
  endif()
endfunction()

# vistrand_opencl_kernel_file(TARGET FILE_NAME INPUTS file...)
# Writes the OpenCL kernel source FILE_NAME beside the library at build time:
# the inputs one after the other (the per-pixel arithmetic shared with the
# CUDA kernels, then the OpenCL kernels).
function(vistrand_opencl_kernel_file TARGET FILE_NAME)
  cmake_parse_arguments(ARG "" "" "INPUTS" ${ARGN})
  set(script ${VISTRAND_ALGORITHM_COMMON_DIR}/opencl/concatenate.cmake)
  set(output ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${FILE_NAME})
  add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DINPUTS=${ARG_INPUTS}" -P ${script}
      DEPENDS ${ARG_INPUTS} ${script}
      COMMENT "Writing the OpenCL kernel source ${FILE_NAME}"
      VERBATIM)
  add_custom_target(${TARGET}_opencl_source DEPENDS ${output})
  add_dependencies(${TARGET} ${TARGET}_opencl_source)
endfunction()
