// The dye chooser driven like a user on an offscreen widget: every control
// changes the real dye record (checked in its INI file) and calls the right
// hook; the colour dialog and the add-dye dialog are answered by a timer.
#include "AddCustomDyeTypeDialog.h"
#include "DyeConfigManager.h"
#include "DyeParameterManager.h"
#include "ImageDye.h"
#include "StainPicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Counts the hook calls instead of colouring anything, so a test can tell whether a change ran the
// right hook and ran it once.
class TestPicker : public StainPicker
{
public:
    void SetDye() override { ++dye; }
    void SetUndye() override { ++undye; }
    int dye = 0;
    int undye = 0;
};

// Answers modal windows one after another: each step waits (polling every
// 10 ms, at most 5 s in all) until a modal window of its kind is active.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget* modal)>;
    // The class name is kept as a bare pointer, so it must outlive the script; the tests pass
    // string literals.
    void Add(const char* className, Step step) { steps.push_back({className, std::move(step)}); }
    // Must be called before the click that opens a modal window, since that click doesn't return
    // until the window is closed. The timer goes on firing inside the modal window's own event
    // loop.
    void Start()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            // Gives up after 500 ticks of 10 ms, which is 5 s. Closing the window that is still
            // open lets the blocked click return, so the test fails on Done() instead of hanging.
            if (++ticks > 500) {
                timer.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            // Waits for the window kind the next step expects, and leaves the window answered last
            // alone, so that two steps in a row don't both hit it while it is closing.
            if (steps.empty() || !modal || !modal->inherits(steps.front().first) || modal == last)
                return;
            last = modal;
            // Copied and taken off the queue before it runs, so the queue already shows the next
            // step whatever the step sets off.
            Step step = steps.front().second;
            steps.pop_front();
            step(modal);
        });
        timer.start(10);
    }
    // True once every step has been started; a window that never appeared leaves its step in the
    // queue.
    bool Done() const { return steps.empty(); }
    QStringList messages;

    // A message box step: notes its text and presses OK.
    Step Message()
    {
        return [this](QWidget* box) {
            messages.append(box->findChild<QLabel*>(QStringLiteral("label"))->text());
            last = nullptr; // the dialog below becomes active again
            box->findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->click();
        };
    }
    // The window answered last, used for comparison only. Steps reset it to null when the same
    // window is to be answered again.
    QWidget* last = nullptr;

private:
    std::deque<std::pair<const char*, Step>> steps;
    QTimer timer;
    int ticks = 0;
};

class StainPickerTest : public ::testing::Test
{
protected:
    // The record gets its INI path before it is bound, so each test starts from an empty file in
    // its own temporary directory. Waiting until the window is exposed makes sure that simulated
    // mouse clicks find laid-out controls.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("dye.ini"));
        record.SetConfigPath(ini);
        picker.UpdateUI(&record);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    }

    // A missing control is reported by name, but the null pointer is still returned, since
    // EXPECT_NE doesn't end the test.
    template <typename T> T* Find(const char* name) const
    {
        T* child = picker.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    // On the check box's indicator.
    void ClickApply()
    {
        auto* box = Find<QCheckBox>("checkBoxApply");
        // The point is 6 pixels from the left edge and at half height, because the box's middle
        // may lie beyond its text and a click there would not toggle it.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
    // Makes a new QSettings object on the INI file for each call and adds the group:
    // Saved("dyeMode") reads DyeConfigManager/dyeMode. A key that isn't there gives an invalid
    // QVariant.
    QVariant Saved(const char* key) const
    {
        QSettings s(ini, QSettings::IniFormat);
        return s.value(QStringLiteral("DyeConfigManager/") + QLatin1String(key));
    }
    // Asks whether the widget itself was hidden, so the answer doesn't depend on its parents being
    // on screen.
    bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
    QString Sheet(const char* name) const { return Find<QWidget>(name)->styleSheet(); }

    QTemporaryDir dir;
    QString ini;
    // Declared before the picker and therefore destroyed after it, which keeps the record alive
    // for as long as it is bound.
    DyeConfigManager record;
    TestPicker picker;
};

} // namespace

// Walks through one session, so the hook counts add up: Apply makes 1, the mode change 2 and the
// four palette clicks 6. Switching Apply off adds to the undye count instead, and the click made
// while off brings the dye count to 7.
TEST_F(StainPickerTest, ApplyModeAndPaletteRowsChangeTheRecordAndCallTheHooks)
{
    // Fresh record: fluorescence, not applied, white.
    EXPECT_EQ(Find<QLabel>("labelDyeColor")->text(), QStringLiteral("RGB(255, 255, 255)"));
    EXPECT_FALSE(Shown("widgetPalette"));
    EXPECT_TRUE(Shown("widgetColor"));

    ClickApply();
    EXPECT_TRUE(record.IsApply());
    EXPECT_EQ(Saved("dyeCheckedFlag").toBool(), true);
    EXPECT_EQ(picker.dye, 1);

    // Setting the index from code emits the same signal as a choice by the user, so the slot runs.
    Find<QComboBox>("comboBoxDyeMode")->setCurrentIndex(0);
    EXPECT_EQ(record.GetDyeMode(), 0);
    EXPECT_EQ(Saved("dyeMode").toInt(), 0);
    EXPECT_EQ(picker.dye, 2);
    struct Visibility { const char* name; bool palette; };
    // The flag says whether the control is shown in palette mode. The mode label and the Apply box
    // belong to both modes.
    const Visibility rows[] = {{"labelColor", true},    {"widgetPalette", true},   {"labelCurrent", false},
                               {"labelColor_2", false}, {"labelType", false},      {"labelNewType", false},
                               {"widgetCurrent", false}, {"widgetColor", false},   {"widgetDyeType", false},
                               {"widgetAddNewDye", false}, {"label_2", true},      {"checkBoxApply", true}};
    for (const Visibility& row : rows)
        EXPECT_EQ(Shown(row.name), row.palette) << row.name;

    struct Palette { const char* button; int index; };
    // Clicked out of index order, so an index that merely counted up would not pass.
    const Palette palettes[] = {{"pushButtonPseudoGreen", 2}, {"pushButtonPseudoColor", 4},
                                {"pushButtonPseudoRed", 1},   {"pushButtonPseudoBlue", 3}};
    for (const Palette& row : palettes) {
        Click(row.button);
        EXPECT_EQ(record.GetPseudoIndex(), row.index);
        EXPECT_EQ(Saved("pseudoIndex").toInt(), row.index);
        // The semicolon matters: the transparent border ends in #00000000; and so doesn't contain
        // "solid #000000;". The text therefore matches the outlined button alone.
        EXPECT_TRUE(Sheet(row.button).contains(QStringLiteral("solid #000000;"))) << row.button;
        for (const Palette& other : palettes) {
            if (other.index == row.index)
                continue;
            EXPECT_TRUE(Sheet(other.button).contains(QStringLiteral("#00000000"))) << other.button;
        }
    }
    EXPECT_EQ(picker.dye, 6);

    // Apply off: the undye hook, index 0 and no highlight.
    ClickApply();
    EXPECT_FALSE(record.IsApply());
    EXPECT_EQ(record.GetPseudoIndex(), 0);
    EXPECT_EQ(Saved("pseudoIndex").toInt(), 0);
    EXPECT_EQ(picker.undye, 1);
    EXPECT_EQ(picker.dye, 6);
    // Index 0 is outside 1 to 4, so UpdatePseudoUI leaves each button with its transparent border.
    for (const Palette& row : palettes)
        EXPECT_FALSE(Sheet(row.button).contains(QStringLiteral("solid #000000;"))) << row.button;

    // A palette click while off: the record ignores it, the hook still runs.
    Click("pushButtonPseudoGreen");
    EXPECT_EQ(record.GetPseudoIndex(), 0);
    EXPECT_EQ(picker.dye, 7);
    EXPECT_FALSE(Sheet("pushButtonPseudoGreen").contains(QStringLiteral("solid #000000;")));

    Find<QComboBox>("comboBoxDyeMode")->setCurrentIndex(1);
    EXPECT_EQ(Saved("dyeMode").toInt(), 1);
    EXPECT_TRUE(Shown("widgetColor"));
    EXPECT_FALSE(Shown("widgetPalette"));
}

// Checks the two ways to a named dye: the quick buttons, by colour and label text, and the type
// box, by the colours of the dye table.
TEST_F(StainPickerTest, ColourButtonsAndDyeTablePickNamedDyes)
{
    struct Row { const char* button; QColor colour; const char* label; };
    const Row rows[] = {
        {"pushButtonRed", QColor(255, 0, 0), "RGB(255, 000, 000)"},
        {"pushButtonGreen", QColor(0, 255, 0), "RGB(000, 255, 000)"},
        {"pushButtonBlue", QColor(0, 0, 255), "RGB(000, 000, 255)"},
        {"pushButtonYellow", QColor(255, 255, 0), "RGB(255, 255, 000)"},
        {"pushButtonRoyalblue", QColor(0, 255, 255), "RGB(000, 255, 255)"},
        {"pushButtonMagenta", QColor(255, 0, 255), "RGB(255, 000, 255)"},
        {"pushButtonWhite", QColor(255, 255, 255), "RGB(255, 255, 255)"},
    };
    // The expected number of hook calls, raised by one with each change the test makes.
    int hooks = 0;
    for (const Row& row : rows) {
        Click(row.button);
        EXPECT_EQ(record.GetDyeColor(), row.colour) << row.button;
        EXPECT_EQ(Find<QLabel>("labelDyeColor")->text(), QString::fromLatin1(row.label));
        EXPECT_EQ(picker.dye, ++hooks);
        EXPECT_EQ(Saved("dyeTypeName").toString(), record.GetDyeTypeName());
        // The type box follows the record's name when the table lists it.
        if (ImageDye::dyeNameTypeMap.contains(record.GetDyeTypeName())) {
            EXPECT_EQ(Find<QComboBox>("comboBoxDyeType")->currentText(), record.GetDyeTypeName());
        }
        EXPECT_EQ(Sheet("lineEditDyeColor"),
                  QString::asprintf("background-color: rgb(%d, %d, %d);", row.colour.red(), row.colour.green(),
                                    row.colour.blue()));
    }

    auto* types = Find<QComboBox>("comboBoxDyeType");
    // The box has one entry for each dye of the table, so its count also serves to pick an entry
    // from the middle.
    ASSERT_EQ(types->count(), ImageDye::dyeNameTypeMap.size());
    const QString name = ImageDye::dyeNameTypeMap.keys().at(types->count() / 2);
    const FLUO_DYE_TYPE dye = ImageDye::dyeNameTypeMap.value(name);
    // The slot passes just the name to the record; the next check shows that the record takes the
    // colour from the table by itself.
    types->setCurrentText(name);
    EXPECT_EQ(record.GetDyeTypeName(), name);
    EXPECT_EQ(record.GetDyeColor(), QColor(dye.red, dye.green, dye.blue));
    EXPECT_EQ(Saved("dyeTypeName").toString(), name);
    EXPECT_EQ(picker.dye, ++hooks);
}

// A dye of the user's own is stored under its own name field and changes the colour, while the
// type name and the type box stay as they were.
TEST_F(StainPickerTest, UserDyeSetsColourButNotTypeAndDeleteRemovesIt)
{
    DyeParameterManager* dyes = DyeParameterManager::GetInstance();
    dyes->AddCustomDye(QStringLiteral("Mine"), QColor(10, 20, 30));
    dyes->AddCustomDye(QStringLiteral("Other"), QColor(200, 100, 50));
    Click("pushButtonBlue");
    // The dyes were added directly to the shared manager, which the picker doesn't notice, so the
    // list has to be refreshed by hand.
    picker.UpdateUI(&record);
    auto* custom = Find<QComboBox>("comboBoxCustomDyeType");
    ASSERT_EQ(custom->count(), 2);
    // Kept for comparison after the choice below, which must leave both the type name and the type
    // box alone and run the hook once.
    const QString typeBefore = record.GetDyeTypeName();
    const QString boxBefore = Find<QComboBox>("comboBoxDyeType")->currentText();
    const int hooks = picker.dye;

    custom->setCurrentText(QStringLiteral("Other"));
    EXPECT_EQ(record.GetCustomDyeTypeName(), QStringLiteral("Other"));
    EXPECT_EQ(record.GetDyeColor(), QColor(200, 100, 50));
    EXPECT_EQ(Saved("customDyeTypeName").toString(), QStringLiteral("Other"));
    EXPECT_EQ(record.GetDyeTypeName(), typeBefore);
    EXPECT_EQ(Find<QComboBox>("comboBoxDyeType")->currentText(), boxBefore);
    EXPECT_EQ(Find<QLabel>("labelDyeColor")->text(), QStringLiteral("RGB(200, 100, 050)"));
    EXPECT_EQ(picker.dye, hooks + 1);

    // Deletes the entry selected in the box, which is Other. That leaves Mine as the one entry,
    // and the box selects it with signals blocked, so the record isn't told.
    Click("pushButtonDeleteCustomDyeType");
    EXPECT_FALSE(dyes->IsCustomDyeExist(QStringLiteral("Other")));
    EXPECT_EQ(custom->count(), 1);
    EXPECT_EQ(picker.dye, hooks + 1); // no hook for deleting
    // The remaining entry shows up in the box; the empty text after a clear
    // never reaches the record.
    EXPECT_EQ(record.GetCustomDyeTypeName(), QStringLiteral("Other"));
    // Removes the last dye behind the picker's back. After the refresh the box is empty, and the
    // Delete click passes an empty name to the manager.
    dyes->DeleteCustomDye(QStringLiteral("Mine"));
    picker.UpdateUI(&record);
    Click("pushButtonDeleteCustomDyeType"); // nothing left: only a refresh
    EXPECT_EQ(custom->count(), 0);
}

// The rows build on one another: the first sets 12, 34, 56, the second is cancelled and keeps it,
// and the third accepts that same colour, which counts as no change and runs no hook.
TEST_F(StainPickerTest, ColourDialogChangesOnlyWhenAcceptedWithAnotherColour)
{
    struct Row { bool accept; QColor pick; bool changes; };
    const Row rows[] = {
        {true, QColor(12, 34, 56), true},
        {false, QColor(90, 90, 90), false},
        {true, QColor(12, 34, 56), false}, // the colour it was given
    };
    for (const Row& row : rows) {
        const QColor before = record.GetDyeColor();
        const int hooks = picker.dye;
        ModalScript script;
        script.Add("QColorDialog", [row](QWidget* modal) {
            // The cast holds because the script runs this step only for a window that inherits
            // QColorDialog.
            auto* dialog = static_cast<QColorDialog*>(modal);
            dialog->setCurrentColor(row.pick);
            if (row.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        script.Start();
        // Returns once the step has closed the dialog, so the checks below see the finished
        // result.
        Click("pushButtonSelectColor");
        EXPECT_TRUE(script.Done());
        // After a cancelled or unchanged choice the colour must equal the one noted before the
        // click, and the hook count must not move.
        EXPECT_EQ(record.GetDyeColor(), row.changes ? row.pick : before);
        EXPECT_EQ(picker.dye, hooks + (row.changes ? 1 : 0));
    }
    EXPECT_EQ(Find<QLabel>("labelDyeColor")->text(), QStringLiteral("RGB(012, 034, 056)"));
}

TEST_F(StainPickerTest, AddDialogRefusesEmptyAndTakenNamesAndStaysOpen)
{
    DyeParameterManager* dyes = DyeParameterManager::GetInstance();
    dyes->AddCustomDye(QStringLiteral("Taken"), QColor(1, 2, 3));
    Click("pushButtonMagenta");
    picker.UpdateUI(&record);
    const QColor colour = record.GetDyeColor();
    const int hooks = picker.dye;

    ModalScript script;
    // Makes a step that types a name and presses Add. Each step captures its own copy of the name
    // but shares the script by reference, so the script must outlive its steps.
    auto type = [&script](const QString& name) {
        return [&script, name](QWidget* dialog) {
            EXPECT_TRUE(dialog->isVisible());
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(name);
            // The same dialog stays open after a refusal, so it must be allowed to match again for
            // the next name.
            script.last = nullptr;
            // The click is queued so that the step returns to the timer before the message box
            // opens its own event loop; the script can then go on polling and answer that box.
            QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonAdd")), "click",
                                      Qt::QueuedConnection);
        };
    };
    // Seven steps in strict turn: three refused names, each followed by its message, and then a
    // good one that closes the dialog. The name of three blanks must get the same message as the
    // empty one.
    script.Add("AddCustomDyeTypeDialog", type(QString()));
    script.Add("HVAboutDlg", script.Message());
    script.Add("AddCustomDyeTypeDialog", type(QStringLiteral("   ")));
    script.Add("HVAboutDlg", script.Message());
    script.Add("AddCustomDyeTypeDialog", type(QStringLiteral("Taken")));
    script.Add("HVAboutDlg", script.Message());
    script.Add("AddCustomDyeTypeDialog", type(QStringLiteral("Fresh")));
    script.Start();
    Click("pushButtonAddCustomDyeType");

    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.messages, (QStringList{"Please enter a type Name.", "Please enter a type Name.",
                                            "Name already exists."}));
    // The refused attempt must not have replaced the colour of the dye already stored, while the
    // new dye carries the colour that was current when the dialog opened.
    EXPECT_EQ(dyes->GetCustomColor(QStringLiteral("Taken")), QColor(1, 2, 3));
    ASSERT_TRUE(dyes->IsCustomDyeExist(QStringLiteral("Fresh")));
    EXPECT_EQ(dyes->GetCustomColor(QStringLiteral("Fresh")), colour);
    // Listed at once; the record is unchanged and no hook ran.
    EXPECT_GE(Find<QComboBox>("comboBoxCustomDyeType")->findText(QStringLiteral("Fresh")), 0);
    // The refilled box may select an entry, but its signals are blocked meanwhile, so the record's
    // custom name stays empty.
    EXPECT_EQ(record.GetCustomDyeTypeName(), QString());
    EXPECT_EQ(record.GetDyeColor(), colour);
    EXPECT_EQ(picker.dye, hooks);
}

// Uses the base class itself, whose hooks do nothing, and binds no record, so the checks cover the
// defaults of the widget's own one.
TEST(StainPickerOwnRecord, DefaultRecordIsEditedUntilTheOwnerBindsOne)
{
    StainPicker picker;
    ASSERT_NE(picker.Record(), nullptr);
    picker.UpdateUI(nullptr); // keeps the own record
    EXPECT_EQ(picker.Record()->GetDyeMode(), 1);
    EXPECT_EQ(picker.Record()->GetDyeTypeName(), QStringLiteral("Brightfield"));
    auto* label = picker.findChild<QLabel*>(QStringLiteral("labelDyeColor"));
    // The refresh writes this text from the record's white.
    EXPECT_EQ(label->text(), QStringLiteral("RGB(255, 255, 255)"));
    // Square controls and the mode box as built.
    auto* mode = picker.findChild<QComboBox*>(QStringLiteral("comboBoxDyeMode"));
    // The order of the two entries is checked because their index is stored as the mode: 0 for
    // Palette, 1 for Fluorescence.
    EXPECT_EQ(mode->count(), 2);
    EXPECT_EQ(mode->itemText(0), QStringLiteral("Palette"));
    EXPECT_EQ(mode->itemText(1), QStringLiteral("Fluorescence"));
    EXPECT_EQ(picker.findChild<QPushButton*>(QStringLiteral("pushButtonRed"))->styleSheet(),
              QStringLiteral("background-color: rgb(255, 0, 0);border: 0px;"));
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) the chooser is written in
// both modes as PNG files for a person to look at.
TEST_F(StainPickerTest, ScreenshotsOfBothModes)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    // The skip ends the test here, so an ordinary run writes no pictures.
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    DyeParameterManager::GetInstance()->AddCustomDye(QStringLiteral("My Dye"), QColor(240, 120, 20));
    Click("pushButtonYellow");
    picker.resize(580, 310);
    // Runs the event loop briefly so that the new size and style sheets have been applied before
    // the picture is taken.
    QTest::qWait(50);
    EXPECT_TRUE(picker.grab().save(out + QStringLiteral("/stainpicker-fluorescence.png")));
    // Apply goes on before the palette click, because the record ignores a palette index while it
    // is off and the picture would show no outlined button.
    ClickApply();
    Find<QComboBox>("comboBoxDyeMode")->setCurrentIndex(0);
    Click("pushButtonPseudoColor");
    QTest::qWait(50);
    EXPECT_TRUE(picker.grab().save(out + QStringLiteral("/stainpicker-palette.png")));
}
