// The camera update thread points the setting managers at the new camera's
// file and loads them (camera switch, hot plug) while the panes read them on
// the GUI thread.
#include "PresetFixture.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "CoverConfigManager.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "HistogramCalculateManager.h"
#include "ImageCalculateManager.h"
#include "ImageStitchManager.h"
#include "JpegImageSizeManager.h"
#include "ROIManager.h"
#include "ResolutionManager.h"
#include "TemperatureManager.h"
#include "TriggerManager.h"

#include <QRect>
#include <QSettings>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <functional>

namespace {

// Checks that setting managers can be loaded from a file on one thread while another thread reads
// them. A table gives each manager a loader, two sets of stored keys and a reader that puts the
// getters' results in a list. The test writes both sets to INI files and loads each once on its
// own thread to learn what the getters then return. After that a second thread switches between
// the two files while the test thread keeps reading, and every value seen must match one of the
// two reference lists at its position.
class ManagersLoadedOnAnotherThread : public PresetTest
{
};

// One manager: how the camera update thread points it at a file and loads
// it, the keys of its group in two stored versions, and what its getters
// show.
struct LoadedManager
{
    // Used for the trace text and the INI file names, so it must be unique in the table; it need
    // not equal the section name.
    const char* name;
    std::function<void(const QString&)> load;
    // The INI section the manager reads. It can differ from the name above: ExposureTimeROI reads
    // "CalculateROIManager4".
    const char* group;
    // Must lead to getter results that differ from those of the second version, or the test stops
    // at its ASSERT_NE.
    QVariantMap first;
    QVariantMap second;
    // Returns the results in a fixed order and number, because the test compares them position by
    // position. It runs on the test thread during the loads.
    std::function<QVariantList()> read;
};

// Takes a callable rather than a manager, so one template serves singletons of unrelated types and
// the instance is looked up at each load, not while the table is built.
template <typename Get> std::function<void(const QString&)> PointAndLoad(Get get)
{
    // The getter is captured by value because the returned function outlives this call. The path
    // is set before the load, the order in which the camera update thread does it.
    return [get](const QString& path) {
        get()->SetConfigPath(path);
        get()->LoadConfig(path);
    };
}

const std::vector<LoadedManager>& Managers()
{
    // Built once, on the first call. The test runs through it by reference, and its lambdas hold
    // no state of a test, so the table can outlive the fixture.
    static const std::vector<LoadedManager> managers{
        // The capture settings, read by the panes and the ring preparation
        // of the next capture on the GUI thread.
        {"FileSaveManager",
         PointAndLoad([] { return FileSaveManager::GetInstance(); }),
         "FileSaveManager",
         {{"ramSaveFlag", false},
          {"totalFrame", 40},
          {"framesPerStack", 4},
          {"autoStopFlag", false},
          {"videoFormat", 2},
          {"writeBufferFrames", 300}},
         {{"ramSaveFlag", true},
          {"totalFrame", 7},
          {"framesPerStack", 1},
          {"autoStopFlag", true},
          {"videoFormat", 1},
          {"writeBufferFrames", 0}},
         [] {
             // Six separate calls: a load may fall between two of them, so one list can mix both
             // versions. That is allowed, since each position is judged alone.
             const FileSaveManager* f = FileSaveManager::GetInstance();
             return QVariantList{f->IsRamSave(), f->GetTotalFrame(), f->GetFramesPerStack(), f->IsAutoStop(),
                                 f->GetVideoFormat(), f->GetWriteBufferFrames()};
         }},
        {"BinningManager",
         PointAndLoad([] { return BinningManager::GetInstance(); }),
         "BinningManager",
         {{"sumBinning", 2},
          {"anybinSquare", true},
          {"anybinVertical", 4},
          {"anybinHorizontal", 4},
          {"binModeIndex", 1}},
         {{"sumBinning", 1},
          {"anybinSquare", false},
          {"anybinVertical", 2},
          {"anybinHorizontal", 3},
          {"binModeIndex", 0}},
         [] {
             BinningManager* b = BinningManager::GetInstance();
             return QVariantList{b->GetSumBinning(), b->GetAnyBinSquare(), b->GetAnyBinVertical(),
                                 b->GetAnyBinHorizontal(), b->GetBinModeIndex()};
         }},
        // A load starts from the defaults (free run): a reader must never
        // see them between the two stored trigger modes.
        {"TriggerManager",
         PointAndLoad([] { return TriggerManager::GetInstance(); }),
         "TriggerManager",
         {{"trigger.nTgrMode", 1},
          {"trigger.nExpMode", 1},
          {"trigger.nEdgeMode", 0},
          {"trigger.nDelayTm", 250},
          {"trigger.nFrames", 7},
          {"levelSelect", 1}},
         {{"trigger.nTgrMode", 4},
          {"trigger.nExpMode", 0},
          {"trigger.nEdgeMode", 0},
          {"trigger.nDelayTm", 40},
          {"trigger.nFrames", 3},
          {"levelSelect", 2}},
         [] {
             // Both stored trigger modes, 1 and 4, differ from free run, so a default showing
             // through in the middle of a load counts as a stray value.
             TriggerManager* t = TriggerManager::GetInstance();
             return QVariantList{t->GetTriggerMode(), t->GetExposureMode(), t->GetEdgeMode(),
                                 t->GetDelayTime(),   t->GetFrames(),       t->GetLevelSelect()};
         }},
        {"ExposureTimeROI",
         PointAndLoad([] { return CalculateROIManager::GetExposureTimeROI(); }),
         "CalculateROIManager4",
         {{"roi.bEnable", 1},
          {"roi.nHOffset", 8},
          {"roi.nVOffset", 16},
          {"roi.nWidth", 64},
          {"roi.nHeight", 32}},
         {{"roi.bEnable", 0},
          {"roi.nHOffset", 40},
          {"roi.nVOffset", 4},
          {"roi.nWidth", 96},
          {"roi.nHeight", 80}},
         [] {
             // The region is a single list element, so its four numbers must all come from the
             // same version.
             CalculateROIManager* r = CalculateROIManager::GetExposureTimeROI();
             return QVariantList{r->IsROIChecked(), r->GetROI()};
         }},
        {"JpegImageSizeManager",
         PointAndLoad([] { return JpegImageSizeManager::GetInstance(); }),
         "JpegImageSizeManager",
         {{"resizeFlag", true},
          {"keepAspectRatioFlag", true},
          {"percentageFlag", true},
          {"widthPercentage", 50},
          {"heightPercentage", 50},
          {"widthPixels", 640},
          {"heightPixels", 480}},
         {{"resizeFlag", false},
          {"keepAspectRatioFlag", false},
          {"percentageFlag", false},
          {"widthPercentage", 120},
          {"heightPercentage", 80},
          {"widthPixels", 320},
          {"heightPixels", 200}},
         [] {
             // The size calls take an image size of 1000 here and in the reference reads alike.
             // Their results depend on the stored settings as well as on that argument, so they
             // are compared as computed values, not as stored keys.
             JpegImageSizeManager* j = JpegImageSizeManager::GetInstance();
             return QVariantList{j->IsResize(), j->IsKeepAspectRatio(), j->GetWidth(1000), j->GetHeight(1000),
                                 j->GetResizeWidth(1000)};
         }},
        {"ImageStitchManager",
         PointAndLoad([] { return ImageStitchManager::GetInstance(); }),
         "ImageStitchManager",
         {{"speed", 2}, {"red", 10}, {"green", 20}, {"blue", 30}, {"pyramidLayer", 5}},
         {{"speed", 0}, {"red", 200}, {"green", 100}, {"blue", 50}, {"pyramidLayer", 2}},
         [] {
             ImageStitchManager* s = ImageStitchManager::GetInstance();
             // One call fills all three components, but they enter the list as three elements and
             // are therefore judged one by one.
             int r = 0, g = 0, b = 0;
             s->GetBackgroundColor(r, g, b);
             return QVariantList{s->GetSpeed(), r, g, b, s->GetEDFPyramidLayer()};
         }},
        {"TemperatureManager",
         PointAndLoad([] { return TemperatureManager::GetInstance(); }),
         "TemperatureManager",
         {{"coolingTemperature", -20}},
         {{"coolingTemperature", 5}},
         [] { return QVariantList{TemperatureManager::GetInstance()->GetTargrtTemperature()}; }},
        {"DeviceProfile",
         PointAndLoad([] { return DeviceProfile::GetInstance(); }),
         "DeviceProfile",
         {{"histogramAxisShowBit", 12}},
         {{"histogramAxisShowBit", 16}},
         [] { return QVariantList{DeviceProfile::GetInstance()->GetAxisShowBit()}; }},
        {"CoverConfigManager",
         PointAndLoad([] { return CoverConfigManager::GetInstance(); }),
         "CoverConfigManager",
         {{"coverRect", QRect(1, 2, 30, 40)}, {"opacity", 0.25}},
         {{"coverRect", QRect(5, 6, 70, 80)}, {"opacity", 0.5}},
         [] {
             CoverConfigManager* c = CoverConfigManager::GetInstance();
             return QVariantList{c->GetCoverRect(), c->GetOpacity()};
         }},
        {"ImageCalculateManager",
         PointAndLoad([] { return ImageCalculateManager::GetInstance(); }),
         "ImageCalculateManager",
         {{"backgroundPath", "/data/dark field of the first camera.tif"},
          {"referencePath", "/data/flat one.tif"}},
         {{"backgroundPath", "/other/background.tif"},
          {"referencePath", "/other/reference of camera two.tif"}},
         [] {
             // The paths of the two versions differ in length and text, so a mixture of both
             // matches neither reference.
             ImageCalculateManager* m = ImageCalculateManager::GetInstance();
             return QVariantList{m->GetBackgroundPath(), m->GetReferencePath()};
         }},
        {"HistogramCalculateManager",
         PointAndLoad([] { return HistogramCalculateManager::GetInstance(); }),
         "HistogramCalculateManager",
         {{"histogramDrawBitShift", 2}, {"logarithmHistogramFlag", true}},
         {{"histogramDrawBitShift", 4}, {"logarithmHistogramFlag", false}},
         [] {
             HistogramCalculateManager* h = HistogramCalculateManager::GetInstance();
             return QVariantList{h->GetDrawShift(), h->IsLogarithmHistogram()};
         }},
        {"ResolutionManager",
         PointAndLoad([] { return ResolutionManager::GetInstance(); }),
         "ResolutionManager",
         {{"currentInterpolateResolutionIndex", 7}},
         {{"currentInterpolateResolutionIndex", -1}},
         [] {
             // The stored index is observed through these three results. They need not all differ
             // between index 7 and -1: a difference in one position is enough for the test to go
             // on.
             ResolutionManager* r = ResolutionManager::GetInstance();
             return QVariantList{r->GetResolution(), r->GetMaxFrameSize(), r->GetResolutionList()};
         }},
        // Multiple regions in both versions: the region reported is then the
        // stored one, not the camera's.
        {"ROIManager",
         PointAndLoad([] { return ROIManager::GetInstance(); }),
         "ROIManager",
         {{"manualOpIndex", 1},
          {"roiMode", true},
          {"presetSizeIndex", 2},
          {"roiAttr.bEnable", 1},
          {"roiAttr.nHOffset", 64},
          {"roiAttr.nVOffset", 32},
          {"roiAttr.nWidth", 256},
          {"roiAttr.nHeight", 128}},
         {{"manualOpIndex", 1},
          {"roiMode", false},
          {"presetSizeIndex", 0},
          {"roiAttr.bEnable", 0},
          {"roiAttr.nHOffset", 8},
          {"roiAttr.nVOffset", 4},
          {"roiAttr.nWidth", 96},
          {"roiAttr.nHeight", 80}},
         [] {
             ROIManager* r = ROIManager::GetInstance();
             // The record is fetched in one call and then unpacked. Calling the getter once per
             // field would let a load slip in between and mix two regions without any fault in the
             // manager.
             const HLCAM_ROI_ATTR a = r->GetROIAttr();
             // Offsets and size are packed into one QRect so that they are judged as a unit: 256
             // wide from the first version with 80 high from the second would match neither
             // region, though each number alone is a stored one.
             return QVariantList{r->GetROIMode(), r->GetPresetSizeIndex(), a.bEnable,
                                 QRect(a.nHOffset, a.nVOffset, a.nWidth, a.nHeight)};
         }},
    };
    return managers;
}

// Every value read while another thread loads the manager again and again
// is that value of one of the two stored versions: never a default the load
// starts from, never half of a record (a region, a size), never a string
// being replaced.
TEST_F(ManagersLoadedOnAnotherThread, ReadsWhileTheCameraUpdateThreadLoadsSeeOnlyStoredValues)
{
    ResolutionManager::GetInstance()->Init();
    for (const LoadedManager& manager : Managers()) {
        // Adds the manager's name to any failure below, as all managers share the same assertions.
        SCOPED_TRACE(manager.name);
        QStringList paths;
        for (const QVariantMap* version : {&manager.first, &manager.second}) {
            // The size of the list is 0 for the first version and 1 for the second, giving for
            // example "BinningManager-0.ini" and "BinningManager-1.ini".
            paths << sdk.dir.filePath(QString("%1-%2.ini").arg(manager.name).arg(paths.size()));
            // Lives for one pass of the loop; its destructor writes the file, so both files are
            // complete before the first load.
            QSettings settings(paths.last(), QSettings::IniFormat);
            settings.beginGroup(manager.group);
            for (auto it = version->cbegin(); it != version->cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        manager.load(paths[0]);
        // The references come from the getters, not from the maps, because a getter may return
        // something computed from the stored keys. No other thread of the test is running yet.
        const QVariantList first = manager.read();
        manager.load(paths[1]);
        const QVariantList second = manager.read();
        // With equal references, a reader stuck on one version could not be told from a correct
        // one.
        ASSERT_NE(first, second);

        // Atomic because the loader writes it while the test thread polls it.
        std::atomic<bool> done{false};
        // Captures by reference, so the paths, the flag and the table entry have to stay alive
        // until the thread has ended.
        QThread* loader = QThread::create([&] {
            // The manager holds the second version at the start, so pass 0 already changes it. The
            // count is even: pass 59 loads paths[1] and leaves the second version in place for the
            // last check.
            for (int i = 0; i < 60; ++i)
                manager.load(paths[i % 2]);
            done = true;
        });
        loader->start();
        int reads = 0;
        int strays = 0;
        // The second condition forces at least one read even if the loader finishes before the
        // loop begins; otherwise zero strays could come from zero reads.
        while (!done.load() || reads == 0) {
            const QVariantList seen = manager.read();
            // A value is fine if it equals either reference at the same position. For the
            // FileSaveManager a total of 40 next to a stack size of 1 passes, while a total that
            // is neither 40 nor 7 counts as a stray.
            for (int i = 0; i < seen.size(); ++i)
                strays += (seen[i] == first.value(i) || seen[i] == second.value(i)) ? 0 : 1;
            ++reads;
        }
        // The thread has to be finished before the delete below, since destroying a running
        // QThread aborts the program.
        ASSERT_TRUE(loader->wait(60000));
        delete loader;
        // Strays are summed up in the loop and reported once, together with the number of reads,
        // instead of one failure per read.
        EXPECT_EQ(0, strays) << "of " << reads << " reads";
        // After the loader has ended, the whole list must equal the second version, with no mixing
        // of positions allowed any more.
        EXPECT_EQ(second, manager.read());
    }
}

} // namespace
