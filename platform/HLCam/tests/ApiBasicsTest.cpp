#include "HLCam.h"

#include <gtest/gtest.h>

TEST(HLCamApi, RejectsNullAndUnknownHandles)
{
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Dev_Open(nullptr));
    HLCAM bogus{0, reinterpret_cast<void*>(0x1234)};
    int v = 0;
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&bogus, 0, &v));
}
