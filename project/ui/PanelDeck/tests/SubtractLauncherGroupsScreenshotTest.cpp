// Under Xvfb with VISTRAND_SCREENSHOT_DIR set: the background subtraction
// pane with both images chosen, the multi-image launcher and the saved
// measurement-setting groups with two groups, written as pictures for a
// person to look at. Without the variable the panes are only built.
#include "PaneFixture.h"

#include "DockShell.h"
#include "ImageConfigManager.h"
#include "PanelDeck.h"
#include "measure/MeasureSettingsSaveUI.h"

#include <QFile>

TEST(SubtractLauncherGroupsScreenshot, ThreePanes)
{
    ImageConfigManager* settings = ImageConfigManager::GetInstance();
    settings->SetBackgroundImagePath("/data/plates/background_dark.tif");
    settings->SetReferenceImagePath("/data/plates/reference.hvr");
    settings->SetBackgroundImageChecked(true);
    settings->SetReferenceImageChecked(false);
    MeasureSettingsSaveUI::GroupFolder(); // made when missing
    for (const char* group : {"plate.2", "Lab"}) {
        QFile file(MeasureSettingsSaveUI::GroupPath(group));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct
    {
        QWidget* (*factory)(QWidget*);
        const char* name;
        QSize size;
    } cases[] = {
        {&PanelDeck::GetImageSubtractBackgroundUI, "image_subtract_background", QSize(340, 130)},
        {&PanelDeck::GetAdvancedProcessUI, "image_advanced_process", QSize(340, 110)},
        {&PanelDeck::GetMeasureSettingsSaveUI, "measure_settings_groups", QSize(340, 130)},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> shown(c.factory(nullptr));
        shown->resize(c.size);
        static_cast<DockShell*>(shown.get())->UpdatePanelDeck();
        EXPECT_TRUE(static_cast<DockShell*>(shown.get())->GetFrame());
        WriteScreenshot(shown.get(), c.name);
    }
}
