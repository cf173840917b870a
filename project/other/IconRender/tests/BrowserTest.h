#pragma once

// Base fixture of the thumbnail browser tests: a settings folder of the
// test's own, the modifier keys released around every case, and a scratch
// folder for the pictures.

#include "CommonKit.h"
#include "DialogAnswer.h"

#include <QList>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test process gets its own settings folder: tests run in parallel.
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        CommonKit::SetCtrlKeyPressed(false);
        CommonKit::SetShiftKeyPressed(false);
    }
    void TearDown() override
    {
        dialoganswer::Reset();
        CommonKit::SetCtrlKeyPressed(false);
        CommonKit::SetShiftKeyPressed(false);
    }
    QString P(const QString& name) const { return dir.filePath(name); }

    // Runs click with Ctrl and Shift held as given, then releases both.
    template <typename Click> static void WithModifiers(bool ctrl, bool shift, Click click)
    {
        CommonKit::SetCtrlKeyPressed(ctrl);
        CommonKit::SetShiftKeyPressed(shift);
        click();
        CommonKit::SetCtrlKeyPressed(false);
        CommonKit::SetShiftKeyPressed(false);
    }
    // Positions of the selected tiles among all tiles, in the order of GetSelection().
    template <typename View> static QList<int> SelectedIndices(View& view)
    {
        QList<int> out;
        for (auto* tile : view.GetSelection())
            out << view.GetTiles().indexOf(tile);
        return out;
    }

    QTemporaryDir dir;
    QTemporaryDir home;
};
