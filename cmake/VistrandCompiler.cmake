# Compiler settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CUDA_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

add_compile_options($<$<COMPILE_LANGUAGE:CXX,C>:-Wall> $<$<COMPILE_LANGUAGE:CXX,C>:-Wextra>)

if(VISTRAND_SANITIZE)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX,C>:-fsanitize=address,undefined>
                      $<$<COMPILE_LANGUAGE:CXX,C>:-fno-omit-frame-pointer>
                      $<$<COMPILE_LANGUAGE:CXX,C>:-fno-sanitize-recover=undefined>)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VISTRAND_TSAN)
  if(VISTRAND_SANITIZE)
    message(FATAL_ERROR "VISTRAND_TSAN and VISTRAND_SANITIZE cannot be combined")
  endif()
  add_compile_options($<$<COMPILE_LANGUAGE:CXX,C>:-fsanitize=thread>
                      $<$<COMPILE_LANGUAGE:CXX,C>:-fno-omit-frame-pointer>)
  add_link_options(-fsanitize=thread)
endif()

# The sanitizer trees' libraries carry a relocation for every pointer of
# their instrumentation data, which the dynamic loader reads and applies at
# every start of a test process: packed (DT_RELR, binutils 2.38 and glibc
# 2.36 on) the table of those is a few hundredths of its size.
if(VISTRAND_SANITIZE OR VISTRAND_TSAN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VISTRAND_LINKER_PACKS_RELOCATIONS)
  if(VISTRAND_LINKER_PACKS_RELOCATIONS)
    add_link_options("LINKER:-z,pack-relative-relocs")
  endif()
endif()

# CUDA sources are built only where the toolkit is installed; the device
# check at run time still picks the CPU when no usable GPU is present.
find_program(VISTRAND_NVCC nvcc HINTS /usr/local/cuda/bin)
if(VISTRAND_NVCC)
  set(_vistrand_cuda_default ON)
else()
  set(_vistrand_cuda_default OFF)
endif()
option(VISTRAND_WITH_CUDA "Build the CUDA paths of the algorithm libraries" ${_vistrand_cuda_default})
if(VISTRAND_WITH_CUDA)
  if(NOT CMAKE_CUDA_COMPILER)
    set(CMAKE_CUDA_COMPILER ${VISTRAND_NVCC})
  endif()
  include(CheckLanguage)
  check_language(CUDA)
  if(CMAKE_CUDA_COMPILER)
    enable_language(CUDA)
    set(VISTRAND_HAVE_CUDA ON)
  else()
    message(STATUS "nvcc found but not usable: CUDA paths are not built")
    set(VISTRAND_HAVE_CUDA OFF)
  endif()
endif()
# One line at configure time saying which GPU paths this build carries.
if(VISTRAND_HAVE_CUDA)
  message(STATUS "GPU paths: CUDA kernels of DeblurEngine, FocusMergeEngine, FocusMergeHost and TileMerge compiled with ${CMAKE_CUDA_COMPILER}; they run only where a CUDA GPU is found")
elseif(NOT VISTRAND_NVCC)
  message(STATUS "GPU paths: none compiled, nvcc not found (CPU and OpenCL paths only)")
else()
  message(STATUS "GPU paths: none compiled, VISTRAND_WITH_CUDA is off or nvcc is not usable (CPU and OpenCL paths only)")
endif()
