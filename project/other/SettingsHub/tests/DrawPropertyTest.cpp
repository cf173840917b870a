// Drawing-property managers: first-start files, profiles, the ruler clamp and
// the cursor bitmap.
#include "FileContents.h"
#include "IniEntries.h"
#include "TestEnv.h"

#include <CursorDrawPropertyManager.h>
#include <GraphicsDataDrawPropertyManager.h>
#include <GraphicsDrawPropertyManager.h>
#include <GridDrawPropertyManager.h>
#include <RulerDrawPropertyManager.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Needs a process in which none of the five singletons exists yet and a configuration folder
// without their files, because the other tests in this file change looks and so create them.
// Getting an instance is enough to write three of the files; the cursor and shape managers write
// theirs once a look is set.
TEST(DrawPropertyManagers, FirstStartCreatesOnlyTheThreeFilesThatLoadingWrites)
{
    GridDrawPropertyManager::GetInstance();
    GraphicsDataDrawPropertyManager::GetInstance();
    RulerDrawPropertyManager::GetInstance();
    CursorDrawPropertyManager::GetInstance();
    GraphicsDrawPropertyManager::GetInstance();
    EXPECT_TRUE(QFileInfo::exists(TestEnv::ConfigFile("grid")));
    EXPECT_TRUE(QFileInfo::exists(TestEnv::ConfigFile("graphicsDataDrawProperty")));
    EXPECT_TRUE(QFileInfo::exists(TestEnv::ConfigFile("ruler")));
    EXPECT_FALSE(QFileInfo::exists(TestEnv::ConfigFile("cursor")));
    EXPECT_FALSE(QFileInfo::exists(TestEnv::ConfigFile("GraphicsDrawPropertyManager")));

    QSettings grid(TestEnv::ConfigFile("grid"), QSettings::IniFormat);
    EXPECT_EQ(grid.value("Grid/Row").toInt(), 8);
    EXPECT_EQ(grid.value("Grid/Interval").toInt(), 100);
    EXPECT_EQ(grid.value("Grid/LineColor").value<QColor>(), QColor(255, 190, 0));
    QSettings data(TestEnv::ConfigFile("graphicsDataDrawProperty"), QSettings::IniFormat);
    EXPECT_EQ(data.value("Data/PenColor").value<QColor>(), QColor(48, 190, 230));
    EXPECT_EQ(data.value("Data/BrushStyle").toInt(), int(Qt::SolidPattern));
    EXPECT_EQ(data.value("Data/Font").value<QFont>().pointSize(), 20);
    QSettings ruler(TestEnv::ConfigFile("ruler"), QSettings::IniFormat);
    EXPECT_EQ(ruler.value("Ruler/Interval").toInt(), 10);
    EXPECT_EQ(ruler.value("Ruler/Font").value<QFont>().family(), "Arial");

    // Setting the defaults counts as a change even though the look stays the same, so this is what
    // creates the two files that were absent above.
    CursorDrawPropertyManager::GetInstance()->SetDefaultCursorDrawProperty();
    GraphicsDrawPropertyManager::GetInstance()->SetDefaultGraphicsDrawProperty();
    QSettings cursor(TestEnv::ConfigFile("cursor"), QSettings::IniFormat);
    EXPECT_EQ(cursor.value("drawProperty.crossLength").toInt(), 100);
    EXPECT_EQ(cursor.value("drawProperty.color)").value<QColor>(), QColor(95, 95, 95));
    QSettings shape(TestEnv::ConfigFile("GraphicsDrawPropertyManager"), QSettings::IniFormat);
    EXPECT_EQ(shape.value("Graphics/color").value<QColor>(), QColor(255, 190, 0));
    EXPECT_EQ(shape.value("linkLineColor").value<QColor>(), QColor(255, 106, 0));
}

TEST(DrawPropertyManagers, RulerIntervalIsClampedToTwoToTwoHundred)
{
    RulerDrawPropertyManager* m = RulerDrawPropertyManager::GetInstance();
    // Covers values below, above, inside and exactly on the bounds: 1 and -7 rise to 2, 500 drops
    // to 200, while 2, 200 and 37 pass unchanged.
    const struct { int in, out; } table[] = {{1, 2}, {500, 200}, {2, 2}, {200, 200}, {-7, 2}, {37, 37}};
    for (const auto& row : table) {
        // Starts from the current look so that the interval is the one field that changes.
        RulerDrawPropertyManager::RULER_DRAW_PROPERTY p = m->GetRulerDrawProperty();
        p.Interval = row.in;
        m->SetRulerDrawProperty(p);
        EXPECT_EQ(m->GetRulerDrawProperty().Interval, row.out) << row.in;
        // Opened anew for each row, after the setter has run. The file must hold the clamped
        // number too, otherwise memory and the next start would disagree.
        QSettings s(TestEnv::ConfigFile("ruler"), QSettings::IniFormat);
        EXPECT_EQ(s.value("Ruler/Interval").toInt(), row.out);
    }
}

TEST(DrawPropertyManagers, LoadingFromAMissingProfile)
{
    const QString folder = TestEnv::ScratchFolder();
    GridDrawPropertyManager* grid = GridDrawPropertyManager::GetInstance();
    GridDrawPropertyManager::GRID_DRAW_PROPERTY g = grid->GetGridDrawProperty();
    g.Row = 3;
    grid->SetGridDrawProperty(g);
    // For the grid, a missing profile is created from the current look: Row stays 3 and the new
    // file holds 3.
    grid->LoadGridDrawProperty(folder + "/grid-profile.ini");
    EXPECT_EQ(grid->GetGridDrawProperty().Row, 3);
    ASSERT_TRUE(QFileInfo::exists(folder + "/grid-profile.ini"));
    QSettings written(folder + "/grid-profile.ini", QSettings::IniFormat);
    EXPECT_EQ(written.value("Grid/Row").toInt(), 3);

    CursorDrawPropertyManager* cursor = CursorDrawPropertyManager::GetInstance();
    const CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY before = cursor->GetCursorDrawProperty();
    // The cursor manager treats the same situation differently: it keeps its look and leaves no
    // file behind.
    cursor->LoadCursorDrawProperty(folder + "/cursor-profile.ini");
    EXPECT_EQ(cursor->GetCursorDrawProperty().crossLength, before.crossLength);
    EXPECT_EQ(cursor->GetCursorDrawProperty().color, before.color);
    EXPECT_FALSE(QFileInfo::exists(folder + "/cursor-profile.ini"));
}

namespace {

// One drawing-property manager as the profiles see it.
struct ProfileManager
{
    // The base name given to TestEnv::ConfigFile, not a full path.
    const char* ownFile;
    // Returns true if the file held at least one of the manager's keys, false if nothing was taken
    // from it.
    std::function<bool(const QString&)> load;
    std::function<void(const QString&)> save;
    // Written with its group, as QSettings expects it, so one string serves for both writing and
    // looking up.
    const char* key;  // one of its keys
    QVariant value;   // a value of that key unlike its look's
};

// Puts the five managers, whose load and save methods have different names, behind one shape so
// that a single loop can test them alike. The lambdas copy the singleton pointers, so they stay
// usable after this function returns.
QList<ProfileManager> ProfileManagers()
{
    auto* grid = GridDrawPropertyManager::GetInstance();
    auto* ruler = RulerDrawPropertyManager::GetInstance();
    auto* shape = GraphicsDrawPropertyManager::GetInstance();
    auto* label = GraphicsDataDrawPropertyManager::GetInstance();
    auto* cursor = CursorDrawPropertyManager::GetInstance();
    return {
        {"grid", [=](const QString& p) { return grid->LoadGridDrawProperty(p); },
         [=](const QString& p) { grid->SaveGridDrawProperty(p); }, "Grid/Row", 5},
        {"ruler", [=](const QString& p) { return ruler->LoadRulerDrawProperty(p); },
         [=](const QString& p) { ruler->SaveRulerDrawProperty(p); }, "Ruler/Interval", 33},
        {"GraphicsDrawPropertyManager", [=](const QString& p) { return shape->LoadGraphicsDrawProperty(p); },
         [=](const QString& p) { shape->SaveGraphicsDrawProperty(p); }, "Graphics/color", QColor(1, 2, 3)},
        {"graphicsDataDrawProperty", [=](const QString& p) { return label->LoadGraphicsDataDrawProperty(p); },
         [=](const QString& p) { label->SaveGraphicsDataDrawProperty(p); }, "Data/PenColor", QColor(4, 5, 6)},
        {"cursor", [=](const QString& p) { return cursor->LoadCursorDrawProperty(p); },
         [=](const QString& p) { cursor->SaveCursorDrawProperty(p); }, "drawProperty.color)", QColor(7, 8, 9)},
    };
}

// Every key of an INI file with its value, as "key=value" texts.
} // namespace

// A profile without the label keys (another program's INI file, a calibration
// table the import dialog lists too) was read as a label of width 0, no pen,
// an invalid colour and no frame, and kept in the own file: the values of
// every measurement were invisible, also after a restart. A manager now
// takes nothing from a file without its keys, and from a file with some of
// them only those, keeping the rest of its look; its own file follows.
TEST(DrawPropertyManagers, AProfileTakesOnlyTheKeysItHoldsAndOneWithoutAnyChangesNothing)
{
    const QString folder = TestEnv::ScratchFolder();
    const QString foreign = folder + "/foreign.ini";
    {
        // The inner scope matters: QSettings writes pending changes at the latest when it is
        // destroyed, so the file is complete before a manager opens it.
        QSettings s(foreign, QSettings::IniFormat);
        s.setValue("Other/key", 1);
        s.setValue("Calibration/number", 1); // a calibration table holds no look
    }
    const QString empty = folder + "/empty.ini";
    // Creates a file of zero bytes. It has to exist, because a missing profile is a different case
    // in which the grid manager writes one.
    QFile(empty).open(QIODevice::WriteOnly);
    // Keeps the scratch files of different rounds apart. The first manager uses before0, after0,
    // after1, partial2 and after2, and the second one starts at before3.
    int k = 0;
    for (const ProfileManager& m : ProfileManagers()) {
        SCOPED_TRACE(m.ownFile);
        // Saving first also gives the cursor and shape managers an own file, which they do not
        // create on their own at a first start.
        m.save(TestEnv::ConfigFile(m.ownFile)); // every manager has its own file
        const QString before = folder + QString("/before%1.ini").arg(k);
        m.save(before);
        // Kept as raw text, so that even a rewrite of the own file in another form would be
        // noticed after a refused load.
        const QString own = FileText(TestEnv::ConfigFile(m.ownFile));
        for (const QString& file : {foreign, empty}) {
            EXPECT_FALSE(m.load(file)) << file.toStdString();
            const QString after = folder + QString("/after%1.ini").arg(k++);
            // The property structs differ from manager to manager, so the look in memory is
            // observed by saving it and comparing the entries with those saved before the load.
            m.save(after);
            EXPECT_EQ(IniEntries(before), IniEntries(after)) << file.toStdString();
            EXPECT_EQ(own, FileText(TestEnv::ConfigFile(m.ownFile))) << file.toStdString();
        }

        // One key of its own: that key is taken, the others stay.
        const QString partial = folder + QString("/partial%1.ini").arg(k);
        {
            QSettings s(partial, QSettings::IniFormat);
            s.setValue(QString::fromLatin1(m.key), m.value);
        }
        // A single known key is enough for the load to count as successful.
        EXPECT_TRUE(m.load(partial));
        {
            // What is expected: the look before with the key's new value.
            QSettings s(before, QSettings::IniFormat);
            // Guards the test itself: setValue would silently add a mistyped key as a new entry,
            // and the expectation would then be wrong.
            ASSERT_TRUE(s.contains(QString::fromLatin1(m.key)));
            s.setValue(QString::fromLatin1(m.key), m.value);
        }
        // Read after the scope above has closed, so the changed value is already in the file. From
        // here on "before" holds the expected look, not the earlier one.
        const QStringList expected = IniEntries(before);
        const QString after = folder + QString("/after%1.ini").arg(k++);
        m.save(after);
        EXPECT_EQ(expected, IniEntries(after));
        // The own file must match without any further save, since the load itself has to store the
        // merged look.
        EXPECT_EQ(expected, IniEntries(TestEnv::ConfigFile(m.ownFile))) << "kept for the next start";
    }
}

// A look loaded from a profile (a group of the measurement settings, an
// imported file) once stayed in memory only: the own files kept the look set
// before, and the next start showed that one again.
TEST(DrawPropertyManagers, ProfilesRoundTripAllFiveLooksAndALoadedLookIsKeptInTheOwnFiles)
{
    // One file takes the looks of all five managers, so each save must leave the groups of the
    // others in place.
    const QString profile = TestEnv::ScratchFolder() + "/measure-settings.ini";
    GridDrawPropertyManager* grid = GridDrawPropertyManager::GetInstance();
    RulerDrawPropertyManager* ruler = RulerDrawPropertyManager::GetInstance();
    GraphicsDrawPropertyManager* shape = GraphicsDrawPropertyManager::GetInstance();
    GraphicsDataDrawPropertyManager* label = GraphicsDataDrawPropertyManager::GetInstance();
    CursorDrawPropertyManager* cursor = CursorDrawPropertyManager::GetInstance();
    auto g = grid->GetGridDrawProperty();
    g.Type = 1;
    g.LineColor = QColor(1, 2, 3);
    grid->SetGridDrawProperty(g);
    auto r = ruler->GetRulerDrawProperty();
    r.RulerColor = QColor(4, 5, 6);
    r.Font = QFont("Courier", 9);
    ruler->SetRulerDrawProperty(r);
    auto sp = shape->GetGraphicsDrawProperty();
    sp.graphicsPen.setWidth(6);
    sp.graphicsPen.setStyle(Qt::DashLine);
    shape->SetGraphicsDrawProperty(sp);
    auto d = label->GetGraphicsDataDrawProperty();
    d.font.setPointSize(13);
    d.brush.setColor(QColor(7, 8, 9));
    label->SetGraphicsDataDrawProperty(d);
    auto c = cursor->GetCursorDrawProperty();
    c.crossLength = 64;
    c.color = QColor(10, 11, 12);
    cursor->SetCursorDrawProperty(c);
    // If a save replaced the whole file, just the cursor's keys would survive and the four other
    // loads below would find nothing.
    grid->SaveGridDrawProperty(profile);
    ruler->SaveRulerDrawProperty(profile);
    shape->SaveGraphicsDrawProperty(profile);
    label->SaveGraphicsDataDrawProperty(profile);
    cursor->SaveCursorDrawProperty(profile);

    // Going back to the defaults makes the test meaningful: without it the values set above would
    // still be in memory and in the own files, and loads that do nothing would pass.
    grid->SetDefaultGridDrawProperty();
    ruler->SetDefaultRulerDrawProperty();
    shape->SetDefaultGraphicsDrawProperty();
    label->SetDefaultGraphicsDataDrawProperty();
    cursor->SetDefaultCursorDrawProperty();
    grid->LoadGridDrawProperty(profile);
    ruler->LoadRulerDrawProperty(profile);
    shape->LoadGraphicsDrawProperty(profile);
    label->LoadGraphicsDataDrawProperty(profile);
    cursor->LoadCursorDrawProperty(profile);
    EXPECT_EQ(grid->GetGridDrawProperty().Type, 1);
    EXPECT_EQ(grid->GetGridDrawProperty().LineColor, QColor(1, 2, 3));
    EXPECT_EQ(ruler->GetRulerDrawProperty().RulerColor, QColor(4, 5, 6));
    EXPECT_EQ(ruler->GetRulerDrawProperty().Font.family(), "Courier");
    EXPECT_EQ(shape->GetGraphicsDrawProperty().graphicsPen.width(), 6);
    EXPECT_EQ(shape->GetGraphicsDrawProperty().graphicsPen.style(), Qt::DashLine);
    EXPECT_EQ(label->GetGraphicsDataDrawProperty().font.pointSize(), 13);
    EXPECT_EQ(label->GetGraphicsDataDrawProperty().brush.color(), QColor(7, 8, 9));
    EXPECT_EQ(cursor->GetCursorDrawProperty().crossLength, 64);
    EXPECT_EQ(cursor->GetCursorDrawProperty().color, QColor(10, 11, 12));

    // What a start reads: each own file holds the look loaded.
    const auto own = [](const char* name) {
        // QSettings cannot be copied, hence the pointer. Each call opens its own object, which
        // lives until the end of the statement that uses it.
        return std::make_unique<QSettings>(TestEnv::ConfigFile(name), QSettings::IniFormat);
    };
    EXPECT_EQ(own("grid")->value("Grid/Type").toInt(), 1);
    EXPECT_EQ(own("grid")->value("Grid/LineColor").value<QColor>(), QColor(1, 2, 3));
    EXPECT_EQ(own("ruler")->value("Ruler/RulerColor").value<QColor>(), QColor(4, 5, 6));
    EXPECT_EQ(own("ruler")->value("Ruler/Font").value<QFont>().family(), "Courier");
    EXPECT_EQ(own("GraphicsDrawPropertyManager")->value("Graphics/width").toInt(), 6);
    EXPECT_EQ(own("GraphicsDrawPropertyManager")->value("Graphics/style").toInt(), int(Qt::DashLine));
    EXPECT_EQ(own("graphicsDataDrawProperty")->value("Data/Font").value<QFont>().pointSize(), 13);
    EXPECT_EQ(own("graphicsDataDrawProperty")->value("Data/BrushColor").value<QColor>(), QColor(7, 8, 9));
    EXPECT_EQ(own("cursor")->value("drawProperty.crossLength").toInt(), 64);
    EXPECT_EQ(own("cursor")->value("drawProperty.color)").value<QColor>(), QColor(10, 11, 12));
}

TEST(DrawPropertyManagers, ControlPointPenAndBrushesAreNotPersisted)
{
    GraphicsDrawPropertyManager* shape = GraphicsDrawPropertyManager::GetInstance();
    auto p = shape->GetGraphicsDrawProperty();
    // Red differs from the default control point colour, so a pen that did get stored could be
    // told from one that comes from the defaults.
    p.ctrlPointPen = QPen(Qt::red);
    p.graphicsPen.setColor(QColor(10, 20, 30));
    p.graphicsPen.setWidth(4);
    shape->SetGraphicsDrawProperty(p);
    // What a restart reads: defaults, then the own file.
    GRAPHICS_DRAW_PROPERTY restarted = GraphicsDrawPropertyManager::DefaultGraphicsDrawProperty();
    QSettings s(TestEnv::ConfigFile("GraphicsDrawPropertyManager"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Graphics/width").toInt(), 4);
    EXPECT_EQ(s.value("Graphics/color").value<QColor>(), QColor(10, 20, 30));
    // The singleton cannot be started a second time here, so the restart is put together by hand.
    // The file has no key for this pen, which leaves the default colour and not the red set above.
    EXPECT_EQ(restarted.ctrlPointPen.color(), QColor(255, 190, 0));
    EXPECT_FALSE(s.contains("Graphics/ctrlPointPen"));
}

namespace {

// Counts the pixels that are not fully transparent, whatever their colour; a null image has no
// rows and gives 0.
int CountSet(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) != 0;
    return n;
}

} // namespace

TEST(CursorDrawPropertyManager, DefaultCursorBitmap)
{
    const auto p = CursorDrawPropertyManager::DefaultCursorDrawProperty();
    const QImage img = CursorDrawPropertyManager::DrawCursorImage(p);
    ASSERT_EQ(img.size(), QSize(100, 100));
    const QRgb grey = QColor(95, 95, 95).rgba();
    // Compares the whole pixel including alpha, so a half-transparent edge from antialiasing would
    // fail just like an empty pixel.
    auto on = [&](int x, int y) { return img.pixel(x, y) == grey; };
    // A 3-pixel solid cross through pixel 50.
    for (int x = 0; x < 100; ++x) {
        // Width 3 means one pixel on either side of 50, that is 49 to 51. The same loop checks the
        // horizontal arm and, with the coordinates swapped, the vertical one.
        for (int r = 49; r <= 51; ++r) {
            EXPECT_TRUE(on(x, r)) << x << "," << r;
            EXPECT_TRUE(on(r, x)) << r << "," << x;
        }
    }
    // Rows 48 and 52 touch the arm on both sides. At x = 10 the frame is far away, so a set pixel
    // could only mean a thicker cross.
    EXPECT_FALSE(on(10, 48));
    EXPECT_FALSE(on(10, 52));
    // A 2-pixel frame around the square from 40 to 60, growing outward to 39 and 61.
    for (int t = 39; t <= 61; ++t) {
        EXPECT_TRUE(on(t, 39) && on(t, 61) && on(39, t) && on(61, t)) << t;
    }
    for (int t = 40; t <= 60; ++t)
        EXPECT_TRUE(on(t, 40) && on(t, 60) && on(40, t) && on(60, t)) << t;
    EXPECT_FALSE(on(38, 45));
    // Just inside the inner ring and clear of the cross, which starts at 49, so this pixel shows
    // that the frame does not grow inward.
    EXPECT_FALSE(on(45, 41));
    EXPECT_FALSE(on(62, 45));
    EXPECT_FALSE(on(0, 0));

    // The singleton may hold a look from elsewhere, so the defaults are set before its cursor is
    // measured.
    CursorDrawPropertyManager::GetInstance()->SetDefaultCursorDrawProperty();
    const QCursor cursor = CursorDrawPropertyManager::GetInstance()->GetDrawCursor();
    // The hot spot is half the side length, 100 / 2 = 50, the same pixel the arms cross at, so a
    // click lands where the cross points.
    EXPECT_EQ(cursor.hotSpot(), QPoint(50, 50));
    EXPECT_EQ(cursor.pixmap().size(), QSize(100, 100));
}

TEST(CursorDrawPropertyManager, CrossStyleThreeSetsEveryFourthPixel)
{
    auto p = CursorDrawPropertyManager::DefaultCursorDrawProperty();
    // The step between set pixels is the style plus one: style 3 sets 0, 4, 8 and so on up to 96.
    p.crossStyle = 3;
    p.pickboxLength = -200; // no frame, to see the cross alone
    p.width = 0;            // one-pixel cross
    const QImage img = CursorDrawPropertyManager::DrawCursorImage(p);
    for (int x = 0; x < 100; ++x) {
        // Column 50 also belongs to the vertical arm, but that arm follows the same pattern from
        // the top: 50 % 4 is 2, so the centre stays clear and the rule holds for every x.
        EXPECT_EQ(qAlpha(img.pixel(x, 50)) != 0, x % 4 == 0) << x;
    }
}

TEST(CursorDrawPropertyManager, DegenerateSizesFinishAndStayInsideTheBitmap)
{
    // Style -1 gives a step of 0 and style -50 a step of -49; neither would ever carry a loop
    // forward to the edge. The huge widths and box lengths make loops that are not cut off at the
    // image run for a very long time.
    const struct { int width, style, cross, pick; } table[] = {
        {2, -1, 100, 20},        // a step of 0 would loop forever
        {2, -50, 100, 20},
        {-5, 0, 100, 20},        // negative width: no cross, no frame
        {1000000000, 0, 50, 10}, // frames far outside the image
        {2, 0, 100, -1000000000},
        {2, 0, 100, 1000000000},
        {2, 2147483647, 40, 8},  // step beyond the image
    };
    for (const auto& row : table) {
        CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY p;
        p.width = row.width;
        p.crossStyle = row.style;
        p.crossLength = row.cross;
        p.pickboxLength = row.pick;
        p.color = Qt::black;
        const QImage img = CursorDrawPropertyManager::DrawCursorImage(p);
        // Getting here at all is the main point of each row. The width shows that the bitmap's
        // side comes from the cross length alone, however large the frame is.
        EXPECT_EQ(img.width(), row.cross);
        EXPECT_LE(CountSet(img), row.cross * row.cross);
    }

    // A side of 0 or less leaves no bitmap to draw on, so the image is null and the manager falls
    // back to Qt's built-in cross cursor.
    for (int side : {0, -10}) {
        CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY p;
        p.crossLength = side;
        EXPECT_TRUE(CursorDrawPropertyManager::DrawCursorImage(p).isNull());
        CursorDrawPropertyManager* m = CursorDrawPropertyManager::GetInstance();
        m->SetCursorDrawProperty(p);
        EXPECT_EQ(m->GetDrawCursor().shape(), Qt::CrossCursor);
    }
}
