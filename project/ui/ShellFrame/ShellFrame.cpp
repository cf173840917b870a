#include "ShellFrame.h"

ShellFrame* ShellFrame::GetInstance()
{
    static ShellFrame* instance = new ShellFrame;
    return instance;
}

ShellFrame::ShellFrame() = default;
