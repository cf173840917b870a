// Every kind of export of the measurement panes asks for its file with the
// program's save dialog, driven here as a person does: a name typed without
// a suffix is written with the chosen filter's suffix (read back by
// independent readers), and the name of an existing file brings the question
// about that very file, whose "No" leaves it as it was.
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/FileViewer.h"
#include "measure/MeasureToolUI.h"

#include "CameraLogManager.h"
#include "../../../other/NoticeBox/tests/SaveDialogDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// A save dialog: `name` typed (into the folder the test gives), `filter`
// chosen first when given, a question about replacing a file answered with
// "No" (its text goes to `question`) and the dialog then cancelled.
ModalAnswer TypeFileName(const QString& name, const QString& filter, QString* question)
{
    // The lambda copies name and filter, so it can run after this function has returned. Only the
    // pointer to question is copied, so the string behind it must live until the dialog has been
    // answered.
    return [=](QDialog* dialog) {
        *question = TypeAndAnswerReplace(dialog, name, false, filter);
        // An accepted name has closed the dialog by now. After a "No" it is still open, and the
        // export waiting on it would not return unless it is rejected.
        if (dialog->isVisible())
            dialog->reject();
    };
}

// Holds at most one pane and one tools widget at a time. The members are public because the test
// body is a class derived from this one, and C++ does not let it reach protected members through a
// plain SaveDialogExports pointer.
class SaveDialogExports : public MeasurePaneTest
{
public: // for the rows of the test

    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(dir.isValid());
        // An opener that does nothing takes the place of the current one, so an export handed to
        // it opens no viewer; the old one is kept for TearDown.
        previousOpener = file_viewer::Replace([](const QString&) {});
    }
    void TearDown() override
    {
        // The widgets go first, while the base is still set up. The flow, the tool state and the
        // opener live outside the fixture, so they are put back by hand.
        pane.reset();
        tools.reset();
        MeasureConfigManager::GetInstance()->SetMetricsFlowNone();
        GaugeDesk::SetGraphicsToolState(false);
        file_viewer::Replace(previousOpener);
        MeasurePaneTest::TearDown();
    }

    void Show(QWidget* widget)
    {
        pane.reset(widget);
        pane->resize(1000, 400);
        pane->show();
        static_cast<DockShell*>(widget)->UpdatePanelDeck();
    }
    std::function<void()> Click(const char* button)
    {
        // The button is looked up at each run, not when Click is called, so it is found in the
        // pane shown at that moment. The name is kept as a bare pointer, which suits string
        // literals.
        return [this, button] { Child<QPushButton>(pane.get(), button)->click(); };
    }
    // The metrics flow with one line recorded and measured: a finished table,
    // which it exports.
    void ShowRecordedMetricsFlow()
    {
        tools.reset(PanelDeck::GetMeasureToolUI(nullptr));
        Show(PanelDeck::GetMetricsFlowUI(nullptr));
        Child<QCheckBox>(pane.get(), "checkBoxCreateTemplate")->click();
        // The buttons share one object name, so the line tool is told by its tooltip. A button
        // that is already on is not clicked again, which could switch it off.
        for (QPushButton* button : tools->findChildren<QPushButton*>(QStringLiteral("pushButtonGraph")))
            if (button->toolTip() == TypeName(CanvasShapes::LINE) && !button->isChecked())
                button->click();
        view->DrawLine({100, 100}, {200, 100});
        // Counted up first, so the three rows that use this method save plate1, plate2 and plate3,
        // and no name comes twice.
        const QString name = QString("plate%1").arg(++recorded);
        Child<QLineEdit>(pane.get(), "lineEditTemplateName")->setText(name);
        Child<QPushButton>(pane.get(), "pushButtonSave")->click();
        Child<QCheckBox>(pane.get(), "checkBoxCreateTemplate")->click();
        // Applied and run: the one line measured ends the flow with its summary.
        Child<QCheckBox>(pane.get(), "checkBoxApplyTemplate")->click();
        Child<QComboBox>(pane.get(), "comboBoxTemplateName")->setCurrentText(name);
        Child<QPushButton>(pane.get(), "pushButtonRun")->click();
        // As long as the recorded line, 100 along x, but elsewhere. The summary opens while the
        // line is being drawn, so the drawing itself has to run under RunWithModals.
        EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { view->DrawLine({50, 50}, {150, 50}); }, {Answer(0)}));
        ASSERT_TRUE(Child<QPushButton>(pane.get(), "pushButtonExport")->isEnabled());
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> pane;
    std::unique_ptr<QWidget> tools;
    file_viewer::Opener previousOpener;
    int recorded = 0;
};

// Each row runs its export twice with the same typed name: first into an empty folder, where no
// question may come, then over an old file, where the answer is "No".
TEST_F(SaveDialogExports, ANameTypedWithoutSuffixGetsTheFiltersAndAnExistingFileIsAskedAboutAndKeptOnNo)
{
    struct Row {
        const char* kind;
        std::function<void(SaveDialogExports*)> show;
        std::function<std::function<void()>(SaveDialogExports*)> action;
        QString filter; // chosen in the dialog; empty: the one it offers
        QString typed;
        // The name expected on disk: beads_0.5um becomes beads_0.5um.xlsx, since .5um must not
        // pass for a suffix, while Flow.PDF stays as typed and gets no second one.
        QString written;
        const char* reader; // Python reading the written file: prints "ok"
    };
    const char* const workbook = "import sys, openpyxl\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print('ok' if wb.worksheets else 'no sheet')\n";
    // ConfigParser.read skips a file it cannot open without raising, so it is the check for
    // sections that catches a missing file as well as an empty one.
    const char* const ini = "import sys, configparser\n"
                            "c = configparser.ConfigParser(interpolation=None)\n"
                            "c.read(sys.argv[1])\n"
                            "print('ok' if c.sections() else 'empty')\n";
    const Row rows[] = {
        {"xlsx: measure data", [](SaveDialogExports* t) { t->Show(PanelDeck::GetGraphicsDataUI(nullptr)); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExportToExcel"); }, "", "measure16", "measure16.xlsx",
         workbook},
        {"xlsx: measure data, a dot in the name",
         [](SaveDialogExports* t) { t->Show(PanelDeck::GetGraphicsDataUI(nullptr)); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExportToExcel"); }, "", "beads_0.5um",
         "beads_0.5um.xlsx", workbook},
        {"txt: measure data", [](SaveDialogExports* t) { t->Show(PanelDeck::GetGraphicsDataUI(nullptr)); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExportToTXT"); }, "", "measure16", "measure16.txt",
         "import sys\nprint('ok' if open(sys.argv[1], 'rb').read().strip() else 'empty')\n"},
        {"csv: camera log", [](SaveDialogExports*) {},
         [](SaveDialogExports*) {
             return std::function<void()>([] { CameraLogManager::GetInstance()->ExportLogMessage(); });
         },
         "", "log", "log.csv",
         "import sys, csv\nrows = list(csv.reader(open(sys.argv[1], encoding='utf-8')))\n"
         "print('ok' if rows and rows[0][0] == 'DateTime' else rows)\n"},
        {"pdf: metrics flow", [](SaveDialogExports* t) { t->ShowRecordedMetricsFlow(); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExport"); }, "", "flow", "flow.pdf",
         "import sys\nprint('ok' if open(sys.argv[1], 'rb').read(5) == b'%PDF-' else 'no pdf')\n"},
        {"pdf: metrics flow, the suffix typed in capitals", [](SaveDialogExports* t) { t->ShowRecordedMetricsFlow(); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExport"); }, "", "Flow.PDF", "Flow.PDF",
         "import subprocess, sys\n"
         "info = subprocess.run(['pdfinfo', sys.argv[1]], capture_output=True, text=True)\n"
         "print('ok' if info.returncode == 0 and 'Pages:' in info.stdout else 'no pdf: ' + info.stderr)\n"},
        {"xlsx: metrics flow, filter chosen", [](SaveDialogExports* t) { t->ShowRecordedMetricsFlow(); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExport"); }, "Excel(*.xlsx)", "flow", "flow.xlsx",
         workbook},
        {"calibration table", [](SaveDialogExports* t) { t->Show(PanelDeck::GetCalibrationTableUI(nullptr)); },
         [](SaveDialogExports* t) {
             // The menu is searched when the action runs, so the pane must be up by then; the
             // entry is found by its text.
             return std::function<void()>([t] {
                 for (QAction* action : t->pane->findChild<QMenu*>()->actions())
                     if (action->text() == "Save As...")
                         action->trigger();
             });
         },
         "", "exchange", "exchange.ini", ini},
        {"measurement settings", [](SaveDialogExports* t) { t->Show(PanelDeck::GetMeasureSettingsSaveUI(nullptr)); },
         [](SaveDialogExports* t) { return t->Click("pushButtonExport"); }, "", "settings", "settings.ini", ini},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        row.show(this);
        // An ASSERT that fails inside show only leaves that method, so the failure has to be
        // looked for here before the export is tried.
        if (HasFatalFailure())
            return;
        const std::function<void()> action = row.action(this);
        const QString typed = dir.filePath(row.typed);
        const QString written = dir.filePath(row.written);

        QString question;
        EXPECT_EQ(QStringList{"QFileDialog"}, RunWithModals(action, {TypeFileName(typed, row.filter, &question)}));
        EXPECT_EQ("", question);
        EXPECT_EQ("ok", RunPython(row.reader, {written}));

        // Replaces the export just checked with known content, so that a write in spite of the
        // "No" would show.
        ASSERT_TRUE(WriteOldFile(written, "kept"));
        EXPECT_EQ(QStringList{"QFileDialog"}, RunWithModals(action, {TypeFileName(typed, row.filter, &question)}));
        // The question must name the file with its suffix, measure16.xlsx for a typed measure16,
        // which shows that the suffix is added before the dialog looks for an existing file.
        EXPECT_TRUE(question.startsWith(row.written + " already exists.")) << question.toStdString();
        EXPECT_TRUE(Untouched(written, "kept"));
        EXPECT_EQ(QStringList{row.written}, QDir(dir.path()).entryList(QDir::Files)) << "nothing else was written";
        // The next row needs an empty folder: a leftover would fail its list of files, and one
        // with the same name would bring the question in its first run.
        QFile::remove(written);
        pane.reset();
        tools.reset();
    }
}

} // namespace
