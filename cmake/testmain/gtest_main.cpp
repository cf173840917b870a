// GoogleTest entry point of the test programs without a QApplication.
#include <gtest/gtest.h>

// case_processes.cpp, in the programs whose cases run apart.
extern "C" int VistrandRunCasesApart(int argc, char** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    if (VistrandRunCasesApart) {
        const int status = VistrandRunCasesApart(argc, argv);
        if (status >= 0)
            return status;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
