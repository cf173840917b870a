// The pane factory table: every factory of the library, one row each, with
// the pane class, type and title its pane must report, without a camera and
// with one open; and the two small widgets of the pane forms.
//
// A row whose pane class is not built yet is a PENDING row (no factory to
// call) and is skipped with its reason; it becomes an ON row when the
// factory lands.
#include "CustomSlider.h"
#include "DockShell.h"
#include "HVQLineEdit.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "ResolutionManager.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <ostream>

namespace {

// Checks the pane factories from one table, in which a row pairs a factory with the class, type
// and title its pane must report. The parameterized test runs the same contract on a row twice,
// first with no camera and then with a simulated one open. The contract covers parenting,
// registration in the shared pane list, visibility lookup and deletion, and it must leave no pane
// of the type behind, as the next run starts by checking that. A separate test checks the table
// itself, and the last one tries the two small widgets alone.
struct FactoryRow
{
    const char* factoryName;
    QWidget* (*factory)(QWidget*); // null: the pane class is not built yet
    const char* className;         // as the meta-object reports it
    DockShell::PANE_TYPE type;
    const char* title;
    const char* pending; // why the row is skipped
};

// GoogleTest finds this function by the argument type and uses it in its messages. Without it a
// row would be printed as raw bytes.
void PrintTo(const FactoryRow& row, std::ostream* out) { *out << row.factoryName; }

// GetXxx builds a pane of class Xxx, unless the row names another class.
#define ON(name, type, title) FactoryRow{#name, &PanelDeck::name, #name + 3, DockShell::type, title, nullptr}
// For a factory whose name does not contain its class. ON takes the class from the text after
// "Get", so GetExposureUI gives "ExposureUI", while GetNodeBrowser has to name "GenICamExUI"
// itself.
#define ON_CLASS(name, cls, type, title) FactoryRow{#name, &PanelDeck::name, cls, DockShell::type, title, nullptr}
#define PENDING(name, type, title, why) FactoryRow{#name, nullptr, #name + 3, DockShell::type, title, why}

// A new row also needs the two counts of 59 in the table test raised. Titles may repeat, as
// "Basic" and "Property" do, but pane types may not.
const FactoryRow kFactoryRows[] = {
    ON(GetAcquireUI, PANE_ACQUIRE, "Acquisition"),
    ON(GetAdvancedProcessUI, PANE_ADVANCED_PROCESS, "Advanced Process"),
    ON(GetAutoCountPropertyUI, PANE_AUTO_COUNT_PROPERTY, "Property"),
    ON(GetAutoCountStatisticsUI, PANE_AUTO_COUNT_STATISTICS, "Automatic Counting Statistics"),
    ON(GetAutoCountTableUI, PANE_AUTO_COUNT_TABLE, "Automatic Counting Table"),
    ON(GetAutoCountUI, PANE_AUTO_COUNT, "Console"),
    ON(GetAuxiliarySettingUI, PANE_AUXILIARY_SETTING, "Auxiliary Setting"),
    ON(GetBinningUI, PANE_BINNING, "Binning"),
    ON(GetCalibrationTableUI, PANE_CALIBRATION_TABLE, "Calibration Table"),
    ON(GetCalibrationUI, PANE_CALIBRATION, "Calibration"),
    ON(GetCameraAdjustUI, PANE_CAMERA_ADJUST, "Basic"),
    ON(GetCameraStainPicker, PANE_CAMERA_PSEUDO_COLOR, "Pseudo Color"),
    ON(GetCameraLevelsChart, PANE_CAMERA_HISTOGRAM, "Histogram(Live)"),
    ON(GetCameraLogUI, PANE_CAMERA_LOG, "Camera Log"),
    ON(GetClassCountTableUI, PANE_CLASS_COUNT_TABLE, "Class Counting"),
    ON(GetClassCountUI, PANE_MANUAL_CLASS_COUNT, "Manual Class Counting"),
    ON(GetCursorUI, PANE_CURSOR, "Cursor"),
    ON(GetDisplayModeUI, PANE_DISPLAY_MODE, "Display Mode"),
    ON(GetDrawPropertyUI, PANE_DRAW_PROPERTY, "Measure Tool"),
    ON(GetExposureUI, PANE_EXPOSURE, "Exposure Control"),
    ON(GetFVBUI, PANE_FVB, "Full Vertical Binning"),
    ON_CLASS(GetNodeBrowser, "GenICamExUI", PANE_GENICAM, "Genicam Control"),
    ON(GetGraphicsDataUI, PANE_MEASURE_DATA, "Measure Data"),
    ON(GetGridUI, PANE_GRID, "Grid"),
    ON(GetImageAdjustUI, PANE_IMAGE_ADJUST, "Basic"),
    ON(GetImageBinarizationUI, PANE_IMAGE_BINARIZATION, "Binaryzation"),
    ON(GetImageColorUI, PANE_IMAGE_COLOR, "Filter/Extract/Inverse Color"),
    ON(GetImageDeconvolutionUI, PANE_IMAGE_DECONVOLUTION, "Deconvolution"),
    ON(GetImageStainPicker, PANE_IMAGE_PSEUDO_COLOR, "Pseudo Color"),
    ON(GetImageFluorescenceUI, PANE_IMAGE_FLUORESCENCE, "Color Composite"),
    ON(GetImageLevelsChart, PANE_IMAGE_HISTOGRAM, "Histogram"),
    ON(GetImageSmoothUI, PANE_IMAGE_SMOOTH, "Smooth"),
    ON(GetImageSubtractBackgroundUI, PANE_IMAGE_SUBTRACT_BACKGROUND, "Subtract Background"),
    ON(GetLayerUI, PANE_MEASURE_LAYER, "Measure Layer"),
    ON(GetLineProfileUI, PANE_LINE_PROFILE, "Line Profile"),
    ON(GetMeasureSettingsSaveUI, PANE_MEASURE_SETTINGS_SAVE, "Tool Properties Group"),
    ON(GetMeasureToolUI, PANE_MEASURE_TOOL, "Measure Tool"),
    ON(GetMetricsFlowUI, PANE_METRICS_FLOW, "Metrics Flow"),
    ON(GetMultiTrackUI, PANE_MULTI_TRACK, "Multi-track"),
    ON(GetParameterSaveUI, PANE_PARAMETER_SAVE, "User Parameters Group"),
    ON(GetPhotonCountingUI, PANE_PHOTON_COUNTING, "Photon Counting"),
    ON(GetPostProcessUI, PANE_POST_PROCESS, "Post Processing"),
    ON(GetPreProcessUI, PANE_PRE_PROCESS, "Pre-Processing"),
    ON(GetROIAnalysisUI, PANE_ROI_ANALYSIS, "ROI Analysis"),
    ON(GetROIUI, PANE_ROI, "ROI"),
    ON(GetReportUI, PANE_REPORT, "Report"),
    ON(GetRollingScanUI, PANE_ROLLING_SCAN, "Rollingshutter Control"),
    ON(GetRulerUI, PANE_RULER, "Ruler"),
    ON(GetScaleUI, PANE_SCALE, "Scale"),
    ON(GetSpectrumFocusUI, PANE_SPECTRUM_FOCUS, "Spectral Focusing"),
    ON(GetSpectrumPropertyUI, PANE_SPECTRUM_PROPERTY, "Property"),
    ON(GetSpectrumSaveUI, PANE_SPECTRUM_SAVE, "Save"),
    ON(GetSpectrumStitchUI, PANE_SPECTRUM_STITCH, "Step and Glue"),
    ON(GetTemperatureMonitoringUI, PANE_TEMPERATURE_MONITORING, "Temperature"),
    ON(GetTemperatureUI, PANE_TEMPERATURE, "Temperature Control"),
    ON(GetTemplateReportUI, PANE_REPORT_TEMPLATE, "Template"),
    ON(GetTriggerOutUI, PANE_TRIGGER_OUT, "Trigger Out"),
    ON(GetTriggerUI, PANE_TRIGGER_IN, "Trigger In"),
    ON(GetWhiteBalanceUI, PANE_WHITE_BALANCE, "White Balance"),
};

#undef ON
#undef ON_CLASS
#undef PENDING

using Camera = Probe<Orvek880DeviceCore>;

class PaneFactoryTable : public ::testing::TestWithParam<FactoryRow>
{
protected:
    void TearDown() override
    {
        // The current camera is cleared before the object is destroyed, and the SDK that opened it
        // goes last. If no camera was opened, the resets do nothing.
        Camera::MakeCurrent(nullptr);
        camera.reset();
        sdk.reset();
    }

    void OpenCamera()
    {
        sdk = std::make_unique<SimSdkOf<Camera>>("orvek880:256x256");
        camera = sdk->Open(0);
        ASSERT_TRUE(camera);
        // The camera is made current before the resolution manager is initialized, so that the
        // manager starts with this camera in place.
        Camera::MakeCurrent(camera.get());
        ResolutionManager::GetInstance()->Init();
    }

    static int PanesOfType(int type)
    {
        int count = 0;
        // The comparison adds 1 or 0, so the sum is the number of registered panes of the type.
        for (DockShell* pane : DockShell::PaneList())
            count += pane->GetPanelDeckType() == type;
        return count;
    }

    // Builds two panes under one parent and one without; checks what every
    // caller of a factory relies on.
    static void ExpectFactoryContract(const FactoryRow& row)
    {
        // A leftover pane of this type would be registered first, and IsPaneVisible would then
        // answer for it instead of for the panes built here.
        ASSERT_EQ(0, PanesOfType(row.type)) << "no pane of the type before the calls";
        // Declared outside the block so that the addresses are still at hand after the parent has
        // deleted the panes. From then on they are only compared and not dereferenced.
        QList<DockShell*> built;
        {
            QWidget parent;
            QWidget* first = row.factory(&parent);
            QWidget* second = row.factory(&parent);
            ASSERT_TRUE(first && second);
            EXPECT_NE(first, second) << "nothing is cached";
            for (QWidget* widget : {first, second}) {
                EXPECT_EQ(&parent, widget->parentWidget());
                EXPECT_STREQ(row.className, widget->metaObject()->className()) << "the pane class has Q_OBJECT";
                auto* pane = qobject_cast<DockShell*>(widget);
                ASSERT_TRUE(pane) << "every pane is a DockShell";
                EXPECT_EQ(row.type, pane->GetPanelDeckType());
                EXPECT_EQ(QString::fromUtf8(row.title), pane->GetPanelDeckTitle());
                built << pane;
            }
            const QList<DockShell*>& list = DockShell::PaneList();
            ASSERT_TRUE(list.contains(built[0]) && list.contains(built[1]));
            EXPECT_LT(list.indexOf(built[0]), list.indexOf(built[1])) << "registered in call order";

            // IsPaneVisible answers with the flag of the first registered.
            built[0]->SetVisible(false);
            built[1]->SetVisible(true);
            EXPECT_FALSE(DockShell::IsPaneVisible(row.type));
            built[0]->SetVisible(true);
            built[1]->SetVisible(false);
            EXPECT_TRUE(DockShell::IsPaneVisible(row.type));
        }
        for (DockShell* pane : built)
            EXPECT_FALSE(DockShell::PaneList().contains(pane)) << "deleted with its parent";
        EXPECT_FALSE(DockShell::IsPaneVisible(row.type)) << "no pane of the type left";

        // A null parent: a top-level pane that the caller owns and deletes.
        QPointer<QWidget> topLevel = row.factory(nullptr);
        ASSERT_TRUE(topLevel);
        EXPECT_TRUE(topLevel->isWindow());
        EXPECT_EQ(nullptr, topLevel->parent());
        auto* pane = qobject_cast<DockShell*>(topLevel.data());
        ASSERT_TRUE(pane);
        EXPECT_EQ(row.type, pane->GetPanelDeckType());
        EXPECT_TRUE(DockShell::PaneList().contains(pane));
        QCoreApplication::processEvents(); // nothing else deletes it
        ASSERT_TRUE(topLevel) << "owned by the caller alone";
        // With no parent, nothing else frees the pane. Its destructor has to take it off the list,
        // or the list would keep a dangling pointer and the count below would not be 0.
        delete topLevel.data();
        EXPECT_FALSE(DockShell::PaneList().contains(pane));
        EXPECT_EQ(0, PanesOfType(row.type));
    }

    std::unique_ptr<SimSdkOf<Camera>> sdk;
    std::unique_ptr<Camera> camera;
};

TEST_P(PaneFactoryTable, EachCallBuildsANewPaneOfTheTablesTypeAndTitleWithAndWithoutACamera)
{
    const FactoryRow& row = GetParam();
    if (!row.factory)
        GTEST_SKIP() << row.factoryName << ": " << row.pending;
    {
        // Both passes run the same checks, so the trace tells in a failure message which of them
        // it came from.
        SCOPED_TRACE("no camera open");
        ExpectFactoryContract(row);
    }
    // An ASSERT inside OpenCamera only leaves that function. This wrapper also ends the test, so
    // the second pass does not run without its camera.
    ASSERT_NO_FATAL_FAILURE(OpenCamera());
    {
        SCOPED_TRACE("orvek880 open");
        ExpectFactoryContract(row);
    }
}

INSTANTIATE_TEST_SUITE_P(PanelDeck, PaneFactoryTable, ::testing::ValuesIn(kFactoryRows),
                         [](const ::testing::TestParamInfo<FactoryRow>& info) {
                             // The factory name becomes the end of the test name. GoogleTest
                             // accepts only letters, digits and underscores there and needs each
                             // name to be unique.
                             return std::string(info.param.factoryName);
                         });

TEST(PaneFactoryTableRows, CoverEveryFactoryOnceWithADistinctPaneType)
{
    EXPECT_EQ(59u, std::size(kFactoryRows));
    QSet<int> types;
    QSet<QString> names;
    for (const FactoryRow& row : kFactoryRows) {
        // The contract test counts panes by type and looks up visibility by type, so a row has to
        // have a type of its own.
        EXPECT_FALSE(types.contains(row.type)) << row.factoryName << ": no two factories make one type";
        types.insert(row.type);
        names.insert(QString::fromLatin1(row.factoryName));
        // Ties the title in the row to the one DockShell gives for the type. The contract test
        // compares the same title with what the pane reports.
        EXPECT_EQ(DockShell::GetTitle(row.type), QString::fromUtf8(row.title)) << row.factoryName;
    }
    // As many different names as rows means that no factory is listed twice.
    EXPECT_EQ(59, names.size());
}

TEST(PanelDeckWidgets, LineEditReportsMovesAndStillSelects)
{
    HVQLineEdit edit;
    edit.setText("123.45");
    edit.show();
    QSignalSpy moves(&edit, &HVQLineEdit::signalMouseMove);
    // The press puts the cursor near the left edge, so that the move to the right edge has text to
    // select.
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, edit.height() / 2));
    // In a move event the changed button is none, while the held buttons include the left one.
    // That is what makes it a drag and not a plain hover.
    QMouseEvent drag(QEvent::MouseMove, QPointF(edit.width() - 2, edit.height() / 2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&edit, &drag);
    EXPECT_EQ(1, moves.count());
    // Text is selected only if the move also reaches the normal QLineEdit handling, so reporting
    // the move must not swallow the event.
    EXPECT_TRUE(edit.hasSelectedText());

    CustomSlider slider(Qt::Horizontal);
    EXPECT_EQ(Qt::Horizontal, slider.orientation());
    EXPECT_TRUE(qobject_cast<QSlider*>(&slider));
}

} // namespace
