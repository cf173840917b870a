#include "ShellFrame.h"

#include "CommonKit.h"

QWidget* ShellFrame::GetCameraInfoUI()
{
    return CommonKit::GetPropertyUI({tr("Name"), tr("No Camera")});
}
