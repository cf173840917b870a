# cmake -DOUTPUT=<file> -DINPUTS=<a;b;...> -P concatenate.cmake
# Writes the inputs one after the other into OUTPUT (an OpenCL kernel
# source file: the per-pixel arithmetic, then the kernels).
file(WRITE ${OUTPUT}.tmp "")
foreach(input ${INPUTS})
  file(READ ${input} text)
  file(APPEND ${OUTPUT}.tmp "${text}\n")
endforeach()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
