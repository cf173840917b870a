// The saved measurement-setting groups: group files in the "measure" folder
// read back by Python's configparser, the group list, names that cannot
// leave the folder, Load with notification 17, Export and Import, what they
// read at the next start of the program, Reset All and the calibration
// password in front of what changes the calibrations.
#include "MeasurePaneFixture.h"

#include "CursorDrawPropertyManager.h"
#include "FileContents.h"
#include "FileSaveManager.h"
#include "GraphicsDataDrawPropertyManager.h"
#include "GraphicsDrawPropertyManager.h"
#include "GridDrawPropertyManager.h"
#include "IniEntries.h"
#include "PanelDeck.h"
#include "RulerDrawPropertyManager.h"
#include "RulerGraphics.h"
#include "PropertyPane.h"
#include "measure/MeasureSettingsSaveUI.h"

#include "qtvariantproperty.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <sstream>

namespace {

// The folder of the configuration a next start (MeasureSettingsNextStart)
// starts on, and what it prints before the managers' values.
constexpr char kNextStartFrom[] = "VISTRAND_MEASURE_SETTINGS_FROM";
// NextStart() looks for this marker in the child's output and takes the rest of its line, since
// GoogleTest prints lines of its own before and after it.
constexpr char kNextStartSays[] = "next start: ";

// What a group holds, as far as the cases look at it.
struct Styles
{
    int rulerInterval;
    QColor gridColour;
    QColor cursorColour;
    int shapePenWidth;
    int labelPointSize;
    QString calibration;
    // Kept by the calibration manager, while dataPrecision below is kept by MeasureConfigManager.
    // The two are saved under different keys and can differ, as in kFirst with 5 and 1.
    int precision;
    QPointF scalePosition;
    int dataPrecision;

    // Compares every field, so one value that was not loaded is enough to fail a case. A new field
    // has to be added here and in Read(), Apply() and PrintTo(), or the cases will not notice it.
    bool operator==(const Styles& o) const
    {
        return rulerInterval == o.rulerInterval && gridColour == o.gridColour && cursorColour == o.cursorColour
               && shapePenWidth == o.shapePenWidth && labelPointSize == o.labelPointSize
               && calibration == o.calibration && precision == o.precision && scalePosition == o.scalePosition
               && dataPrecision == o.dataPrecision;
    }

    static Styles Read()
    {
        CalibrationManager* calibrations = CalibrationManager::GetInstance();
        // The values are matched to the fields by position, so their order here has to stay that
        // of the declarations above.
        return {RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty().Interval,
                GridDrawPropertyManager::GetInstance()->GetGridDrawProperty().LineColor,
                CursorDrawPropertyManager::GetInstance()->GetCursorDrawProperty().color,
                GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty().graphicsPen.width(),
                GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty().font.pointSize(),
                calibrations->GetCurrentCalibration().Name,
                calibrations->GetPrecision(),
                calibrations->GetScalePosition(),
                MeasureConfigManager::GetInstance()->GetDataPrecision()};
    }

    // Makes these the managers' values; the calibration must exist.
    void Apply() const
    {
        // Each property is read, changed in one field and set back, so the other fields of the
        // same manager keep their values.
        auto ruler = RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty();
        ruler.Interval = rulerInterval;
        RulerDrawPropertyManager::GetInstance()->SetRulerDrawProperty(ruler);
        auto grid = GridDrawPropertyManager::GetInstance()->GetGridDrawProperty();
        grid.LineColor = gridColour;
        GridDrawPropertyManager::GetInstance()->SetGridDrawProperty(grid);
        auto cursor = CursorDrawPropertyManager::GetInstance()->GetCursorDrawProperty();
        cursor.color = cursorColour;
        CursorDrawPropertyManager::GetInstance()->SetCursorDrawProperty(cursor);
        auto shape = GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
        shape.graphicsPen.setWidth(shapePenWidth);
        GraphicsDrawPropertyManager::GetInstance()->SetGraphicsDrawProperty(shape);
        auto label = GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty();
        label.font.setPointSize(labelPointSize);
        GraphicsDataDrawPropertyManager::GetInstance()->SetGraphicsDataDrawProperty(label);
        CalibrationManager* calibrations = CalibrationManager::GetInstance();
        // The calibration is looked up by name because its index depends on the list. If no name
        // matches, the loop sets nothing and the calibration that was current before stays so.
        for (int i = 0; i < calibrations->GetCalibrationCount(); ++i)
            if (calibrations->GetCalibration(i)->Name == calibration)
                calibrations->SetCurrentCalibration(i);
        calibrations->SetPrecision(precision);
        calibrations->SetScalePosition(scalePosition);
        MeasureConfigManager::GetInstance()->SetDataPrecision(dataPrecision);
    }
};

// GoogleTest finds this function through the argument's namespace and uses it in the message of a
// failed comparison. The next start sends the same text back to its parent, so it has to stay on
// one line: NextStart() cuts at the first line break.
void PrintTo(const Styles& s, std::ostream* out)
{
    *out << "{ruler " << s.rulerInterval << ", grid " << s.gridColour.name().toStdString() << ", cursor "
         << s.cursorColour.name().toStdString() << ", pen " << s.shapePenWidth << ", label " << s.labelPointSize
         << ", " << s.calibration.toStdString() << " / " << s.precision << " at " << s.scalePosition.x() << ","
         << s.scalePosition.y() << ", data " << s.dataPrecision << "}";
}

// For kFirst this gives "{ruler 37, grid #0ac81e, cursor #fa0578, pen 4, label 15, lens-a / 5 at
// 123,45, data 1}".
std::string Printed(const Styles& s)
{
    std::ostringstream out;
    PrintTo(s, &out);
    return out.str();
}

// The two sets differ in every field, so no value left over from one can pass for the other.
// "lens-a" is added by the fixture's SetUp(), and a case that applies kFirst depends on it.
const Styles kFirst{37, QColor(10, 200, 30), QColor(250, 5, 120), 4, 15, "lens-a", 5, QPointF(123, 45), 1};
const Styles kSecond{41, QColor(90, 90, 255), QColor(0, 180, 180), 2, 11, "default", 2, QPointF(7, 300), 4};

// Snapshots the managers when notification 17 comes.
class ReloadWatcher : public NotifyRecorder
{
public:
    // The base records the id first. The managers are then read while the notification is being
    // delivered, so a manager that read its values after the notice would show up with its old
    // ones.
    void UpdateObserver(int id, void* param) override
    {
        NotifyRecorder::UpdateObserver(id, param);
        if (id == NotifyId::DrawPropertiesReloaded)
            atReload.append(Styles::Read());
    }
    QList<Styles> atReload;
};

class MeasureSettingsSavePane : public MeasurePaneTest
{
protected:
    // The calibration "lens-a" is added before a case can apply kFirst, which names it. The first
    // calibration is then made current, so that each case starts from the same one, and the pane
    // is built last, on managers that are already set.
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        CalibrationManager* calibrations = CalibrationManager::GetInstance();
        calibrations->AddCalibration(
            calibrations->CreateCalibration("lens-a", 100, 400, QStringLiteral("mm"), 0.25, QString(), "10X"));
        calibrations->SetCurrentCalibration(0);
        pane.reset(static_cast<MeasureSettingsSaveUI*>(PanelDeck::GetMeasureSettingsSaveUI(nullptr)));
        pane->show();
    }
    // Undoes SetUp() in reverse: the pane is deleted while the view and the coordinator's current
    // report manager still exist.
    void TearDown() override
    {
        pane.reset();
        MeasurePaneTest::TearDown();
    }

    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    QComboBox* Groups() const { return Child<QComboBox>(pane.get(), "comboBoxGroup"); }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Groups()->count(); ++i)
            names << Groups()->itemText(i);
        return names;
    }
    void SaveAs(const QString& name)
    {
        Child<QLineEdit>(pane.get(), "lineEditGroupName")->setText(name);
        Button("pushButtonSave")->click();
    }
    // The assertion keeps Load from being clicked when the list does not take the name, as the
    // click would then act on whichever group was selected. It ends this helper alone, and the
    // calling case goes on to its own checks.
    void LoadGroup(const QString& name)
    {
        Groups()->setCurrentText(name);
        ASSERT_EQ(name, Groups()->currentText());
        Button("pushButtonLoad")->click();
    }
    // Returns -1 when no calibration has the name, which the cases use to show that one was
    // deleted or has come back.
    static int CalibrationIndex(const QString& name)
    {
        CalibrationManager* calibrations = CalibrationManager::GetInstance();
        for (int i = 0; i < calibrations->GetCalibrationCount(); ++i)
            if (calibrations->GetCalibration(i)->Name == name)
                return i;
        return -1;
    }
    // The name "x" serves to get a path in the configuration folder, and just the folder part is
    // used.
    static QString ConfigFolder() { return QFileInfo(CommonKit::GetConfigurePath("x")).absolutePath(); }
    // What the setting managers read at the next start of the program on
    // this configuration (MeasureSettingsNextStart below, in a process of
    // its own), as PrintTo shows it.
    static std::string NextStart()
    {
        QProcess next;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable does two things: it names the folder to copy from, and it switches the
        // child's case on, which skips itself when the variable is empty.
        environment.insert(QString::fromLatin1(kNextStartFrom), ConfigFolder());
        // A filter inherited from this run is dropped, so that the argument below alone decides
        // which case the child runs.
        environment.remove(QStringLiteral("GTEST_FILTER"));
        next.setProcessEnvironment(environment);
        next.setProcessChannelMode(QProcess::MergedChannels);
        next.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=MeasureSettingsNextStart.PrintsWhatTheManagersReadAtTheStart")});
        // The child gets two minutes. After a kill the second wait lets it end before the QProcess
        // object is destroyed, and the returned text fails the caller's comparison instead of
        // leaving the test run hanging.
        if (!next.waitForFinished(120000)) {
            next.kill();
            next.waitForFinished();
            return "the next start did not end";
        }
        const QString out = QString::fromLocal8Bit(next.readAll());
        const int at = out.indexOf(QLatin1String(kNextStartSays));
        // The exit code alone is not enough, because a run whose case was skipped also ends with
        // 0. The missing marker tells that apart, and the last 4000 characters of the output go
        // into the failure message.
        if (next.exitStatus() != QProcess::NormalExit || next.exitCode() != 0 || at < 0)
            return "the next start failed: " + out.right(4000).toStdString();
        // Takes what follows the marker up to the line break: from "next start: {ruler 37, ...}"
        // and the test lines after it, "{ruler 37, ...}" is left.
        return out.mid(at + int(qstrlen(kNextStartSays))).section(QLatin1Char('\n'), 0, 0).toStdString();
    }

    std::unique_ptr<MeasureSettingsSaveUI> pane;
};

} // namespace

TEST_F(MeasureSettingsSavePane, SavingWritesTheSixManagersKeysToTheGroupFileAndListsIt)
{
    kFirst.Apply();
    SaveAs("lab");
    const QString file = MeasureSettingsSaveUI::GroupFolder() + "/lab.ini";
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QDir(ConfigFolder()).absoluteFilePath("measure/lab.ini"), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(QStringList{"lab"}, Listed());
    EXPECT_EQ("lab", Groups()->currentText());

    // An independent INI reader finds every manager's keys; QSettings writes
    // the cursor colour key "drawProperty.color)" with its bracket escaped.
    const char* script = R"PY(
import sys, configparser
c = configparser.RawConfigParser()
c.optionxform = str
c.read(sys.argv[1])
keys = [('Calibration', 'number'), ('Scale1', 'ScaleWidth'), ('Graphics', 'width'), ('Data', 'Font'),
        ('Ruler', 'Interval'), ('Grid', 'LineColor'), ('General', 'drawProperty.color%29'),
        ('Calibration', 'Current'), ('Calibration', 'Precision'), ('Calibration', 'ScalePosition'),
        ('General', 'dataPrecision')]
missing = [s + '/' + k for s, k in keys if not c.has_option(s, k)]
print(missing, c.get('Calibration', 'number'), c.get('Ruler', 'Interval'), c.get('Calibration', 'Precision'),
      c.get('Graphics', 'width'), c.get('General', 'dataPrecision'))
)PY";
    // No key is missing. The number 2 counts the calibrations "default" and "lens-a", and then
    // come kFirst's ruler interval 37, calibration precision 5, pen width 4 and data precision 1.
    EXPECT_EQ("[] 2 37 5 4 1", RunPython(script, {file}));

    // Saving under the same name writes over it; the list keeps one entry.
    kSecond.Apply();
    SaveAs("lab");
    // The same file now holds kSecond's 41, 2, 2 and 4. The calibration count is still 2, because
    // applying kSecond changes which one is current and not the list.
    EXPECT_EQ("[] 2 41 2 2 4", RunPython(script, {file}));
    EXPECT_EQ(QStringList{"lab"}, Listed());
}

TEST_F(MeasureSettingsSavePane, GroupsListByTheirWholeNameIgnoringCaseAndDottedNamesRoundTrip)
{
    Styles styles = kSecond;
    for (const char* name : {"beta", "plate", "Alpha", "plate.2", "gamma"}) {
        // Each group gets an interval 3 above the one before, starting from kSecond's 41: beta 44,
        // plate 47, Alpha 50, plate.2 53 and gamma 56. The interval therefore tells which file a
        // later Load has read.
        styles.rulerInterval += 3;
        styles.Apply();
        SaveAs(name);
    }
    // "plate.2" stands before "plate", which is the order of the file names: in plate.2.ini and
    // plate.ini the first difference is '2' against 'i'. Alpha comes first although it was saved
    // third.
    EXPECT_EQ(QStringList({"Alpha", "beta", "gamma", "plate.2", "plate"}), Listed());
    EXPECT_TRUE(QFileInfo::exists(MeasureSettingsSaveUI::GroupFolder() + "/plate.2.ini"));

    // "plate.2" is its own group: Load reads plate.2.ini, not plate.ini.
    kFirst.Apply();
    LoadGroup("plate.2");
    // plate.2 was the fourth group saved, so 41 + 4 * 3 = 53 is expected, and plate as the second
    // gives 47. Neither equals the 37 that kFirst set just before, so both loads must really have
    // read a file.
    EXPECT_EQ(kSecond.rulerInterval + 4 * 3, Styles::Read().rulerInterval);
    LoadGroup("plate");
    EXPECT_EQ(kSecond.rulerInterval + 2 * 3, Styles::Read().rulerInterval);

    Groups()->setCurrentText("plate.2");
    // Deleting the dotted name is the riskier case: cutting it at the first dot would remove
    // plate.ini instead, which is why both files are looked at afterwards.
    Button("pushButtonDelete")->click();
    EXPECT_EQ(QStringList({"Alpha", "beta", "gamma", "plate"}), Listed());
    EXPECT_FALSE(QFileInfo::exists(MeasureSettingsSaveUI::GroupFolder() + "/plate.2.ini"));
    EXPECT_TRUE(QFileInfo::exists(MeasureSettingsSaveUI::GroupFolder() + "/plate.ini"));
}

TEST_F(MeasureSettingsSavePane, NamesThatAreNoPlainFileNameAreRefusedAndWriteNothing)
{
    // These cover steps to a parent folder, both kinds of slash and a leading dot. Each must bring
    // up exactly one dialog, and its text has to quote the refused name.
    for (const char* name : {"../x", "a/b", "..", ".hidden", "a\\b"}) {
        QString told;
        EXPECT_EQ(1, RunWithModals([&] { SaveAs(name); }, {Answer(0, &told)}).size()) << name;
        EXPECT_TRUE(told.contains(name)) << told.toStdString();
    }
    SaveAs(""); // an empty name: nothing, no message
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(QDir(MeasureSettingsSaveUI::GroupFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The two places where a name used unchecked would have ended up: "../x" leads from the group
    // folder to the configuration folder, and "a/b" would need a folder "a" among the groups.
    EXPECT_FALSE(QFileInfo::exists(ConfigFolder() + "/x.ini"));
    EXPECT_FALSE(QFileInfo::exists(MeasureSettingsSaveUI::GroupFolder() + "/a"));
}

TEST_F(MeasureSettingsSavePane, LoadPostsOneReloadAfterAllSixManagersHaveRead)
{
    kFirst.Apply();
    SaveAs("lab");
    kSecond.Apply();
    // Attached after kSecond has been applied, so that it records what Load posts and nothing from
    // the setters before it.
    ReloadWatcher watcher;
    LoadGroup("lab");
    ASSERT_EQ(1, watcher.atReload.size());
    // The snapshot was taken during the notification, so equality in every field means that each
    // manager had already read its part of the file when the observers were told.
    EXPECT_EQ(kFirst, watcher.atReload.first());
    EXPECT_EQ(kFirst, Styles::Read());
    // The calibration manager told of its new current calibration first.
    ASSERT_TRUE(watcher.ids.contains(NotifyId::CurrentCalibrationChanged));
    EXPECT_LT(watcher.ids.indexOf(NotifyId::CurrentCalibrationChanged), watcher.ids.indexOf(NotifyId::DrawPropertiesReloaded));
}

TEST_F(MeasureSettingsSavePane, AfterLoadTheCursorGridRulerScaleAndDrawingPanesShowTheLoadedValues)
{
    kFirst.Apply();
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    // The scale's colour is not part of Styles, so the case sets it by itself before the group is
    // saved.
    SCALE_DRAW_PROPERTY scale = calibrations->GetScaleDrawProperty();
    scale.ScaleColor = QColor(200, 150, 20);
    calibrations->EditScaleDrawProperty(scale);
    SaveAs("lab");
    kSecond.Apply();

    std::unique_ptr<PropertyPane> cursor(static_cast<PropertyPane*>(PanelDeck::GetCursorUI(nullptr)));
    std::unique_ptr<PropertyPane> grid(static_cast<PropertyPane*>(PanelDeck::GetGridUI(nullptr)));
    std::unique_ptr<PropertyPane> ruler(static_cast<PropertyPane*>(PanelDeck::GetRulerUI(nullptr)));
    std::unique_ptr<PropertyPane> scalePane(static_cast<PropertyPane*>(PanelDeck::GetScaleUI(nullptr)));
    std::unique_ptr<PropertyPane> drawing(static_cast<PropertyPane*>(PanelDeck::GetDrawPropertyUI(nullptr)));
    // The panes are filled while kSecond is in force. The two assertions below then make sure that
    // the cursor and ruler rows start from values other than those the group will bring.
    for (PropertyPane* pane : {cursor.get(), grid.get(), ruler.get(), scalePane.get(), drawing.get()})
        pane->UpdatePanelDeck();
    // A missing row fails the case but yields an empty value, so the checks of the other rows
    // still run and no null pointer is used.
    auto shown = [](PropertyPane* pane, const char* key) {
        QtVariantProperty* row = pane->GetProperty(QString::fromLatin1(key));
        EXPECT_TRUE(row) << key;
        return row ? row->value() : QVariant();
    };
    ASSERT_EQ(kSecond.cursorColour, shown(cursor.get(), "Color").value<QColor>());
    ASSERT_EQ(kSecond.rulerInterval, shown(ruler.get(), "Interval").toInt());

    // UpdatePanelDeck() is deliberately not called again after this: the open panes have to
    // refresh themselves in answer to what Load posts.
    LoadGroup("lab");
    EXPECT_EQ(kFirst.cursorColour, shown(cursor.get(), "Color").value<QColor>());
    EXPECT_EQ(kFirst.gridColour, shown(grid.get(), "LineColor").value<QColor>());
    EXPECT_EQ(kFirst.rulerInterval, shown(ruler.get(), "Interval").toInt());
    EXPECT_EQ(QColor(200, 150, 20), shown(scalePane.get(), "ScaleColor").value<QColor>());
    EXPECT_EQ(kFirst.precision, shown(scalePane.get(), "Precision").toInt()) << "entry index = digits from 0";
    EXPECT_EQ(kFirst.shapePenWidth - 1, shown(drawing.get(), "GrpLWidth").toInt()) << "entry index = width - 1";
    EXPECT_EQ(kFirst.dataPrecision, shown(drawing.get(), "Precision").toInt());
}

TEST_F(MeasureSettingsSavePane, ImportBringsBackWhatWasExportedAndOpensWhereTheExportWent)
{
    kFirst.Apply();
    QTemporaryDir elsewhere;
    const QString exported = elsewhere.filePath("kept/settings.ini");
    // The subfolder is created first, because the export is expected to write a file into it and
    // the later import dialog to open there.
    QDir().mkpath(QFileInfo(exported).path());
    QString proposed;
    NotifyRecorder quiet;
    RunWithModals([&] { Button("pushButtonExport")->click(); },
                  {[&](QDialog* dialog) {
                      auto* files = qobject_cast<QFileDialog*>(dialog);
                      ASSERT_TRUE(files);
                      // The folder comes from the dialog and the last part from the selected file,
                      // so the result is the same whether the selection is a full path or a bare
                      // name. It has to be read before ChooseFile() selects another file and
                      // closes the dialog.
                      proposed = files->directory().absolutePath() + "/" + files->selectedFiles().value(0).section('/', -1);
                      ChooseFile(exported)(dialog);
                  }});
    // The proposed name, with the filter's suffix the dialog adds.
    EXPECT_EQ(QDir(FileSaveManager::GetInstance()->GetSavePath()).absoluteFilePath("measure_settings.ini"), proposed);
    ASSERT_TRUE(QFileInfo::exists(exported));
    EXPECT_TRUE(quiet.ids.isEmpty()) << "Export posts nothing";
    EXPECT_TRUE(Listed().isEmpty()) << "Export makes no group";

    kSecond.Apply();
    // Applying kSecond has made "default" current, and now "lens-a" goes from the list. The import
    // must therefore bring the entry itself back, not merely select it, before kFirst can be
    // matched again.
    CalibrationManager::GetInstance()->DeleteCalibration(CalibrationIndex("lens-a"));
    ASSERT_EQ(-1, CalibrationIndex("lens-a"));

    QString openedIn;
    RunWithModals([&] { Button("pushButtonImport")->click(); },
                  {[&](QDialog* dialog) {
                      auto* files = qobject_cast<QFileDialog*>(dialog);
                      ASSERT_TRUE(files);
                      openedIn = files->directory().absolutePath();
                      ChooseFile(exported)(dialog);
                  }});
    EXPECT_EQ(QFileInfo(exported).absolutePath(), openedIn);
    EXPECT_NE(-1, CalibrationIndex("lens-a")) << "the deleted calibration is back";
    EXPECT_EQ(kFirst, Styles::Read());
    // The recorder has been attached since before the export, so a count of 1 also shows that
    // neither the export nor the deletion posted a reload.
    EXPECT_EQ(1, quiet.Count(NotifyId::DrawPropertiesReloaded));

    // A name typed without a suffix is exported as an INI file.
    RunWithModals([&] { Button("pushButtonExport")->click(); }, {ChooseFile(elsewhere.filePath("kept/plain"))});
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("kept/plain.ini")));
    // A cancelled dialog changes nothing.
    kSecond.Apply();
    RunWithModals([&] { Button("pushButtonImport")->click(); }, {ChooseFile(QString())});
    // Compared with kSecond, which was applied after the successful import. A cancelled dialog
    // that still read the last file would bring kFirst back.
    EXPECT_EQ(kSecond, Styles::Read());
}

TEST_F(MeasureSettingsSavePane, ResetAllRestoresTheDefaultsAndTheRulerButKeepsCalibrationsAndGroups)
{
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    kFirst.Apply();
    SaveAs("keep");
    // Counted while "lens-a" is in the list, so that the comparison after the reset shows that no
    // calibration was dropped.
    const int count = calibrations->GetCalibrationCount();

    // The ruler's place on the image is not a value that Styles reads, so a ruler is put on the
    // view and moved there to check that the reset brings it back.
    view->Desk()->AddMeasureToolItem();
    RulerGraphics* ruler = view->Desk()->GetRulerGraphics();
    GaugeDesk::ShowMeasureRuler(true);
    view->Paint();
    const QPointF centre = ruler->GetOrigin();
    // Drags the ruler by its origin: the press is at the centre, and the move and the release are
    // both at (100, 80). The release carries no held button, as in a real drag.
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                              QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(type == QEvent::GraphicsSceneMousePress ? centre : QPointF(100, 80));
        event.setPos(event.scenePos());
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        // The events go straight to the ruler item, so that another graphic lying over its origin
        // cannot take the press.
        view->scene->sendEvent(ruler, &event);
    }
    view->Paint();
    // Without this the later comparison with the centre would also pass for a ruler that had never
    // moved.
    ASSERT_NE(centre, ruler->GetOrigin()) << "the ruler was moved";

    NotifyRecorder notices;
    Button("pushButtonResetAll")->click();
    view->Paint();
    EXPECT_EQ(centre, ruler->GetOrigin());
    EXPECT_EQ(1, notices.Count(NotifyId::DrawPropertiesReloaded));

    EXPECT_EQ("default", calibrations->GetCurrentCalibration().Name);
    EXPECT_EQ(0, calibrations->GetCurrentCalibrationIndex());
    // kFirst left "lens-a" current with precision 5, so "default" with precision 3 cannot be left
    // over from before the reset.
    EXPECT_EQ(3, calibrations->GetPrecision());
    EXPECT_EQ(count, calibrations->GetCalibrationCount()) << "the other calibrations stay";
    EXPECT_NE(-1, CalibrationIndex("lens-a"));
    const auto scale = calibrations->GetScaleDrawProperty();
    const auto defaultScale = CalibrationManager::DefaultScaleDrawProperty();
    EXPECT_EQ(defaultScale.ScaleWidth, scale.ScaleWidth);
    EXPECT_EQ(defaultScale.ScaleColor, scale.ScaleColor);

    // The expected values come from the managers' own default functions, so the case does not need
    // changing when a default does.
    EXPECT_EQ(RulerDrawPropertyManager::DefaultRulerDrawProperty().Interval, Styles::Read().rulerInterval);
    EXPECT_EQ(GridDrawPropertyManager::DefaultGridDrawProperty().LineColor, Styles::Read().gridColour);
    EXPECT_EQ(CursorDrawPropertyManager::DefaultCursorDrawProperty().color, Styles::Read().cursorColour);
    EXPECT_EQ(GraphicsDrawPropertyManager::DefaultGraphicsDrawProperty().graphicsPen.width(),
              Styles::Read().shapePenWidth);
    EXPECT_EQ(GraphicsDataDrawPropertyManager::DefaultGraphicsDataDrawProperty().font.pointSize(),
              Styles::Read().labelPointSize);
    EXPECT_EQ(QStringList{"keep"}, Listed());
    EXPECT_TRUE(QFileInfo::exists(MeasureSettingsSaveUI::GroupFolder() + "/keep.ini"));
}

TEST_F(MeasureSettingsSavePane, WithAPasswordLoadImportAndResetAllAskForItAndCancelChangesNothing)
{
    kFirst.Apply();
    SaveAs("lab");
    QTemporaryDir elsewhere;
    const QString exported = elsewhere.filePath("settings.ini");
    RunWithModals([&] { Button("pushButtonExport")->click(); }, {ChooseFile(exported)});
    kSecond.Apply();
    // The password is set after the group has been saved and the file exported, so those steps
    // need no password answer, and before the recorder is attached.
    GaugeDesk::SavePassword(QStringLiteral("open sesame"), QStringLiteral("cave"));

    NotifyRecorder notices;
    const QStringList asked{"EnterPasswordDialog"};
    EXPECT_EQ(asked, RunWithModals([&] { LoadGroup("lab"); }, {PressCancel()}));
    // One dialog in the list means that the cancelled password ended the import before a file
    // dialog could open. One more dialog would be listed as unexpected.
    EXPECT_EQ(asked, RunWithModals([&] { Button("pushButtonImport")->click(); }, {PressCancel()}));
    EXPECT_EQ(asked, RunWithModals([&] { Button("pushButtonResetAll")->click(); }, {PressCancel()}));
    EXPECT_EQ(kSecond, Styles::Read());
    EXPECT_TRUE(notices.ids.isEmpty());

    QString wrong;
    // The class name appears twice for one dialog: a wrong password leaves it open, so
    // RunWithModals() finds it again and gives it the next answer. The warning is read between the
    // two.
    EXPECT_EQ(QStringList({"EnterPasswordDialog", "EnterPasswordDialog"}),
              RunWithModals([&] { LoadGroup("lab"); }, {EnterPassword("guess", &wrong), EnterPassword("open sesame")}));
    EXPECT_EQ("Incorrect password .", wrong);
    EXPECT_EQ(kFirst, Styles::Read());

    kSecond.Apply();
    EXPECT_EQ(QStringList({"EnterPasswordDialog", "QFileDialog"}),
              RunWithModals([&] { Button("pushButtonImport")->click(); },
                            {EnterPassword("open sesame"), ChooseFile(exported)}));
    EXPECT_EQ(kFirst, Styles::Read());

    EXPECT_EQ(asked, RunWithModals([&] { Button("pushButtonResetAll")->click(); }, {EnterPassword("open sesame")}));
    EXPECT_EQ("default", CalibrationManager::GetInstance()->GetCurrentCalibration().Name);
    // One reload each for the load, the import and the reset that were let through. The three
    // cancelled attempts and the wrong password add none.
    EXPECT_EQ(3, notices.Count(NotifyId::DrawPropertiesReloaded));
}

// The style managers once kept what Import and Load read in memory only:
// with Line Width 5, a file of width 1 imported, the drawing properties
// showed 1 and the next start 5 again. The precision of the measured values
// was not in the file at all. Now the next start reads every style and the
// precision imported or loaded; a file exported before the precision was
// still imports, the precision staying as it is.
TEST_F(MeasureSettingsSavePane, ImportedAndLoadedSettingsAreKeptAtTheNextStart)
{
    kFirst.Apply();
    QTemporaryDir elsewhere;
    const QString exported = elsewhere.filePath("settings.ini");
    RunWithModals([&] { Button("pushButtonExport")->click(); }, {ChooseFile(exported)});
    ASSERT_TRUE(QFileInfo::exists(exported));
    SaveAs("lab");

    kSecond.Apply();
    // Shows that kSecond has reached the configuration files. A later start can then print
    // kFirst's values just because the import or the load has stored them.
    ASSERT_EQ(Printed(kSecond), NextStart()) << "a start before the import";
    RunWithModals([&] { Button("pushButtonImport")->click(); }, {ChooseFile(exported)});
    ASSERT_EQ(kFirst, Styles::Read());
    EXPECT_EQ(Printed(kFirst), NextStart()) << "after Import";

    // Puts kSecond back into the managers and their files, so that the check after Load does not
    // pass on what the import stored.
    kSecond.Apply();
    LoadGroup("lab");
    ASSERT_EQ(kFirst, Styles::Read());
    EXPECT_EQ(Printed(kFirst), NextStart()) << "after Load";

    const QString old = elsewhere.filePath("old.ini");
    ASSERT_TRUE(QFile::copy(exported, old));
    {
        // QSettings writes its changes at the latest when it is destroyed, so the block has to end
        // before the import reads the file. The check for the key makes sure that there is
        // something to remove.
        QSettings file(old, QSettings::IniFormat);
        ASSERT_TRUE(file.contains("dataPrecision"));
        file.remove("dataPrecision");
    }
    kSecond.Apply();
    RunWithModals([&] { Button("pushButtonImport")->click(); }, {ChooseFile(old)});
    // Everything comes from kFirst except the data precision, which the file no longer holds: it
    // stays at kSecond's 4 instead of becoming 1.
    Styles imported = kFirst;
    imported.dataPrecision = kSecond.dataPrecision;
    EXPECT_EQ(imported, Styles::Read());
    EXPECT_EQ(Printed(imported), NextStart()) << "after importing a file without the precision";
}

// Import took a file without the label keys (a calibration table saved by
// "Save Calibration Table", listed by the same dialog) as a label of width
// 0 without pen, colour or frame, made "default" the current calibration
// with precision 0, and kept all of it in the own files: the values of
// every measurement were invisible, also after a restart. Now each manager
// takes only what the file holds; a file that holds nothing of any manager
// (an empty or another program's INI file, a group file removed since the
// list was made) is named in a message and changes nothing.
TEST_F(MeasureSettingsSavePane, ACalibrationTableOrAFileWithoutSettingsLeavesEveryStyleAndThePrecision)
{
    kFirst.Apply();
    SaveAs("gone");
    QTemporaryDir elsewhere;
    // Every key the six managers and the precision export, with its value.
    int exports = 0;
    // Each call writes a file of its own, export0.ini, export1.ini and so on, so an entry left
    // over from an earlier export cannot hide that a key is gone.
    auto exported = [&] {
        const QString path = elsewhere.filePath(QString("export%1.ini").arg(exports++));
        RunWithModals([&] { Button("pushButtonExport")->click(); }, {ChooseFile(path)});
        return IniEntries(path);
    };
    // The texts of the configuration files themselves. They show a value stored on disk even when
    // the managers in memory still look unchanged.
    auto ownFiles = [] {
        QStringList texts;
        for (const char* name : {"calibration", "GraphicsDrawPropertyManager", "graphicsDataDrawProperty", "ruler",
                                 "grid", "cursor", "MeasureConfigManager"})
            texts << FileText(CommonKit::GetConfigurePath(name));
        return texts;
    };
    const QStringList before = exported();
    // Guards the comparisons below, as two empty lists would be equal too.
    ASSERT_GT(before.size(), 40);

    // The calibration table: its list is merged (the same names), the rest stays.
    const QString table = elsewhere.filePath("Calibration.ini");
    CalibrationManager::GetInstance()->SaveCalibrationList(table);
    NotifyRecorder notices;
    EXPECT_EQ(QStringList{"QFileDialog"},
              RunWithModals([&] { Button("pushButtonImport")->click(); }, {ChooseFile(table)}));
    EXPECT_EQ(kFirst, Styles::Read());
    EXPECT_EQ(before, exported());
    // The table holds keys of the calibration manager, so it counts as a file with settings: no
    // message appears and the reload is posted as for any import.
    EXPECT_EQ(1, notices.Count(NotifyId::DrawPropertiesReloaded));

    const QString empty = elsewhere.filePath("empty.ini");
    // The temporary QFile closes at the end of the statement and leaves a file of zero bytes
    // behind.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString foreign = elsewhere.filePath("foreign.ini");
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "Calibrations" with a "number" is close to the group "Calibration" that the managers
        // write, so a search for the key without its exact group would take this file for a
        // calibration table.
        file.write("[Window]\ngeometry=1\n[Calibrations]\nnumber=2\n");
    }
    // Taken after the calibration table was imported, since that import may store the list again.
    // The recorder is cleared for the same reason: it still holds what that import posted.
    const QStringList own = ownFiles();
    notices.ids.clear();
    for (const QString& file : {empty, foreign}) {
        QString told;
        // The file dialog closes first and the message follows, so two dialogs are expected. The
        // message has to name the file with the separators of the platform.
        EXPECT_EQ(QStringList({"QFileDialog", "HVAboutDlg"}),
                  RunWithModals([&] { Button("pushButtonImport")->click(); }, {ChooseFile(file), Answer(0, &told)}));
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file) + " holds no measurement settings"))
            << told.toStdString();
    }
    // A group whose file went after the list was made is no file to load,
    // and is not made one by the managers that write a missing file.
    QFile::remove(MeasureSettingsSaveUI::GroupPath("gone"));
    QString told;
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { LoadGroup("gone"); }, {Answer(0, &told)}));
    EXPECT_TRUE(told.contains("holds no measurement settings")) << told.toStdString();
    // Looks at the path itself, because a manager that creates a missing file while reading would
    // make the removed group appear again.
    EXPECT_FALSE(QFileInfo::exists(MeasureSettingsSaveUI::GroupPath("gone")));

    EXPECT_TRUE(notices.ids.isEmpty()) << "nothing was loaded";
    EXPECT_EQ(own, ownFiles());
    EXPECT_EQ(kFirst, Styles::Read());
    // A fresh export is compared with the first one, which also covers the keys that Styles does
    // not look at.
    EXPECT_EQ(before, exported());
    EXPECT_EQ(Printed(kFirst), NextStart());
}

// The next start of the cases above, on the configuration their run left:
// the configuration is copied into this run's own before any setting
// manager starts. Run on its own it has nothing to start on.
TEST(MeasureSettingsNextStart, PrintsWhatTheManagersReadAtTheStart)
{
    const QString from = qEnvironmentVariable(kNextStartFrom);
    if (from.isEmpty())
        GTEST_SKIP() << "run by the import and load cases as their next start";
    const QString to = QFileInfo(CommonKit::GetConfigurePath("x")).absolutePath();
    // Hidden files and subfolders are copied too, so the child also gets the "measure" folder with
    // the saved groups.
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath())) << copy.toStdString();
        // QFile::copy() does not overwrite, so a file already present in this run's configuration
        // has to go first.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(file, copy)) << copy.toStdString();
    }
    // Read() comes after the loop because its calls fetch the managers, which must find the copied
    // files. The text goes out in the form that Printed() gives the parent for its comparison.
    std::printf("%s%s\n", kNextStartSays, Printed(Styles::Read()).c_str());
    std::fflush(stdout);
}
