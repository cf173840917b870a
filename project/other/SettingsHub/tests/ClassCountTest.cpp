// Manual class counting: classes, points, deletion rules, percentages, the
// workbook export and the report-template cells.
#include "TestEnv.h"

#include <ClassCountManager.h>

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <xlsxdocument.h>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Returns the names in list order, so a comparison with the result checks the position of each
// class as well as its name.
QStringList ClassNames(ClassCountManager& m)
{
    QStringList names;
    for (auto* info : *m.GetCountClassList())
        names << info->name;
    return names;
}

} // namespace

TEST(ClassCountManager, NewClassesTakeTheFirstFreeNameAndColour)
{
    QGraphicsScene scene;
    ClassCountManager m(&scene);
    TestEnv::NotifyRecorder notes;
    m.NewClassType();
    m.NewClassType();
    m.NewClassType();
    EXPECT_EQ(ClassNames(m), (QStringList{"Class1", "Class2", "Class3"}));
    // The pointer is taken once and read again after a deletion and another creation, so the
    // manager must keep handing out the same list object.
    auto* list = m.GetCountClassList();
    EXPECT_EQ(list->at(0)->color, QColor(Qt::red));
    EXPECT_EQ(list->at(1)->color, QColor(Qt::green));
    EXPECT_EQ(list->at(2)->color, QColor(Qt::blue));
    EXPECT_EQ(list->at(2)->size, 10);
    EXPECT_EQ(m.GetCurrentClass(), 2);
    EXPECT_EQ(notes.Count(15), 3);

    // Removing index 1 frees both the name "Class2" and green. The next class picks up both but is
    // appended at index 2, so list order and name order part here.
    m.DeleteClass(1);
    m.NewClassType();
    EXPECT_EQ(ClassNames(m), (QStringList{"Class1", "Class3", "Class2"}));
    EXPECT_EQ(list->at(2)->color, QColor(Qt::green));
}

TEST(ClassCountManager, AtMostSevenClasses)
{
    ClassCountManager m(nullptr);
    TestEnv::NotifyRecorder notes;
    // The eighth call must add no class and post nothing, which is why both the class total and
    // the notification count stop at 7.
    for (int i = 0; i < 8; ++i)
        m.NewClassType();
    EXPECT_EQ(m.GetTotalClass(), 7);
    EXPECT_EQ(notes.Count(15), 7);
    EXPECT_EQ(m.GetCountClassList()->at(6)->color, QColor(Qt::darkRed));
}

TEST(ClassCountManager, PointsAddCirclesAndUndoRemovesThem)
{
    QGraphicsScene scene;
    ClassCountManager m(&scene);
    m.AddPoint(QPointF(1, 1)); // no class yet
    EXPECT_EQ(scene.items().size(), 0);
    m.NewClassType();
    // Created after the class, so the counts below start with the first accepted point and leave
    // out the creation.
    TestEnv::NotifyRecorder notes;
    m.AddPoint(QPointF(100, 50));
    m.AddPoint(QPointF(10, 20));
    ASSERT_EQ(scene.items().size(), 2);
    auto* info = m.GetCountClassList()->first();
    // The circle is centred on the point: at size 10, (100, 50) gives a left edge of 100 - 5 = 95
    // and a top of 50 - 5 = 45.
    EXPECT_EQ(info->items[0]->rect(), QRectF(95, 45, 10, 10));
    EXPECT_EQ(info->items[0]->brush().color(), QColor(Qt::red));
    EXPECT_EQ(info->items[0]->brush().style(), Qt::SolidPattern);
    EXPECT_EQ(m.GetTotalCount(), 2);

    m.SetClassSize(0, 30);
    // Resizing redraws existing circles around their own centre: (10, 20) at size 30 starts at 10
    // - 15 = -5 and 20 - 15 = 5.
    EXPECT_EQ(info->items[1]->rect(), QRectF(-5, 5, 30, 30));
    m.SetDefaultClassSize();
    EXPECT_EQ(info->items[1]->rect(), QRectF(5, 15, 10, 10));
    m.SetClassColor(0, QColor(1, 2, 3));
    EXPECT_EQ(info->items[0]->brush().color(), QColor(1, 2, 3));

    m.Undo();
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_EQ(info->points, QList<QPointF>{QPointF(100, 50)});
    m.Undo();
    const int posted = notes.ids.size();
    m.Undo(); // nothing left: nothing posted
    EXPECT_EQ(notes.ids.size(), posted);
    // Two added points and two undos that found a point make 4. The size and colour changes in
    // between, and the third undo, add nothing to this count.
    EXPECT_EQ(notes.Count(15), 4);
    // An index outside the list must not leave class 0 selected, otherwise the next point would
    // still draw a circle there.
    m.SetCurrentClass(5);
    m.AddPoint(QPointF(1, 1));
    EXPECT_EQ(scene.items().size(), 0);
}

TEST(ClassCountManager, SizeTextRules)
{
    // Sizes stay within 5 to 100, and text without a number falls to the minimum. "0050" gives 100
    // although its value is 50, so the text rule is more than parsing and clamping.
    const struct { const char* text; int size; } table[] = {
        {"7", 7}, {"3", 5}, {"-20", 5}, {"250", 100}, {"1000", 100}, {"0050", 100}, {"abc", 5}, {"", 5}, {"100", 100},
    };
    ClassCountManager m(nullptr);
    m.NewClassType();
    for (const auto& row : table) {
        m.SetClassSize(0, QString(row.text));
        EXPECT_EQ(m.GetCountClassList()->first()->size, row.size) << row.text;
    }
    // The integer overload keeps the same two bounds: 2 rises to 5 and 101 drops to 100.
    m.SetClassSize(0, 2);
    EXPECT_EQ(m.GetCountClassList()->first()->size, 5);
    m.SetClassSize(0, 101);
    EXPECT_EQ(m.GetCountClassList()->first()->size, 100);
    m.SetClassSize(3, 50); // outside the list: nothing
}

TEST(ClassCountManager, DeletionMovesTheCurrentIndexByItsRules)
{
    struct Case { const char* what; int current; QList<int> remove; int expected; };
    // Indexes mean positions before the call. Taken one after another, {2, 0, 1} would find index
    // 1 already outside the list and leave a class behind, and {1, 1} would delete two classes.
    // With current 2, removing {0, 1} moves it down twice, to 0.
    const Case cases[] = {
        {"current class 0 of three stays 0", 0, {0}, 0},
        {"current class 2 of three becomes 1", 2, {2}, 1},
        {"deleting after the current leaves it", 0, {2}, 0},
        {"deleting before the current moves it down", 2, {0}, 1},
        {"two at once", 2, {0, 1}, 0},
        {"all three", 1, {2, 0, 1}, -1},
        {"a repeated index deletes once", 2, {1, 1}, 1},
    };
    for (const Case& c : cases) {
        QGraphicsScene scene;
        ClassCountManager m(&scene);
        for (int i = 0; i < 3; ++i) {
            m.NewClassType();
            // A new class becomes current, so each class gets exactly one circle. After the
            // deletion the scene must therefore hold as many items as there are classes, which
            // shows that the circles of deleted classes went too.
            m.AddPoint(QPointF(i, i));
        }
        m.SetCurrentClass(c.current);
        m.DeleteClass(c.remove);
        EXPECT_EQ(m.GetCurrentClass(), c.expected) << c.what;
        EXPECT_EQ(scene.items().size(), m.GetTotalClass()) << c.what;
    }
    ClassCountManager single(nullptr);
    single.NewClassType();
    single.DeleteClass(0);
    EXPECT_EQ(single.GetCurrentClass(), -1);
    // With the list already empty this must simply return; there is no expectation beyond not
    // crashing.
    single.DeleteClass(0); // outside the list
}

TEST(ClassCountManager, ResetLeavesOneFreshCurrentClass)
{
    QGraphicsScene scene;
    ClassCountManager m(&scene);
    m.NewClassType();
    m.NewClassType();
    m.AddPoint(QPointF(3, 3));
    // Reset drops both classes with their circles, and since no name is taken any more the fresh
    // class is "Class1" again.
    m.Reset();
    EXPECT_EQ(ClassNames(m), QStringList{"Class1"});
    EXPECT_EQ(m.GetCurrentClass(), 0);
    EXPECT_EQ(scene.items().size(), 0);
}

TEST(ClassCountManager, NamesAndColoursAreCheckedAgainstTheOtherClasses)
{
    ClassCountManager m(nullptr);
    m.NewClassType();
    m.NewClassType();
    m.SetClassName(1, "Nuclei");
    // The second argument is the class to leave out of the search: "Nuclei" belongs to class 1, so
    // it is taken when asked for class 0 but free for class 1 itself.
    EXPECT_TRUE(m.IsClassNameExist("Nuclei", 0));
    EXPECT_FALSE(m.IsClassNameExist("Nuclei", 1));
    EXPECT_TRUE(m.IsColorExist(QColor(Qt::green)));
    EXPECT_FALSE(m.IsColorExist(QColor(Qt::cyan)));
}

TEST(ClassCountManager, TablePercentages)
{
    QGraphicsScene scene;
    ClassCountManager m(&scene);
    m.NewClassType();
    m.NewClassType();
    QList<QStringList> rows;
    m.GetClassCountTableString(rows);
    EXPECT_EQ(rows[0], (QStringList{"Name", "Count", "Percentage"}));
    // With no points at all the total is 0, and the share must read as zero instead of coming from
    // a division by it.
    EXPECT_EQ(rows[1][2], "0.00%");
    EXPECT_EQ(rows[2][2], "0.00%");

    m.SetCurrentClass(0);
    m.AddPoint(QPointF(1, 1));
    m.SetCurrentClass(1);
    for (int i = 0; i < 3; ++i)
        m.AddPoint(QPointF(i, 5));
    rows.clear();
    m.GetClassCountTableString(rows);
    // One point of four is 25.00% and three of four are 75.00%; row 0 is the header, so class i
    // stands in row i + 1.
    EXPECT_EQ(rows[1], (QStringList{"Class1", "1", "25.00%"}));
    EXPECT_EQ(rows[2], (QStringList{"Class2", "3", "75.00%"}));
}

TEST(ClassCountManager, WorkbookExportIsReadableByOpenpyxl)
{
    QGraphicsScene scene;
    ClassCountManager m(&scene);
    m.NewClassType();
    m.NewClassType();
    m.SetCurrentClass(0);
    m.AddPoint(QPointF(1, 1));
    m.SetCurrentClass(1);
    m.AddPoint(QPointF(2, 2));
    m.AddPoint(QPointF(3, 3));
    const QString path = TestEnv::ScratchFolder() + "/counts.xlsx";
    m.SaveToExcel(path);
    // The file is read back by a separate library, so the check does not rest on the writer's own
    // reader. An empty cell prints as "None", as in the third column of the two total rows.
    const QString out = TestEnv::RunPython(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in ws.iter_rows(values_only=True): print('|'.join(str(v) for v in row))\n",
        {path});
    ASSERT_FALSE(out.startsWith("ERROR")) << out.toStdString();
    EXPECT_EQ(out.trimmed().split('\n'),
              (QStringList{"Name|Count|Percentage", "Class1|1|33.33%", "Class2|2|66.67%", "Total Class|2|None",
                           "Total Count|3|None"}));
}

TEST(ClassCountManager, TemplateCellsAreWrittenBelowTheTag)
{
    QGraphicsScene scene;
    ClassCountManager m(&scene);
    m.NewClassType();
    m.NewClassType();
    m.SetCurrentClass(1);
    m.AddPoint(QPointF(1, 1));
    QXlsx::Document doc;
    // The arguments are row and column. The column title replaces the tag in its own cell, row 2,
    // and the two classes follow in rows 3 and 4.
    m.TemplateExport(&doc, 2, 1, "{typename}");
    m.TemplateExport(&doc, 2, 2, "{count}");
    m.TemplateExport(&doc, 2, 3, "{percentage}");
    m.TemplateExport(&doc, 2, 4, "percentage typename"); // typename decides
    m.TemplateExport(&doc, 2, 5, "{name}");              // no tag: nothing
    const QString path = TestEnv::ScratchFolder() + "/template.xlsx";
    ASSERT_TRUE(doc.saveAs(path));
    // Reads a fixed block of 5 by 5 cells, so that stray output above the tag, below the last
    // class or in the untagged column would show up.
    const QString out = TestEnv::RunPython(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "for r in range(1,6): print('|'.join(str(ws.cell(row=r,column=c).value) for c in range(1,6)))\n",
        {path});
    ASSERT_FALSE(out.startsWith("ERROR")) << out.toStdString();
    EXPECT_EQ(out.trimmed().split('\n'),
              (QStringList{"None|None|None|None|None", "Name|Count|Percentage|Name|None",
                           "Class1|0|0.00%|Class1|None", "Class2|1|100.00%|Class2|None",
                           "None|None|None|None|None"}));

    ClassCountManager empty(nullptr);
    empty.NewClassType();
    QXlsx::Document doc2;
    empty.TemplateExport(&doc2, 1, 1, "percentage");
    EXPECT_EQ(doc2.read(2, 1).toString(), "0.00%");
}

TEST(ClassCountManager, MovedTallyOwnsTheRecordsOnce)
{
    QGraphicsScene scene;
    auto first = std::make_unique<ClassCountManager>(&scene);
    first->NewClassType();
    first->AddPoint(QPointF(4, 4));
    ClassCountManager second(std::move(*first));
    // Destroying the moved-from manager before reading `second` makes a shared record show up as a
    // use after free or a double free.
    first.reset(); // must not free the records that `second` now owns
    EXPECT_EQ(second.GetTotalClass(), 1);
    EXPECT_EQ(second.GetTotalCount(), 1);
    ClassCountManager third(&scene);
    third = std::move(second);
    EXPECT_EQ(third.GetTotalCount(), 1);
    // The moved-from manager must read as empty, a stronger promise than C++ itself makes for
    // moved-from objects.
    EXPECT_EQ(second.GetTotalClass(), 0);
    static_assert(!std::is_copy_constructible<ClassCountManager>::value, "records would be freed twice");
}

TEST(ClassCountManager, CountingFlagIsProcessWide)
{
    EXPECT_FALSE(ClassCountManager::IsStartCount());
    ClassCountManager::SetStartCountState(true);
    EXPECT_TRUE(ClassCountManager::IsStartCount());
    // The flag outlives the test because it is static, so it is put back to the state that the
    // first line expects.
    ClassCountManager::SetStartCountState(false);
}
