// Manual class counting by mouse presses on an offscreen measurement view:
// the class list pane switches counting and edits the classes of the view's
// class counting manager, the table pane follows the counts and exports them
// as a workbook read back by openpyxl.
#include "MeasurePaneFixture.h"

#include "ClassCountManager.h"
#include "image/ClassCountTableUI.h"
#include "image/ClassCountUI.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QGraphicsEllipseItem>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>

namespace {

// Mouse presses on the view's viewport go to the view's measurement manager,
// as the image view forwards them.
class PressForwarder : public QObject
{
public:
    // Mouse events of a graphics view arrive at its viewport, so the filter sits there and not on
    // the view. The MeasureView is not owned and has to outlive this object.
    explicit PressForwarder(MeasureView* view) : view(view)
    {
        view->view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type check makes the cast below valid. Other events, such as the release of a click,
        // pass on as usual, while a press is consumed and does not reach the graphics view.
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        view->Desk()->mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }

private:
    MeasureView* view;
};

// Joins the class list pane with a measurement view whose presses are forwarded to its manager.
// Whether counting is on and which analysis type is set are static state, shared by every view and
// test in the process.
class ClassCounting : public ::testing::Test
{
protected:
    // The pane is a member and so exists before the view; it has to find the view when it is used,
    // not when it is constructed.
    void SetUp() override
    {
        view = std::make_unique<MeasureView>();
        forwarder = std::make_unique<PressForwarder>(view.get());
        table = Child<QTableWidget>(&pane, "tableWidget");
        pane.resize(500, 500);
        pane.show();
    }
    void TearDown() override
    {
        // Static state is put back first, while the view still exists. The forwarder goes before
        // the view because it holds a plain pointer to it.
        ClassCountManager::SetStartCountState(false);
        SheetWriter::SetAnalysisType(0);
        forwarder.reset();
        view.reset();
    }

public:
    // Public, like ClassNames, so that an observer defined inside a test can read the classes.
    ClassCountManager* Counter() const { return view->Desk()->GetClassCountManager(); }
    QStringList ClassNames() const
    {
        QStringList names;
        for (const ClassCountManager::CLASS_COUNT_INFO* info : *Counter()->GetCountClassList())
            names << info->name;
        return names;
    }

protected:
    // Sends a press and a release, of which the forwarder passes on the press. The tests expect a
    // point at the very position pressed, so view and scene coordinates have to coincide.
    void Press(int x, int y) { QTest::mouseClick(view->view->viewport(), Qt::LeftButton, {}, QPoint(x, y)); }
    void Click(const char* button) { Child<QAbstractButton>(&pane, button)->click(); }
    // The click toggles the box, so this may be called only while counting is off.
    void Start()
    {
        Click("checkBox");
        ASSERT_TRUE(ClassCountManager::IsStartCount());
    }
    // The analysis type once its change has been posted.
    static int AnalysisType()
    {
        QCoreApplication::processEvents();
        return SheetWriter::GetAnalysisType();
    }
    // The check mark of a class row, as the view draws it.
    QPoint CheckMarkOf(int row) const
    {
        // The style places the check mark from the cell's rectangle, and the check indicator
        // feature tells it that there is one. The result is in viewport coordinates, as the mouse
        // clicks need it.
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.rect = table->visualItemRect(table->item(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table).center();
    }
    QString SwatchStyle(int row) const
    {
        // The colour column holds a widget, not item text. A missing widget or label gives an
        // empty string, which fails the caller's comparison.
        QWidget* cell = table->cellWidget(row, 2);
        QLabel* swatch = cell ? cell->findChild<QLabel*>() : nullptr;
        return swatch ? swatch->styleSheet() : QString();
    }

    std::unique_ptr<MeasureView> view;
    std::unique_ptr<PressForwarder> forwarder;
    ClassCountUI pane;
    // Owned by the pane; found again by name in SetUp.
    QTableWidget* table = nullptr;
};

TEST_F(ClassCounting, StartCreatesTheFirstClassInRedAndSetsTheAnalysisType)
{
    EXPECT_FALSE(Child<QCheckBox>(&pane, "checkBox")->isChecked());
    EXPECT_FALSE(table->isEnabled()) << "counting is off after construction";
    EXPECT_FALSE(Child<QPushButton>(&pane, "pushButtonAddClass")->isEnabled());

    Start();
    // The type is 5 while counting is on and returns to 0 when the box is switched off below.
    EXPECT_EQ(5, AnalysisType());
    EXPECT_EQ(QStringList({"Class1"}), ClassNames());
    ASSERT_EQ(1, table->rowCount());
    EXPECT_EQ("Class1", table->item(0, 1)->text());
    EXPECT_EQ(Qt::Checked, table->item(0, 0)->checkState()) << "the Current mark";
    EXPECT_TRUE(SwatchStyle(0).contains("background: rgb(255, 0, 0)")) << SwatchStyle(0).toStdString();
    EXPECT_EQ("10", table->item(0, 3)->text());
    EXPECT_TRUE(table->isEnabled());

    Click("checkBox");
    EXPECT_FALSE(ClassCountManager::IsStartCount());
    EXPECT_EQ(0, AnalysisType());
    EXPECT_FALSE(table->isEnabled());
}

TEST_F(ClassCounting, PressesAddPointsUndoRemovesTheLastAndClearAllLeavesOneEmptyClass)
{
    // Exists before the first press, so its labels have to follow the changes as they happen.
    ClassCountTableUI counts;
    Start();
    Press(100, 100);
    Press(200, 150);
    Click("pushButtonAddClass");
    // A class just added becomes the current one, so this point goes to Class2 while Class1 keeps
    // its two.
    Press(300, 50);
    ASSERT_EQ(2, Counter()->GetTotalClass());
    EXPECT_EQ(2, Counter()->GetCountClassList()->at(0)->points.size());
    EXPECT_EQ(QList<QPointF>({QPointF(300, 50)}), Counter()->GetCountClassList()->at(1)->points);
    EXPECT_EQ(QColor(Qt::green), Counter()->GetCountClassList()->at(1)->color);
    // Adds 1 for each scene item that is an ellipse; the three presses must have left three
    // circles.
    int circles = 0;
    for (QGraphicsItem* item : view->scene->items())
        circles += dynamic_cast<QGraphicsEllipseItem*>(item) != nullptr;
    EXPECT_EQ(3, circles);
    EXPECT_EQ("3", Child<QLabel>(&counts, "labelTotalCount")->text());
    EXPECT_EQ("2", Child<QLabel>(&counts, "labelTotalClass")->text());

    // Undo acts on the current class (the new one).
    Click("pushButtonUndo");
    // Class2 drops from 1 point to 0 and Class1 keeps 2, so the total falls from 3 to 2.
    EXPECT_EQ(0, Counter()->GetCountClassList()->at(1)->points.size());
    EXPECT_EQ(2, Counter()->GetCountClassList()->at(0)->points.size());
    EXPECT_EQ("2", Child<QLabel>(&counts, "labelTotalCount")->text());

    Click("pushButtonReset");
    // Clearing leaves a single class, not an empty list.
    EXPECT_EQ(1, Counter()->GetTotalClass());
    EXPECT_EQ(0, Counter()->GetTotalCount());
    EXPECT_EQ(1, table->rowCount());
    EXPECT_EQ("0", Child<QLabel>(&counts, "labelTotalCount")->text());
}

TEST_F(ClassCounting, AMeasuringToolSwitchesCountingOffAndTheAnalysisTypeBringsTheBoxInLine)
{
    auto* box = Child<QCheckBox>(&pane, "checkBox");
    Start();
    ASSERT_EQ(5, AnalysisType());
    // Counting and measuring tools exclude each other; this notice is what a chosen tool sends.
    GlobalNotifyObserver(NotifyId::MeasureToolChosen, nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(ClassCountManager::IsStartCount());
    EXPECT_EQ(0, AnalysisType());
    EXPECT_FALSE(table->isEnabled());
    // The press still reaches the manager, which must ignore it while counting is off.
    Press(10, 10);
    EXPECT_EQ(0, Counter()->GetTotalCount()) << "presses count no more";

    // Switched on elsewhere while another analysis is set: the box follows.
    ClassCountManager::SetStartCountState(true);
    // The type changes from 0 to 3, and it is this change that makes the pane read the counting
    // flag again.
    SheetWriter::SetAnalysisType(3);
    // Called for its side effect: it delivers the posted change, and the result is not needed.
    AnalysisType();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(table->isEnabled());
}

TEST_F(ClassCounting, TypedSizesAreCorrectedAndShownAsStored)
{
    Start();
    // Created after Start, so it does not count the notice for the first class.
    NotifyRecorder notes;
    // Numbers above 100 are stored as 100, while -3 and abc become 5. 0050 gives 100 although its
    // numeric value is 50, so the stored size does not simply follow the number typed.
    const struct
    {
        const char* typed;
        int stored;
    } cases[] = {{"7", 7}, {"150", 100}, {"1000", 100}, {"0050", 100}, {"-3", 5}, {"abc", 5}, {"42", 42}};
    for (const auto& c : cases) {
        table->item(0, 3)->setText(c.typed); // what an edit of the cell does
        EXPECT_EQ(c.stored, Counter()->GetCountClassList()->at(0)->size) << c.typed;
        EXPECT_EQ(QString::number(c.stored), table->item(0, 3)->text()) << c.typed;
    }
    // One notice per edit, seven in all. Writing the corrected text back into the cell must not
    // count as a further edit, while an edit that stores the same size again, such as 1000 after
    // 150, still sends its notice.
    EXPECT_EQ(int(std::size(cases)), notes.Count(NotifyId::ClassCountChanged));
}

TEST_F(ClassCounting, ADuplicateNameIsRefusedWithAMessage)
{
    Start();
    Click("pushButtonAddClass");
    QString message;
    // The edit opens a message box and waits in it, so the answer is handed over along with the
    // action. One box seen means that restoring the old name raises no second message.
    const QStringList seen =
        RunWithModals([&] { table->item(1, 1)->setText("Class1"); }, {Answer(0, &message)});
    EXPECT_EQ(1, seen.size());
    EXPECT_TRUE(message.contains("The class name already exists.")) << message.toStdString();
    EXPECT_EQ(QStringList({"Class1", "Class2"}), ClassNames());
    EXPECT_EQ("Class2", table->item(1, 1)->text()) << "the stored name is shown again";

    table->item(1, 1)->setText("Nuclei");
    EXPECT_EQ(QStringList({"Class1", "Nuclei"}), ClassNames());
}

TEST_F(ClassCounting, SelectedCellsOfTwoRowsDeleteTheHigherRowFirst)
{
    Start();
    for (int i = 0; i < 4; ++i)
        Click("pushButtonAddClass");
    ASSERT_EQ(5, Counter()->GetTotalClass());
    // The manager posts 15 after each deletion: record the names then.
    struct Snapshots : HVObserver
    {
        // Attached for exactly as long as the object lives, so no notice can reach it after its
        // destruction.
        explicit Snapshots(ClassCounting* test) : test(test) { GlobalAttachObserver(this); }
        ~Snapshots() override { GlobalDetachObserver(this); }
        void UpdateObserver(int id, void*) override
        {
            // Reads the names during the notice itself, which catches the state between the two
            // deletions.
            if (id == NotifyId::ClassCountChanged)
                lists << test->ClassNames();
        }
        ClassCounting* test;
        QList<QStringList> lists;
    } snapshots(this);
    // Selects rows 1 and 3, row 3 through two cells, which must still count as one row.
    table->selectionModel()->select(table->model()->index(1, 1), QItemSelectionModel::Select);
    table->selectionModel()->select(table->model()->index(3, 3), QItemSelectionModel::Select);
    table->selectionModel()->select(table->model()->index(3, 1), QItemSelectionModel::Select);
    Click("pushButtonDeleteClass");
    // Row 3 goes first, removing Class4, and row 1 is still Class2. In the opposite order,
    // deleting row 1 would move Class5 up to row 3, and the second deletion would take it in place
    // of Class4.
    ASSERT_EQ(2, snapshots.lists.size());
    EXPECT_EQ(QStringList({"Class1", "Class2", "Class3", "Class5"}), snapshots.lists[0]);
    EXPECT_EQ(QStringList({"Class1", "Class3", "Class5"}), snapshots.lists[1]);
    EXPECT_EQ(3, table->rowCount());
}

TEST_F(ClassCounting, TheCurrentMarksActAsOneChoiceAndStayChecked)
{
    Start();
    Click("pushButtonAddClass");
    ASSERT_EQ(1, Counter()->GetCurrentClass());
    // A real click on the check mark unchecks it first; the pane then has to set it again.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CheckMarkOf(1));
    EXPECT_EQ(Qt::Checked, table->item(1, 0)->checkState()) << "unchecking the current mark checks it again";
    EXPECT_EQ(1, Counter()->GetCurrentClass());

    // Choosing another class checks its mark and must clear the former one, so that a single mark
    // remains.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CheckMarkOf(0));
    EXPECT_EQ(0, Counter()->GetCurrentClass());
    EXPECT_EQ(Qt::Checked, table->item(0, 0)->checkState());
    EXPECT_EQ(Qt::Unchecked, table->item(1, 0)->checkState());
}

TEST_F(ClassCounting, TheColourCellOpensTheColourDialogAndStoresAnOpaqueColour)
{
    Start();
    // Taken from the model index, since this column shows a widget. The clicks go straight to the
    // viewport at that point.
    const QPoint colourCell = table->visualRect(table->model()->index(0, 2)).center();
    QColor startedAt;
    // Prepared before the click, which does not return until the dialog closes. The variables
    // captured by reference are therefore still alive when this runs.
    WithNextModalDialog([&](QDialog* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        ASSERT_TRUE(colours);
        startedAt = colours->currentColor();
        // Alpha 100 is chosen on purpose: the stored colour must come back with alpha 255 and the
        // same red, green and blue.
        colours->setCurrentColor(QColor(10, 20, 30, 100));
        colours->accept();
    });
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, colourCell);
    EXPECT_EQ(0, startedAt.alpha()) << "the dialog starts from transparent black";
    EXPECT_EQ(QColor(10, 20, 30, 255), Counter()->GetCountClassList()->at(0)->color);
    EXPECT_TRUE(SwatchStyle(0).contains("rgb(10, 20, 30)"));

    // Rejecting the dialog must leave the colour stored before.
    WithNextModalDialog([](QDialog* dialog) { dialog->reject(); });
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, colourCell);
    EXPECT_EQ(QColor(10, 20, 30, 255), Counter()->GetCountClassList()->at(0)->color);
}

TEST_F(ClassCounting, WithoutAMeasurementViewNothingHappens)
{
    // The null pointer stands for having no measurement view; the click must then leave the box
    // unchecked.
    Coordinator::GetInstance()->sheetWriter = nullptr;
    Click("checkBox");
    EXPECT_FALSE(Child<QCheckBox>(&pane, "checkBox")->isChecked());
    EXPECT_FALSE(ClassCountManager::IsStartCount());
    EXPECT_EQ(0, AnalysisType());
    // The coordinator is shared, so the pointer has to be put back. The checks above are
    // non-fatal, which means that a failure there does not skip this line.
    Coordinator::GetInstance()->sheetWriter = view->writer.get();
}

// The workbook as openpyxl reads it: one line per row, cells joined by "|".
QString ReadWorkbook(const QString& path)
{
    // Empty cells print as nothing and other values as text, so a count reads the same whether the
    // workbook holds it as a number or as a string.
    return RunPython(QStringLiteral("import sys, openpyxl\n"
                                    "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                    "for row in ws.iter_rows(values_only=True):\n"
                                    "    print('|'.join('' if v is None else str(v) for v in row))\n"),
                     {path});
}

// Adds the table pane, which is built before the view as well, and a temporary folder that is
// deleted with the fixture.
class ClassCountExport : public ClassCounting
{
protected:
    // Presses "Export to Excel" and answers the save dialog with `name` in
    // the folder (empty: cancelled); the proposed file name goes to `proposed`.
    void Export(const QString& name, QString* proposed = nullptr)
    {
        // Set up before the button is pressed, because the dialog runs inside that click; name and
        // proposed stay valid until then.
        WithNextModalDialog([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_TRUE(files);
            // value(0) gives an empty string when the dialog proposes no file, so the caller's
            // check fails and nothing is read out of range.
            if (proposed)
                *proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
            EXPECT_EQ(QStringList({"Excel(*.xlsx)"}), files->nameFilters());
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            files->selectFile(folder.filePath(name));
            dialog->accept();
        });
        QTest::mouseClick(Child<QPushButton>(&counts, "pushButtonExportToExcel"), Qt::LeftButton);
    }

    QTemporaryDir folder;
    ClassCountTableUI counts;
};

TEST_F(ClassCountExport, TheWorkbookHoldsTheClassTableAndTheTotals)
{
    Start();
    for (QPoint at : {QPoint(10, 10), QPoint(20, 20), QPoint(30, 30)})
        Press(at.x(), at.y());
    Click("pushButtonAddClass");
    Press(40, 40);
    Click("pushButtonAddClass");
    QTableWidget* shown = Child<QTableWidget>(&counts, "tableWidget");
    ASSERT_EQ(3, shown->rowCount());
    // Three of four points make 75 percent and one of four makes 25; the third class has none but
    // keeps its row.
    EXPECT_EQ(QStringList({"75.00%", "25.00%", "0.00%"}),
              QStringList({shown->item(0, 2)->text(), shown->item(1, 2)->text(), shown->item(2, 2)->text()}));

    QString proposed;
    Export("classes.xlsx", &proposed);
    EXPECT_TRUE(proposed.startsWith("ClassCount_")) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(".xlsx")) << "the dialog's file has the filter's suffix";
    // The fixed part has 16 characters, so the proposed name must have 30.
    EXPECT_EQ(QString("ClassCount_.xlsx").size() + 14, proposed.size()) << "date and time as yyyyMMddhhmmss";
    // The two total rows have no third value, which is why their lines end in a bar.
    EXPECT_EQ("Name|Count|Percentage\n"
              "Class1|3|75.00%\n"
              "Class2|1|25.00%\n"
              "Class3|0|0.00%\n"
              "Total Class|3|\n"
              "Total Count|4|",
              ReadWorkbook(folder.filePath("classes.xlsx")));
}

TEST_F(ClassCountExport, NoPointsGiveZeroSharesAndACancelledDialogWritesNothing)
{
    // Two classes without a point: the shares would divide 0 by 0 and must come out as 0.00%.
    Start();
    Click("pushButtonAddClass");
    Export("");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    Export("empty"); // no suffix typed: the workbook gets its own
    EXPECT_EQ("Name|Count|Percentage\n"
              "Class1|0|0.00%\n"
              "Class2|0|0.00%\n"
              "Total Class|2|\n"
              "Total Count|0|",
              ReadWorkbook(folder.filePath("empty.xlsx")));
}

TEST_F(ClassCountExport, AFileThatCannotBeWrittenIsReported)
{
    Start();
    QString message;
    // Nobody, not even root, creates files in /proc.
    WithNextModalDialog([&](QDialog* dialog) {
        // The name already has its suffix, so the path is tried exactly as given.
        static_cast<QFileDialog*>(dialog)->selectFile(QStringLiteral("/proc/vistrand-classes.xlsx"));
        dialog->accept();
        // The warning appears after the file dialog has closed but within the same click, so its
        // answer has to be prepared here; after the click it would be too late.
        AnswerNextModalWith(0, &message); // the warning that follows
    });
    QTest::mouseClick(Child<QPushButton>(&counts, "pushButtonExportToExcel"), Qt::LeftButton);
    EXPECT_TRUE(message.contains("could not be written")) << message.toStdString();
}

} // namespace
