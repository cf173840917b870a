// The calibration table pane against CalibrationManager: add, edit, delete,
// choosing the current calibration, unit conversion, the context menu, the
// exchange file (read back by Python's configparser), and the password lock
// with its setting dialog.
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/CalibrationTableUI.h"

#include "CommonKit.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the calibration table pane against the real CalibrationManager, with the form, the table
// and the context menu operated as a user would. Input goes from the form or a file through the
// pane into the manager, and the tests then compare the manager's list with the table's rows. A
// table row and a manager index are the same number, with row 0 holding "default", so RowOf can be
// used to address a calibration. Dialogs are answered by RunWithModals, which returns the names of
// those that appeared; an empty list therefore proves that none did.
class CalibrationTablePane : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // checked here before the pane is built on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(dir.isValid());
        // The pane is created without a parent, so the unique_ptr is its sole owner.
        pane.reset(static_cast<CalibrationTableUI*>(PanelDeck::GetCalibrationTableUI(nullptr)));
        pane->resize(1000, 300);
        pane->show();
        pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        // The pane is destroyed first, while the environment prepared by the base fixture still
        // exists.
        pane.reset();
        MeasurePaneTest::TearDown();
    }

    QTableWidget* Table() const { return Child<QTableWidget>(pane.get(), "tableWidget"); }
    QLineEdit* Edit(const char* name) const { return Child<QLineEdit>(pane.get(), name); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    QComboBox* Unit() const { return Child<QComboBox>(pane.get(), "comboBoxUnit"); }
    static CalibrationManager* Calibrations() { return CalibrationManager::GetInstance(); }

    void Fill(const QString& name, const QString& pixels, const QString& length, const QString& unit)
    {
        Edit("lineEditName")->setText(name);
        Edit("lineEditPixels")->setText(pixels);
        Edit("lineEditLength")->setText(length);
        // A change of unit converts the length of the selected row, which would overwrite the
        // length entered just above. Blocking the signal makes the form hold exactly the given
        // texts.
        const bool blocked = Unit()->blockSignals(true);
        Unit()->setCurrentText(unit);
        Unit()->blockSignals(blocked);
    }
    // Adds a calibration through the form (no password set).
    void Add(const QString& name, const QString& pixels, const QString& length, const QString& unit)
    {
        Fill(name, pixels, length, unit);
        // The empty answer list and the empty expected list together require that adding raises no
        // dialog at all.
        EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonAdd")->click(); }, {}));
    }
    int RowOf(const QString& name) const
    {
        // Column 1 holds the name. The row has to be looked up again after a change to the table,
        // because adding, deleting or loading may shift it.
        for (int row = 0; row < Table()->rowCount(); ++row)
            if (Table()->item(row, 1) && Table()->item(row, 1)->text() == name)
                return row;
        return -1;
    }
    int TickedRow() const
    {
        // The tick in column 0 marks the current calibration, so two ticks are reported as a
        // failure. The result is -1 when no row is ticked.
        int ticked = -1;
        for (int row = 0; row < Table()->rowCount(); ++row)
            if (Table()->item(row, 0)->checkState() == Qt::Checked) {
                EXPECT_EQ(-1, ticked) << "two rows ticked";
                ticked = row;
            }
        return ticked;
    }
    void ClickCell(int row, int column)
    {
        // visualItemRect gives viewport coordinates, so the click must go to the viewport and not
        // to the table widget. A real click is needed because the pane reacts differently
        // depending on the column.
        const QRect cell = Table()->visualItemRect(Table()->item(row, column));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Opens the context menu at `at` (viewport coordinates); the enabled
    // state of each action while it was up (empty when no menu opened).
    QMap<QString, bool> MenuAt(QPoint at)
    {
        QMap<QString, bool> enabled;
        QTimer poll;
        // An open menu can hold up the emit below in its own event loop. The timer fires inside
        // that loop, notes the actions and closes the menu, which lets the emit return.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                enabled.insert(action->text(), action->isEnabled());
            menu->close();
        });
        // The timer has to run before the request is sent, since nothing after a blocking emit
        // would get a turn. If no menu opens, the emit returns without the timer having fired and
        // the map stays empty.
        poll.start(0);
        emit Table()->customContextMenuRequested(at);
        poll.stop();
        return enabled;
    }
    QMap<QString, bool> MenuOver(int row) { return MenuAt(Table()->visualItemRect(Table()->item(row, 1)).center()); }
    // The context menu's action; run it after MenuOver has chosen the row.
    QAction* MenuAction(const QString& text) const
    {
        // The action is found in the pane's menu without opening it, so a caller can trigger it
        // directly inside RunWithModals.
        for (QAction* action : pane->findChild<QMenu*>()->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // Holds the exchange files and is removed together with them when the fixture is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<CalibrationTableUI> pane;
};

TEST_F(CalibrationTablePane, IsAHiddenBottomPaneListingTheManagersCalibrations)
{
    EXPECT_EQ(DockShell::PANE_CALIBRATION_TABLE, pane->GetPanelDeckType());
    EXPECT_EQ("Calibration Table", pane->GetPanelDeckTitle());
    EXPECT_FALSE(pane->IsVisible());
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_CALIBRATION_TABLE));
    EXPECT_FALSE(pane->GetFrame()) << "no title bar or frame";
    EXPECT_EQ(7, Table()->columnCount());
    EXPECT_EQ(QStringList({"nm", QStringLiteral("\u03bcm"), "mm", "inch", "1/10inch", "1/100inch", "mil"}),
              [&] {
                  QStringList units;
                  for (int i = 0; i < Unit()->count(); ++i)
                      units << Unit()->itemText(i);
                  return units;
              }());
    // No row has been clicked yet, so there is nothing to edit.
    EXPECT_FALSE(Button("pushButtonEdit")->isEnabled());
    EXPECT_FALSE(Button("pushButtonElectricNoseWheelConfig")->isVisible());
    // An untouched manager already contains one calibration, "default", and it is the current one.
    ASSERT_EQ(1, Table()->rowCount());
    EXPECT_EQ("default", Table()->item(0, 1)->text());
    EXPECT_EQ(0, TickedRow());
}

TEST_F(CalibrationTablePane, AddAndEditWorkAndRefuseNameClashesZeroesAndTheDefaultRow)
{
    Add("Ruler A", "100", "1", "mm");
    ASSERT_EQ(2, Calibrations()->GetCalibrationCount());
    // A newly added calibration becomes the current one. Its scale is length divided by pixels: 1
    // mm / 100 = 0.01 mm per pixel.
    CalibrationManager::HVCALIBRATION current = Calibrations()->GetCurrentCalibration();
    EXPECT_EQ("Ruler A", current.Name);
    EXPECT_DOUBLE_EQ(0.01, current.UnitPixel);
    EXPECT_EQ("mm", current.Unit);
    EXPECT_EQ("800x600", current.Resolution);
    EXPECT_EQ(2, Table()->rowCount());
    EXPECT_EQ(RowOf("Ruler A"), TickedRow());
    // After a successful Add the form proposes a name for the next entry, made of the configured
    // prefix and a number.
    EXPECT_EQ(MeasureConfigManager::GetInstance()->GetCalibrationNamePrefix() + "1", Edit("lineEditName")->text());

    QString message;
    // Pixels and length differ from the existing entry, so the name alone causes the refusal.
    Fill("Ruler A", "50", "2", "mm");
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { Button("pushButtonAdd")->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("Name already exists, please re-fill in a name!")) << message.toStdString();
    // setText bypasses the field's validator, so these values reach the pane's own check on Add.
    // Unlike a name clash, they are refused without a message, and the count stays at 2.
    for (const QString& bad : {QString(), QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("abc")}) {
        Fill("Ruler B", "50", bad, "mm");
        EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonAdd")->click(); }, {}));
    }
    EXPECT_EQ(2, Calibrations()->GetCalibrationCount());

    const int a = RowOf("Ruler A");
    ClickCell(a, 1);
    EXPECT_TRUE(Button("pushButtonEdit")->isEnabled());
    EXPECT_EQ("Ruler A", Edit("lineEditName")->text());
    // The form shows numbers with three decimals, whatever was typed when the entry was added.
    EXPECT_EQ("100.000", Edit("lineEditPixels")->text());
    EXPECT_EQ("mm", Unit()->currentText());
    // 2 mm over the unchanged 100 pixels gives 0.02. The manager's current calibration must follow
    // the edit without being chosen again.
    Edit("lineEditLength")->setText("2");
    EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonEdit")->click(); }, {}));
    EXPECT_DOUBLE_EQ(0.02, Calibrations()->GetCurrentCalibration().UnitPixel) << "the edited current one applies";
    // The edited row must still be the selected one afterwards.
    EXPECT_EQ(a, Table()->currentRow());

    // Renaming to the name of another entry is refused in the same way as adding a duplicate.
    Edit("lineEditName")->setText("default");
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { Button("pushButtonEdit")->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("Name already exists")) << message.toStdString();

    ClickCell(0, 1);
    EXPECT_FALSE(Button("pushButtonEdit")->isEnabled());
    // Keyboard navigation can make "default" current while Edit is enabled:
    // it stays one pixel per pixel.
    ClickCell(a, 1);
    // setCurrentCell moves the selection without a click, so Edit keeps the enabled state it got
    // from the click on row a.
    Table()->setCurrentCell(0, 1);
    ASSERT_TRUE(Button("pushButtonEdit")->isEnabled());
    // If this were applied, "default" would become 5 / 10 = 0.5 mm per pixel. It has to stay at 1
    // with the unit "pixel".
    Fill("default", "10", "5", "mm");
    Button("pushButtonEdit")->click();
    EXPECT_EQ("pixel", Calibrations()->GetCalibration(0)->Unit);
    EXPECT_DOUBLE_EQ(1.0, Calibrations()->GetCalibration(0)->UnitPixel);
}

// Under a German locale the fields take a decimal comma as typed; the value
// is read the way the validator accepted it, and text the program wrote
// (a table row copied into the form) still reads as written.
TEST_F(CalibrationTablePane, FieldsAreReadInTheLocaleTheirValidatorAcceptedThemIn)
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // restored.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Widgets and validators take the default locale when they are created, so German has to be
    // set only around the construction of the new pane. Restoring it at once also shows that the
    // pane reads its fields in the validator's locale and not in the default of the moment.
    pane.reset(static_cast<CalibrationTableUI*>(PanelDeck::GetCalibrationTableUI(nullptr)));
    QLocale::setDefault(before);
    pane->show();
    pane->UpdatePanelDeck();

    // The number fields are left empty because the test has to type into them: key clicks pass
    // through the validator, setText does not.
    Fill("Komma", "", "", "mm");
    QTest::keyClicks(Edit("lineEditPixels"), "4");
    QTest::keyClicks(Edit("lineEditLength"), "0,5");
    ASSERT_EQ("0,5", Edit("lineEditLength")->text()) << "the validator takes the comma";
    EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonAdd")->click(); }, {}));
    ASSERT_EQ(2, Calibrations()->GetCalibrationCount());
    EXPECT_DOUBLE_EQ(0.5, Calibrations()->GetCurrentCalibration().Length);
    // 0.5 mm / 4 pixels = 0.125. Had the comma not been understood, the length could not be 0.5.
    EXPECT_DOUBLE_EQ(0.125, Calibrations()->GetCurrentCalibration().UnitPixel);

    // "1.500" in German could be fifteen hundred: the fields refuse the
    // group separator, so it can only be the program's 1.5.
    Edit("lineEditLength")->clear();
    QTest::keyClicks(Edit("lineEditLength"), "1.500");
    EXPECT_NE("1.500", Edit("lineEditLength")->text());

    // A row copied into the form holds the program's "100.000": one hundred.
    const int row = RowOf("Komma");
    ClickCell(row, 1);
    // This puts the text in as the program does, past the validator. Read with German grouping it
    // would be one hundred thousand, so the check for 100.0 shows that the point is taken as a
    // decimal point.
    Edit("lineEditLength")->setText("100.000");
    EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonEdit")->click(); }, {}));
    EXPECT_DOUBLE_EQ(100.0, Calibrations()->GetCurrentCalibration().Length);
}

TEST_F(CalibrationTablePane, ColumnZeroMakesARowCurrentOtherColumnsOnlyFillTheForm)
{
    Add("A", "100", "1", "mm");
    Add("B", "100", "3", "mm");
    // B was added last and is therefore current, which makes the switch to A below visible.
    ASSERT_EQ("B", Calibrations()->GetCurrentCalibration().Name);
    ClickCell(RowOf("A"), 0);
    EXPECT_EQ("A", Calibrations()->GetCurrentCalibration().Name);
    EXPECT_EQ(RowOf("A"), TickedRow());
    // A click outside column 0 copies B into the form, while A remains the current calibration.
    ClickCell(RowOf("B"), 3);
    EXPECT_EQ("A", Calibrations()->GetCurrentCalibration().Name);
    EXPECT_EQ("B", Edit("lineEditName")->text());
}

TEST_F(CalibrationTablePane, ChangingTheUnitConvertsTheSelectedRowsLength)
{
    Add("One", "100", "1", "mm");
    ClickCell(RowOf("One"), 1);
    // 1 mm becomes 1000 micrometres in the form. The manager's entry keeps its unit until Edit is
    // pressed.
    Unit()->setCurrentText(QStringLiteral("\u03bcm"));
    EXPECT_EQ("1000.000", Edit("lineEditLength")->text());
    EXPECT_EQ("mm", Calibrations()->GetCalibration(RowOf("One"))->Unit) << "the stored one is unchanged";
    // With an empty pixel field the conversion is skipped. Otherwise the step from micrometres to
    // nm would show 1000000.000.
    Edit("lineEditPixels")->clear();
    Unit()->setCurrentText(QStringLiteral("nm"));
    EXPECT_EQ("1000.000", Edit("lineEditLength")->text()) << "no pixels: nothing converted";
}

TEST_F(CalibrationTablePane, TheMenuDeletesOnlyOtherRowsThanDefaultAndTheCurrentAfterAYes)
{
    Add("A", "100", "1", "mm");
    Add("B", "100", "3", "mm"); // current
    const QMap<QString, bool> overDefault = MenuOver(0);
    // The fallback of true makes a missing Delete action fail the check, where the usual false
    // would let it pass. For Load and Save As the plain false does the same job.
    EXPECT_FALSE(overDefault.value("Delete", true));
    EXPECT_TRUE(overDefault.value("Load"));
    EXPECT_TRUE(overDefault.value("Save As..."));
    // B is the current calibration, so Delete is disabled for it as well.
    EXPECT_FALSE(MenuOver(RowOf("B")).value("Delete", true));
    // Three pixels above the lower edge of the viewport lies below the last of the three rows.
    EXPECT_TRUE(MenuAt(QPoint(5, Table()->viewport()->height() - 3)).isEmpty()) << "empty space: no menu";

    // Opening the menu over A also chooses the row that the Delete action will work on.
    EXPECT_TRUE(MenuOver(RowOf("A")).value("Delete"));
    QString question;
    EXPECT_EQ(QStringList{"HVInformationDlg"},
              RunWithModals([&] { MenuAction("Delete")->trigger(); }, {Answer(0, &question)}));
    // Answer 0 declines the question, so the count is still 3. Answer 1 further down confirms it.
    EXPECT_TRUE(question.contains("Are you sure to delete the calibration?"));
    EXPECT_EQ(3, Calibrations()->GetCalibrationCount());
    ClickCell(RowOf("A"), 1);
    MenuOver(RowOf("A"));
    RunWithModals([&] { MenuAction("Delete")->trigger(); }, {Answer(1)});
    EXPECT_EQ(2, Calibrations()->GetCalibrationCount());
    EXPECT_EQ(-1, RowOf("A"));
    // The deleted row was the selected one, so the form no longer has an entry that Edit could
    // change.
    EXPECT_FALSE(Button("pushButtonEdit")->isEnabled());

    // The current calibration stays, whatever row the table has.
    Table()->setCurrentCell(RowOf("B"), 1);
    EXPECT_EQ(QStringList(), RunWithModals([&] { MenuAction("Delete")->trigger(); }, {}));
    EXPECT_EQ(2, Calibrations()->GetCalibrationCount());
}

TEST_F(CalibrationTablePane, SaveAsWritesAFileThatPythonReadsAndLoadingItBackAddsNoRows)
{
    Add("Ruler A", "100", "1", "mm");
    const QString chosen = dir.filePath("exchange"); // the INI suffix is added
    EXPECT_EQ(QStringList{"QFileDialog"},
              RunWithModals([&] { MenuAction("Save As...")->trigger(); }, {ChooseFile(chosen)}));
    const QString path = chosen + ".ini";
    ASSERT_TRUE(QFile::exists(path));
    // The fields are the number of entries, both names, then unit and pixel count of the second
    // entry, and 1 if Scale1 has a ScaleWidth key. Setting optionxform to str keeps the case of
    // the keys, which configparser would otherwise turn to lower case.
    EXPECT_EQ("2|default|Ruler A|mm|100.0|1",
              RunPython("import configparser,sys\n"
                        "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\nc.read(sys.argv[1])\n"
                        "print('|'.join([c['Calibration']['number'],c['Calibration1']['Name'],"
                        "c['Calibration2']['Name'],c['Calibration2']['Unit'],"
                        "str(float(c['Calibration2']['TotalPixel'])),str(int('ScaleWidth' in c['Scale1']))]))",
                        {path}));

    // Both names in the file exist already, so loading adds nothing and the count stays at 2.
    EXPECT_EQ(QStringList{"QFileDialog"},
              RunWithModals([&] { MenuAction("Load")->trigger(); }, {ChooseFile(path)}));
    EXPECT_EQ(2, Calibrations()->GetCalibrationCount());
    EXPECT_EQ(2, Table()->rowCount());

    // A file written by another program adds its new entry.
    const QString other = dir.filePath("other.ini");
    // The script prints nothing, so empty output is the expected result. Its single entry
    // describes 5 mm over 50 pixels, which is 0.1 mm per pixel.
    ASSERT_EQ("", RunPython("import sys\nopen(sys.argv[1],'w').write('[Calibration]\\nnumber=1\\n"
                            "[Calibration1]\\nName=Stage 5x\\nLength=5\\nTotalPixel=50\\nUnit=mm\\nUnitPixel=0.1\\n')",
                            {other}));
    RunWithModals([&] { MenuAction("Load")->trigger(); }, {ChooseFile(other)});
    EXPECT_EQ(3, Table()->rowCount());
    ASSERT_GE(RowOf("Stage 5x"), 0);
    EXPECT_DOUBLE_EQ(0.1, Calibrations()->GetCalibration(RowOf("Stage 5x"))->UnitPixel);

    // A cancelled dialog changes nothing.
    RunWithModals([&] { MenuAction("Load")->trigger(); }, {ChooseFile(QString())});
    EXPECT_EQ(3, Table()->rowCount());

    // A file without a list (an empty one, one of other settings) is named
    // and changes nothing.
    const QString empty = dir.filePath("empty.ini");
    const QString labels = dir.filePath("labels.ini");
    ASSERT_EQ("", RunPython("import sys\nopen(sys.argv[1],'w').write('')\n"
                            "open(sys.argv[2],'w').write('[GraphicsData]\\nFontSize=12\\n')",
                            {empty, labels}));
    // The index is noted beforehand, because a rejected file must leave the choice of the current
    // calibration alone as well as the list.
    const int current = Calibrations()->GetCurrentCalibrationIndex();
    for (const QString& file : {empty, labels}) {
        SCOPED_TRACE(file.toStdString());
        QString told;
        // The file dialog is followed by one message, which shows the path with the separators of
        // the platform.
        EXPECT_EQ(QStringList({"QFileDialog", "HVAboutDlg"}),
                  RunWithModals([&] { MenuAction("Load")->trigger(); }, {ChooseFile(file), Answer(0, &told)}));
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file) + " holds no calibration table"))
            << told.toStdString();
        EXPECT_EQ(3, Table()->rowCount());
        EXPECT_EQ(3, Calibrations()->GetCalibrationCount());
        EXPECT_EQ(current, Calibrations()->GetCurrentCalibrationIndex());
    }
}

TEST_F(CalibrationTablePane, NotificationsRefreshTheTableAndMoveTheScaleBar)
{
    // The entry goes straight into the manager, past the pane. The table still has one row until
    // the notification arrives, which shows that it is refreshed by the notification and not by
    // the manager itself.
    Calibrations()->AddCalibration(
        Calibrations()->CreateCalibration("Elsewhere", 2, 20, "mm", 0.1, QString(), QString()));
    EXPECT_EQ(1, Table()->rowCount());
    GlobalNotifyObserver(NotifyId::CalibrationAdded, nullptr);
    EXPECT_EQ(2, Table()->rowCount());
    EXPECT_EQ(RowOf("Elsewhere"), TickedRow());

    QPointF moved(120, 80);
    // The notification carries the new position by address. The pane passes it on to the manager,
    // where it is read back.
    GlobalNotifyObserver(NotifyId::ScaleBarMoved, &moved);
    EXPECT_EQ(moved, Calibrations()->GetScalePosition());
}

// ---- The password lock ----------------------------------------------------------------------

// Answers of the password-setting dialog: fill the three fields, press OK;
// the warning shown afterwards (empty once the dialog closed) goes to
// `warning`.
ModalAnswer SetPassword(const QString& password, const QString& confirm, const QString& hint, QString* warning)
{
    // The texts are captured by value because the answer runs after this function has returned.
    // Only the pointer of `warning` is copied, so the string it refers to must live until
    // RunWithModals is done.
    return [=](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("lineEditPassword")->setText(password);
        dialog->findChild<QLineEdit*>("lineEditPasswordConfirm")->setText(confirm);
        dialog->findChild<QLineEdit*>("lineEditHint")->setText(hint);
        // A refused entry leaves the dialog open with its warning, so the next answer in a list
        // meets the same dialog again. An accepted one closes it.
        dialog->findChild<QPushButton*>("pushButtonOK")->click();
        *warning = dialog->isVisible() ? dialog->findChild<QLabel*>("labelWarning")->text() : QString();
    };
}

TEST_F(CalibrationTablePane, EveryLockedActionAsksForTheStoredPasswordAndCancelAbandonsIt)
{
    Add("A", "100", "1", "mm");
    Add("B", "100", "3", "mm");
    EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonReset")->click(); }, {}))
        << "no password: Reset asks nothing";
    // The umlaut has different bytes in Latin-1 and UTF-8, so the two MD5 checks below really look
    // for two different digests.
    const QString password = QStringLiteral("Kalibrier\u00fcng-7");
    QString w1, w2, w3, w4;
    // One click opens the dialog, and its name appears once for each answer. The first three are
    // refused in turn for an empty password, a differing confirmation and a missing hint; the
    // fourth is stored.
    EXPECT_EQ(QStringList({"PasswordSettingDialog", "PasswordSettingDialog", "PasswordSettingDialog", "PasswordSettingDialog"}),
              RunWithModals([&] { Button("pushButtonPasswordSetting")->click(); },
                            {SetPassword("", "", "", &w1), SetPassword(password, "other", "", &w2),
                             SetPassword(password, password, "", &w3),
                             SetPassword(password, password, "the usual", &w4)}));
    EXPECT_EQ("Please enter password !", w1);
    EXPECT_EQ("Passwords are inconsistent !", w2);
    EXPECT_EQ("Please enter password hint !", w3);
    EXPECT_EQ("", w4);

    // The file keeps a salted slow digest, never the text or its MD5.
    const QString file = CommonKit::GetConfigurePath("pwd");
    const QString stored = QSettings(file, QSettings::IniFormat).value("pwd").toString();
    EXPECT_TRUE(stored.startsWith("pbkdf2-sha256$")) << stored.toStdString();
    EXPECT_FALSE(stored.contains(password));
    // The whole file is searched as well, so a copy of the password under another key would also
    // be noticed.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains(password.toUtf8()));
    EXPECT_FALSE(bytes.contains(QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex()));
    EXPECT_FALSE(bytes.contains(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex()));

    // A wrong entry warns and keeps the dialog; Cancel then abandons Add.
    Fill("C", "100", "4", "mm");
    QString wrong;
    EXPECT_EQ(QStringList({"EnterPasswordDialog", "EnterPasswordDialog"}),
              RunWithModals([&] { Button("pushButtonAdd")->click(); }, {EnterPassword("guess", &wrong), PressCancel()}));
    EXPECT_EQ("Incorrect password .", wrong);
    EXPECT_EQ(-1, RowOf("C"));

    // Each locked action asks first; cancelled, it does nothing and asks nothing more.
    ClickCell(RowOf("A"), 1);
    // The form now differs from the stored length of 1. If Edit ran despite the cancelled prompt,
    // A would end up with 9, which the check after the loop would reveal.
    Edit("lineEditLength")->setText("9");
    // The name serves as the failure text, telling which of the actions broke the rule.
    struct Locked {
        const char* name;
        std::function<void()> run;
    } actions[] = {
        {"Add", [&] { Button("pushButtonAdd")->click(); }},
        {"Edit", [&] { Button("pushButtonEdit")->click(); }},
        {"Delete", [&] { MenuOver(RowOf("A")); MenuAction("Delete")->trigger(); }},
        {"Load", [&] { MenuAction("Load")->trigger(); }},
        {"Save As", [&] { MenuAction("Save As...")->trigger(); }},
        {"Password Setting", [&] { Button("pushButtonPasswordSetting")->click(); }},
        {"Reset", [&] { Button("pushButtonReset")->click(); }},
    };
    for (const Locked& action : actions) {
        // The expected list has exactly one entry. A file dialog, a delete question or the
        // password form opening after the cancel would make it longer.
        EXPECT_EQ(QStringList{"EnterPasswordDialog"}, RunWithModals(action.run, {PressCancel()})) << action.name;
    }
    // The three are "default", A and B. Neither Add nor Delete nor Load has changed the list.
    EXPECT_EQ(3, Calibrations()->GetCalibrationCount());
    EXPECT_DOUBLE_EQ(1.0, Calibrations()->GetCalibration(RowOf("A"))->Length);
    // The cancelled Reset must not have removed the stored password.
    EXPECT_TRUE(QFile::exists(file));

    // The right entry lets the action run.
    Fill("C", "100", "4", "mm");
    EXPECT_EQ(QStringList{"EnterPasswordDialog"},
              RunWithModals([&] { Button("pushButtonAdd")->click(); }, {EnterPassword(password)}));
    EXPECT_GE(RowOf("C"), 0);

    // Reset asks once and removes the password: later actions run at once.
    EXPECT_EQ(QStringList{"EnterPasswordDialog"},
              RunWithModals([&] { Button("pushButtonReset")->click(); }, {EnterPassword(password)}));
    EXPECT_FALSE(QFile::exists(file));
    // Add expects no dialog at all, so its success shows that the lock is gone.
    Add("D", "100", "5", "mm");
    EXPECT_GE(RowOf("D"), 0);
}

} // namespace
