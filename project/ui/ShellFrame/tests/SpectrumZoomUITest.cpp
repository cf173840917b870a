// The zoom button column: each button writes the zoom-auto flag, then
// emits its signal; the auto button's name follows the flag.
#include "spectrum/SpectrumZoomUI.h"

#include "CommonKit.h"
#include "SpectrumUIManager.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Clicks through the button column and compares the recorded signal with the flag held by the
// shared settings object. Each row of the first test sets the flag to the opposite of the expected
// value, so a match shows that the click wrote it. The second test changes the flag from outside
// and watches the button's object name. Both tests find buttons by that name, so the flag has to
// be set before the auto button is looked up.
QPushButton* Button(QWidget& column, const char* name)
{
    return column.findChild<QPushButton*>(name);
}

} // namespace

TEST(SpectrumZoomUI, EachButtonWritesTheFlagBeforeItsSignal)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    SpectrumZoomUI column(nullptr, true);
    column.show();
    QStringList emitted;
    auto record = [&](const char* name) {
        // The flag is read when the signal arrives, not when the slot is connected, so a button
        // that emitted first would record the old value.
        return [&emitted, settings, name] { emitted << QString("%1:%2").arg(name).arg(settings->GetZoomAutoFlag()); };
    };
    QObject::connect(&column, &SpectrumZoomUI::SignalZoomIn, record("in"));
    QObject::connect(&column, &SpectrumZoomUI::SignalZoomOut, record("out"));
    QObject::connect(&column, &SpectrumZoomUI::SignalZoomReset, record("reset"));
    QObject::connect(&column, &SpectrumZoomUI::SignalHorizontalZoomIn, record("hin"));
    QObject::connect(&column, &SpectrumZoomUI::SignalHorizontalZoomOut, record("hout"));
    QObject::connect(&column, &SpectrumZoomUI::SignalZoomAuto, record("auto"));

    const struct
    {
        const char* button;
        bool flagBefore;
        const char* expected;
    } rows[] = {
        {"pushButton2DHZoomIn", true, "hin:0"},     {"pushButton2DHZoomOut", true, "hout:0"},
        {"pushButton2DZoomIn", true, "in:0"},       {"pushButton2DZoomOut", true, "out:0"},
        {"pushButton2DScaleReset", false, "reset:1"}, {"pushButtonRescaleAuto", true, "auto:0"},
        {"pushButtonAutoRescaleClose", false, "auto:1"},
    };
    for (const auto& row : rows) {
        // This also renames the auto button: true makes it findable as pushButtonRescaleAuto,
        // false as pushButtonAutoRescaleClose.
        settings->SetZoomAutoFlag(row.flagBefore);
        emitted.clear();
        QPushButton* button = Button(column, row.button);
        ASSERT_TRUE(button) << row.button;
        QTest::mouseClick(button, Qt::LeftButton);
        // Comparing the whole list also fails on a second signal from the same click.
        EXPECT_EQ(QStringList{row.expected}, emitted) << row.button;
    }
}

TEST(SpectrumZoomUI, TheAutoButtonIsNamedAfterTheFlagWhereverItChanges)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // The flag is false before construction, yet the first name is expected below: the name
    // follows changes only.
    settings->SetZoomAutoFlag(false);
    SpectrumZoomUI column(nullptr, true);
    QPushButton* autoButton = Button(column, "pushButtonRescaleAuto");
    ASSERT_TRUE(autoButton) << "the first name whatever the flag";
    EXPECT_FALSE(autoButton->isHidden());
    const int side = CommonKit::GetActualSize(30);
    EXPECT_EQ(QSize(side, side), Button(column, "pushButton2DZoomIn")->minimumSize());
    EXPECT_EQ(QSize(side, side), autoButton->maximumSize());

    settings->SetZoomAutoFlag(true);
    EXPECT_EQ("pushButtonRescaleAuto", autoButton->objectName());
    settings->SetZoomAutoFlag(false);
    EXPECT_EQ("pushButtonAutoRescaleClose", autoButton->objectName());

    // The 3D view's column: no auto button, and it does not follow the flag.
    SpectrumZoomUI plain(nullptr, false);
    QPushButton* hidden = Button(plain, "pushButtonRescaleAuto");
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->isHidden());
    settings->SetZoomAutoFlag(true);
    // Ending on false matters, because a column that followed the flag would now carry the other
    // name.
    settings->SetZoomAutoFlag(false);
    EXPECT_EQ("pushButtonRescaleAuto", hidden->objectName());
}
