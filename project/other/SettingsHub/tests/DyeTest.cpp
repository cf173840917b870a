// Dye settings and pseudo-colour palettes.
#include "TestEnv.h"

#include <DyeConfigManager.h>
#include <DyeParameterManager.h>
#include <ImageDye.h>

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

// Checks how a colouring record answers its getters, saves itself and reloads, and how the shared
// store of palettes and custom dyes behaves. A DyeConfigManager keeps one colour for pseudo-colour
// mode (0) and one for fluorescence mode (1), and the mode decides which colour the getters and
// SetDyeColor use. It writes to disk once it has a path. DyeParameterManager is reached through
// GetInstance and reads its file when it is created, so a case that seeds that file must do so
// before its first GetInstance call and needs to start without an existing instance.
TEST(DyeConfigManager, NewRecordDefaults)
{
    DyeConfigManager d;
    EXPECT_FALSE(d.IsApply());
    EXPECT_FALSE(d.IsDyeChecked());
    EXPECT_EQ(d.GetDyeMode(), 1);
    EXPECT_EQ(d.GetDyeColor(), QColor(255, 255, 255, 255));
    EXPECT_EQ(d.GetDyeTypeName(), "Brightfield");
    EXPECT_EQ(d.GetPseudoIndex(), 0);
}

TEST(DyeConfigManager, PseudoIndexOnlyWhileColouringIsOn)
{
    DyeConfigManager d;
    d.SetPseudoIndex(3);
    d.SetDyeMode(0);
    EXPECT_EQ(d.GetPseudoIndex(), 0);
    d.SetDyeChecked(true);
    // The index is set again after colouring is switched on, so this case does not settle whether
    // an index given while it is off is kept.
    d.SetPseudoIndex(3);
    EXPECT_EQ(d.GetPseudoIndex(), 3);
    EXPECT_TRUE(d.IsPseudoChecked());
    d.SetDyeMode(1);
    EXPECT_EQ(d.GetPseudoIndex(), 0); // mode 1 hides the stored index
    d.SetDyeMode(0);
    // No setter for the index ran since mode 1 returned 0, so the 3 was hidden by the mode and not
    // erased.
    EXPECT_EQ(d.GetPseudoIndex(), 3);
    d.SetDyeChecked(false);
    EXPECT_EQ(d.GetPseudoIndex(), 0);
}

TEST(DyeConfigManager, BuiltInDyesAndColourByMode)
{
    DyeConfigManager d;
    d.SetDyeIndex(4);
    EXPECT_EQ(d.GetDyeTypeName(), "POPO-3");
    EXPECT_EQ(d.GetDyeColor(), QColor(255, 255, 0));
    // Neither 0 nor 8 selects a built-in dye, so both calls must leave the name from index 4 in
    // place.
    d.SetDyeIndex(0);
    d.SetDyeIndex(8);
    EXPECT_EQ(d.GetDyeTypeName(), "POPO-3");
    d.SetDyeMode(0);
    d.SetDyeColor(QColor(1, 2, 3));
    EXPECT_EQ(d.GetDyeColor(), QColor(1, 2, 3)); // the pseudo colour
    d.SetDyeIndex(1);                           // sets the dye colour whatever the mode
    EXPECT_EQ(d.GetDyeColor(), QColor(1, 2, 3));
    // Index 1 was chosen while mode 0 was active, so its red went unseen until this switch back.
    d.SetDyeMode(1);
    EXPECT_EQ(d.GetDyeColor(), QColor(255, 0, 0));
}

TEST(DyeConfigManager, DyeNamesTakeTheirColourFromTheDyeTable)
{
    // The name table has to be filled before the lookups below. A QMap or QHash returns a default
    // value for a missing key, so without the ASSERT a missing dye would only show up as a wrong
    // colour.
    ImageDye::InitFluoDyeType();
    ASSERT_TRUE(ImageDye::dyeNameTypeMap.contains("DAPI"));
    const FLUO_DYE_TYPE dapi = ImageDye::dyeNameTypeMap.value("DAPI");
    DyeConfigManager d;
    d.SetDyeTypeName("DAPI");
    EXPECT_EQ(d.GetDyeColor(), QColor(dapi.red, dapi.green, dapi.blue, 255));
    // A name outside the table is still stored as the name, but it has no colour to bring along,
    // so the DAPI colour stays.
    d.SetDyeTypeName("Unknown dye");
    EXPECT_EQ(d.GetDyeTypeName(), "Unknown dye");
    EXPECT_EQ(d.GetDyeColor(), QColor(dapi.red, dapi.green, dapi.blue, 255));

    // In pseudo-colour mode a dye name sets the pseudo colour; the
    // fluorescence colour stays for the switch back.
    ASSERT_TRUE(ImageDye::dyeNameTypeMap.contains("Cy5"));
    const FLUO_DYE_TYPE cy5 = ImageDye::dyeNameTypeMap.value("Cy5");
    d.SetDyeMode(DyeConfigManager::PseudoMode);
    d.SetDyeTypeName("Cy5");
    EXPECT_EQ(d.GetDyeTypeName(), "Cy5");
    EXPECT_EQ(d.GetDyeColor(), QColor(cy5.red, cy5.green, cy5.blue, 255));
    d.SetDyeMode(DyeConfigManager::FluorescenceMode);
    EXPECT_EQ(d.GetDyeColor(), QColor(dapi.red, dapi.green, dapi.blue, 255));
}

TEST(DyeConfigManager, SettersWriteTheOwnersFileAndLoadRoundTrips)
{
    const QString file = TestEnv::ScratchFolder() + "/camera.ini";
    {
        DyeConfigManager d;
        d.SetDyeChecked(true); // no path yet: nothing written
        EXPECT_FALSE(QFile::exists(file));
        d.SetConfigPath(file);
        d.SetDyeMode(0);
        d.SetPseudoIndex(2);
        // Mode 0 is active, so this colour is stored under pseudoColor and not under dyeColor.
        d.SetDyeColor(QColor(10, 20, 30));
        d.SetCustomDyeTypeName("mine");
    }
    QSettings s(file, QSettings::IniFormat);
    // The flag was set before there was a path, so finding it here shows that a later write saves
    // the earlier state too and not just the value that changed.
    EXPECT_TRUE(s.value("DyeConfigManager/dyeCheckedFlag").toBool());
    EXPECT_EQ(s.value("DyeConfigManager/dyeMode").toInt(), 0);
    EXPECT_EQ(s.value("DyeConfigManager/pseudoIndex").toInt(), 2);
    EXPECT_EQ(s.value("DyeConfigManager/pseudoColor").value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(s.value("DyeConfigManager/customDyeTypeName").toString(), "mine");

    // A second object starts from the defaults, so the values checked below can only have come
    // from the file.
    DyeConfigManager loaded;
    loaded.LoadConfig(file);
    EXPECT_TRUE(loaded.IsPseudoChecked());
    EXPECT_EQ(loaded.GetPseudoIndex(), 2);
    EXPECT_EQ(loaded.GetDyeColor(), QColor(10, 20, 30));
    EXPECT_EQ(loaded.GetCustomDyeTypeName(), "mine");
}

TEST(DyeConfigManager, StoredValuesThatNoLongerFit)
{
    const QString file = TestEnv::ScratchFolder() + "/camera.ini";
    // The first index past the palettes, one far past them and one before them.
    for (int stored : {int(DyeConfigManager::PseudoColorCount), 9, -1}) {
        {
            // The inner block matters: QSettings writes its pending values when it is destroyed,
            // so the file is complete before LoadConfig reads it.
            QSettings s(file, QSettings::IniFormat);
            s.setValue("DyeConfigManager/dyeCheckedFlag", true);
            s.setValue("DyeConfigManager/dyeMode", 0);
            s.setValue("DyeConfigManager/pseudoIndex", stored);
            s.setValue("DyeConfigManager/pseudoColor", "not a colour");
        }
        DyeConfigManager d;
        d.LoadConfig(file);
        // The flag and mode load normally, so the index of 0 below comes from rejecting the stored
        // number and not from colouring being off.
        EXPECT_TRUE(d.IsPseudoChecked());
        EXPECT_EQ(d.GetPseudoIndex(), 0) << "stored " << stored;
        // Text that names no colour loads as an invalid QColor, so whoever draws with the colour
        // must be ready for one.
        EXPECT_FALSE(d.GetDyeColor().isValid());
    }
}

TEST(DyeConfigManager, AStoredColourOfASpecQColorDoesNotHaveReadsAsInvalid)
{
    const QString file = TestEnv::ScratchFolder() + "/foreign-model.ini";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The entry is written as raw text because a QColor cannot hold such a spec, so QSettings
        // could not be made to save one. The doubled backslashes put single ones in the file,
        // where QSettings reads them as escapes.
        f.write("[DyeConfigManager]\ndyeCheckedFlag=true\ndyeMode=1\n"
                "dyeColor=@Variant(\\0\\0\\0\\x43\\x9\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)\n");
    }
    DyeConfigManager d;
    d.LoadConfig(file);
    // One unreadable colour does not spoil the rest of the group: the flag beside it still loads.
    EXPECT_TRUE(d.IsDyeChecked());
    EXPECT_FALSE(d.GetDyeColor().isValid());
}

// The live-view thread reads the colouring with every frame (and builds its
// dye tables from the colour) while the panes change it and a preset load
// replaces it: the colour it reads is always one that was set.
TEST(DyeConfigManager, LiveThreadReadsTheColouringWhileThePanesAndALoadChangeIt)
{
    const QString file = TestEnv::ScratchFolder() + "/dye.ini";
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("DyeConfigManager/dyeCheckedFlag", true);
        s.setValue("DyeConfigManager/dyeMode", 1);
        s.setValue("DyeConfigManager/dyeColor", QColor(255, 0, 0));
        s.setValue("DyeConfigManager/dyeTypeName", "7-ADD(7-amino-actinomycin D)");
    }
    // Every colour the fluorescence side can show has to be listed: white is the default of a new
    // record, red is in the file, and the colour of built-in dye 2 must be here too.
    const QList<QColor> colours{QColor(255, 255, 255), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    // The palette colour (read when the mode changes between the two calls)
    // starts unset.
    const QList<QColor> accepted = colours + QList<QColor>{QColor()};
    DyeConfigManager d;
    std::atomic<bool> stop{false};
    // The live thread only counts what it sees, and the main thread judges the totals after the
    // join. The counters are atomic because frames is also read while the thread runs.
    std::atomic<int> frames{0}, strange{0}, pseudoFrames{0};
    // The lambda holds references to locals, so the thread must be joined before they go. An
    // ASSERT between here and the join could return early and destroy a joinable thread, which
    // ends the program.
    std::thread live([&] {
        while (!stop.load()) {
            // The flag and the colour are read by two calls, and a setter may run between them.
            // That is why the test accepts any colour ever set and not the one that belongs to the
            // current pass.
            if (d.IsDyeChecked() && !accepted.contains(d.GetDyeColor()))
                ++strange;
            pseudoFrames += d.IsPseudoChecked() ? 1 : 0;
            if (d.GetPseudoIndex() < 0 || d.GetPseudoIndex() >= DyeConfigManager::PseudoColorCount)
                ++strange;
            if (d.GetDyeTypeName().isEmpty())
                ++strange;
            ++frames;
        }
    });
    // Runs at least 100 passes, and goes on until the live thread has finished a frame, so a slow
    // thread start cannot leave the test without any overlap.
    for (int i = 0; i < 100 || frames.load() == 0; ++i) {
        // The different periods mix the states. Pass 4, for example, has colouring on, pseudo
        // mode, index 4 and white, while pass 10 has colouring on, fluorescence mode, index 0,
        // blue and then a load of the file.
        d.SetDyeChecked(i % 3 != 0);
        d.SetDyeMode(i % 4 == 0 ? DyeConfigManager::PseudoMode : DyeConfigManager::FluorescenceMode);
        d.SetPseudoIndex(i % DyeConfigManager::PseudoColorCount);
        d.SetDyeIndex(2);
        d.SetDyeColor(colours[i % colours.size()]);
        d.SetCustomDyeTypeName(QString("custom %1").arg(i));
        if (i % 10 == 0)
            d.LoadConfig(file);
    }
    stop = true;
    live.join();
    EXPECT_EQ(0, strange.load());
    // Each frame adds at most one to pseudoFrames before it adds one to frames, so after the join
    // the first cannot exceed the second.
    EXPECT_LE(pseudoFrames.load(), frames.load());
}

namespace {

// Keeps a channel in the range QColor accepts: for i = 100, 2 * (i - 127) is -54 and becomes 0,
// and for i = 200, 2 * i is 400 and becomes 255.
int C(int x) { return std::clamp(x, 0, 255); }

// Expects i from 0 to 255 and builds five ramps of 51 steps that meet at their ends. At i = 153
// the third ramp gives 5 * 51 = 255 red and 153 - 3 * 51 = 0 green, and the fourth starts from
// that same red at 154 with green 5.
QColor ColourScale(int i)
{
    if (i <= 51) return QColor(0, 0, 5 * i);
    if (i <= 102) return QColor(0, 3 * (i - 51), 255 - 5 * (i - 51));
    if (i <= 153) return QColor(5 * (i - 102), 153 - 3 * (i - 102), 0);
    if (i <= 204) return QColor(255, 5 * (i - 153), 0);
    return QColor(255, 255, 5 * (i - 204));
}

} // namespace

TEST(DyeParameterManager, PalettesFollowTheirFormulas)
{
    DyeParameterManager* p = DyeParameterManager::GetInstance();
    ASSERT_EQ(p->GetPseudoColorCount(), 5);
    const QVector<QColor> grey = p->GetPseudoColor(0);
    const QVector<QColor> red = p->GetPseudoColor(1);
    const QVector<QColor> green = p->GetPseudoColor(2);
    const QVector<QColor> blue = p->GetPseudoColor(3);
    const QVector<QColor> scale = p->GetPseudoColor(4);
    // The sizes are asserted first because the loop below indexes all five palettes up to 255.
    for (const QVector<QColor>* v : {&grey, &red, &green, &blue, &scale})
        ASSERT_EQ(v->size(), 256);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(grey[i], QColor(i, i, i)) << i;
        // The main channel rises first and the other two follow from 128 on: i = 100 gives (200,
        // 0, 0) and i = 200 gives (255, 146, 146).
        EXPECT_EQ(red[i], QColor(C(2 * i), C(2 * (i - 127)), C(2 * (i - 127)))) << i;
        EXPECT_EQ(green[i], QColor(C(2 * (i - 127)), C(2 * i), C(2 * (i - 127)))) << i;
        // Here green starts earlier than red, so the three channels are staggered: i = 100 gives
        // (0, 74, 200).
        EXPECT_EQ(blue[i], QColor(C(2 * (i - 127)), C(2 * (i - 63)), C(2 * i))) << i;
        EXPECT_EQ(scale[i], ColourScale(i)) << i;
    }
    // These fixed values pin the joints and the end of the scale independently of the formulas in
    // ColourScale.
    EXPECT_EQ(scale[51], QColor(0, 0, 255));
    EXPECT_EQ(scale[102], QColor(0, 153, 0));
    EXPECT_EQ(scale[255], QColor(255, 255, 255));
    // An index past either end falls back to the grey palette, so a caller gets 256 usable entries
    // and not an empty vector.
    EXPECT_EQ(p->GetPseudoColor(5), grey);
    EXPECT_EQ(p->GetPseudoColor(-1), grey);
}

TEST(DyeParameterManager, CustomDyesAreSavedInNameOrderAndStaleEntriesIgnored)
{
    DyeParameterManager* p = DyeParameterManager::GetInstance();
    p->AddCustomDye("c-dye", QColor(3, 3, 3));
    p->AddCustomDye("a-dye", QColor(1, 1, 1));
    p->AddCustomDye("b-dye", QColor(2, 2, 2));
    p->AddCustomDye("a-dye", QColor(9, 9, 9)); // replaces the colour
    EXPECT_EQ(p->GetCustomColor("a-dye"), QColor(9, 9, 9));
    EXPECT_FALSE(p->GetCustomColor("zzz").isValid());
    p->DeleteCustomDye("b-dye");
    p->DeleteCustomDye("absent");
    EXPECT_FALSE(p->IsCustomDyeExist("b-dye"));
    QSettings s(TestEnv::ConfigFile("DyeParameterManager"), QSettings::IniFormat);
    // The three names filled slots 1 to 3 in name order. Deleting b-dye moved c-dye up to slot 2
    // and set the number to 2, but slot 3 was not cleared.
    EXPECT_EQ(s.value("number").toInt(), 2);
    EXPECT_EQ(s.value("customDye1/name").toString(), "a-dye");
    EXPECT_EQ(s.value("customDye2/name").toString(), "c-dye");
    EXPECT_EQ(s.value("customDye2/color").value<QColor>(), QColor(3, 3, 3));
    EXPECT_EQ(s.value("customDye3/name").toString(), "c-dye"); // stale, beyond "number"
}

TEST(DyeParameterManager, StoredCustomDyesAreLoadedUpToTheirNumber)
{
    {
        QSettings s(TestEnv::ConfigFile("DyeParameterManager"), QSettings::IniFormat);
        s.setValue("number", 2);
        s.setValue("customDye1/name", "Mine");
        s.setValue("customDye1/color", QColor(4, 5, 6));
        s.setValue("customDye2/name", "Yours");
        s.setValue("customDye2/color", QColor(7, 8, 9));
        // This entry lies beyond the number 2 and must not appear in the map, just like the
        // leftover slot that a deletion leaves behind.
        s.setValue("customDye3/name", "Stale");
    }
    DyeParameterManager* p = DyeParameterManager::GetInstance();
    EXPECT_EQ(p->GetCustomDyeMap()->keys(), (QStringList{"Mine", "Yours"}));
    EXPECT_EQ(p->GetCustomColor("Yours"), QColor(7, 8, 9));
}

TEST(DyeParameterManager, ADamagedDyeCountLoadsNoDyes)
{
    // One count beyond any real list; the store reads its file once, at
    // its creation.
    {
        QSettings s(TestEnv::ConfigFile("DyeParameterManager"), QSettings::IniFormat);
        s.setValue("number", "10001");
        // Slot 1 is readable, yet it must not load: a count out of range discards the whole list
        // and does not fall back to the entries that exist.
        s.setValue("customDye1/name", "Mine");
    }
    EXPECT_TRUE(DyeParameterManager::GetInstance()->GetCustomDyeMap()->isEmpty());
}
