/*
 * Answers the device survey in builds without CUDA.
 */
#include "cuda_devices.h"

#ifndef VISTRAND_HAVE_CUDA
namespace algo {

CudaSurvey surveyCudaDevices()
{
    CudaSurvey survey;
    // With the variable unset the survey keeps its defaults, queryOk false.
    surveyFromEnvironment(&survey);
    return survey;
}

}  // namespace algo
#endif
