// The exposure pane's Exposure Mode box on every simulated camera, opened
// through the camera registry as the program opens it: each mode the box
// offers hands the exposure to the camera, and the user gets it back, by
// choosing "Manual" or, for a one-shot, when the camera has settled; from
// then on the exposure fields are enabled and the camera keeps the exposure
// it is given. Area exposure is offered only beside continuous automatic
// exposure.
#include "camera/ExposureUI.h"
#include "Soon.h"

#include "CameraManager.h"
#include "DeviceCore.h"
#include "ExposureControlManager.h"
#include "HLCamSim.h"
#include "LiveView.h"
#include "PanelDeck.h"
#include "ResolutionManager.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every model of the simulation, each at a small frame size.
QByteArray EveryModel()
{
    std::vector<char> keys(size_t(HLCAM_Sim_GetModelKeys(nullptr, 0)) + 1);
    HLCAM_Sim_GetModelKeys(keys.data(), int(keys.size()));
    QByteArrayList cameras;
    for (const QByteArray& key : QByteArray(keys.data()).split(','))
        cameras << key + ":128x96";
    return cameras.join(',');
}

class ExposureModesPane : public ::testing::Test
{
protected:
    void Open(const QByteArray& cameras)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
        folder = dir.path().toLocal8Bit();
        ASSERT_TRUE(DeviceCore::OpenCameraList(folder.data(), false));
        ASSERT_GT(DeviceCore::GetCameraCount(), 0);
        pane.reset(static_cast<ExposureUI*>(PanelDeck::GetExposureUI(nullptr)));
        pane->show();
        poll->SetRoundPauseMs(20);
    }

    void TearDown() override
    {
        Leave();
        pane.reset();
        DeviceCore::CloseCameraList();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    // Makes camera `index` current as a switch to it does, with its live
    // image and the status poll running; false when the pane does not serve
    // it (the GenICam cameras, set up through their own features).
    bool Visit(int index)
    {
        Leave();
        DeviceCore::SetCurrentCamera(index);
        camera = DeviceCore::GetInstance();
        ResolutionManager::GetInstance()->Init();
        if (!pane->IsSupport())
            return false;
        pane->UpdatePanelDeck();
        EXPECT_TRUE(LiveView::GetInstance()->StartPreview()) << Name();
        poll->Start();
        return true;
    }
    void Leave()
    {
        poll->Stop();
        if (LiveView::GetInstance()->IsPreviewRunning())
            LiveView::GetInstance()->StopPreview();
    }

    std::string Name() const
    {
        return camera && camera->GetCameraName() ? std::string(camera->GetCameraName()) : std::string();
    }
    int AutoExposure() const
    {
        int value = -1;
        HLCAM_Capa_GetValue(camera->GetCameraHandle(), HLCAM_CAPA_AUTO_EXPOSURE, &value);
        return value;
    }
    double Exposure() const
    {
        double value = 0;
        HLCAM_Prop_GetValue(camera->GetCameraHandle(), HLCAM_PROP_EXPOSURE_TIME, &value, 0);
        return value;
    }
    // Waits until the live view has shown `count` more frames.
    bool FramesShown(int count)
    {
        int shown = 0;
        QObject receiver;
        QObject::connect(LiveView::GetInstance(), &LiveView::signalPreviewImage, &receiver, [&shown] { ++shown; });
        return QTest::qWaitFor([&shown, count] { return shown >= count; }, 20000);
    }

    template <typename T>
    T* Find(const char* name) const
    {
        T* child = pane->findChild<T*>(name);
        EXPECT_TRUE(child) << name;
        return child;
    }
    QComboBox* ModeBox() const { return Find<QComboBox>("comboBoxExposureMode"); }
    QSlider* ExposureSlider() const { return Find<QSlider>("horizontalSliderExposureTime"); }

    // The fields that set the exposure by hand are usable.
    void ExpectManualFields(const QString& mode) const
    {
        ExposureControlManager* exposure = ExposureControlManager::GetInstance();
        EXPECT_TRUE(ExposureSlider()->isEnabled()) << Name() << " after " << mode.toStdString();
        EXPECT_EQ(exposure->GetMsEnable(), Find<QSpinBox>("spinBoxMillisecond")->isEnabled()) << Name();
        EXPECT_EQ(exposure->GetSEnable(), Find<QSpinBox>("spinBoxSecond")->isEnabled()) << Name();
        auto* once = Find<QPushButton>("pushButtonOnceAE");
        if (!once->isHidden())
            EXPECT_TRUE(once->isEnabled()) << Name() << " after " << mode.toStdString();
    }

    // Each mode of the box on the current camera, then back to manual
    // exposure: a continuous mode by choosing "Manual", a one-shot by the
    // camera settling; the exposure is then the user's.
    void EveryModeThenManual()
    {
        QComboBox* box = ModeBox();
        ASSERT_TRUE(box->isEnabled()) << Name();
        ASSERT_EQ(0, box->currentIndex()) << Name();
        for (int mode = 1; mode < box->count(); ++mode) {
            const QString text = box->itemText(mode);
            // A long exposure: a bright image, which automatic exposure
            // shortens whatever brightness it aims at (once the frames of
            // the exposure before have passed, which may be at its aim).
            camera->SetExposureTime(200.0);
            const double bright = Exposure();
            ASSERT_TRUE(FramesShown(3)) << Name();
            box->setCurrentIndex(mode);
            const int automatic = AutoExposure();
            if (automatic != 1) { // a one-shot, running or (on a slow machine) already settled
                if (automatic == 2)
                    EXPECT_FALSE(ExposureSlider()->isEnabled()) << Name() << " during " << text.toStdString();
                EXPECT_SOON(AutoExposure() == 0, 30000) << Name() << ": the one-shot of " << text.toStdString();
                EXPECT_SOON(ExposureSlider()->isEnabled(), 10000)
                    << Name() << ": the pane after the one-shot of " << text.toStdString();
                EXPECT_NE(bright, Exposure()) << Name() << ": the one-shot of " << text.toStdString();
            } else {
                EXPECT_FALSE(ExposureSlider()->isEnabled()) << Name() << " in " << text.toStdString();
                EXPECT_SOON(Exposure() < bright, 20000) << Name() << " in " << text.toStdString();
                box->setCurrentIndex(0);
            }
            EXPECT_EQ(0, box->currentIndex()) << Name() << " after " << text.toStdString();
            EXPECT_EQ(0, AutoExposure()) << Name() << " after " << text.toStdString();
            ExpectManualFields(text);

            // The camera keeps the exposure the user gives it.
            ExposureSlider()->setValue(0);
            const double set = Exposure();
            ASSERT_TRUE(FramesShown(5)) << Name();
            EXPECT_EQ(set, Exposure()) << Name() << " after " << text.toStdString();
        }
    }

    QTemporaryDir dir;
    QByteArray folder;
    std::unique_ptr<ExposureUI> pane;
    DeviceCore* camera = nullptr;
    CameraManager* poll = CameraManager::GetInstance();
};

// On the colour camera "Area" wrote a one-shot (its automatic exposure went
// up to one-shot), the box showed "Manual" again at once, and nothing
// followed the one-shot: the exposure fields and "AE Once" stayed greyed
// for good, and choosing "Manual" did nothing.
TEST_F(ExposureModesPane, OnEverySimulatedCameraEachModeOfTheBoxGivesTheExposureBackToTheUser)
{
    Open(EveryModel());
    int served = 0;
    QStringList areaCameras;
    for (int index = 0; index < DeviceCore::GetCameraCount(); ++index) {
        if (!Visit(index))
            continue;
        ++served;
        const QStringList modes = [this] {
            QStringList texts;
            for (int i = 0; i < ModeBox()->count(); ++i)
                texts << ModeBox()->itemText(i);
            return texts;
        }();
        ASSERT_FALSE(modes.isEmpty()) << Name();
        EXPECT_EQ("Manual", modes.first()) << Name();
        if (modes.contains("Area ")) {
            areaCameras << QString::fromStdString(Name());
            EXPECT_EQ((QStringList{"Manual", "Auto", "Area "}), modes) << Name();
        }
        EveryModeThenManual();
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(served, 20);
    // The colour Vantor 8, the Vantor AF12, the Vantor 23 V2 and the MQ3.
    EXPECT_EQ(4, areaCameras.size()) << areaCameras.join(", ").toStdString();
}

// A colour camera of the area-exposure family whose automatic exposure is
// one-shot only: the box offers "Manual" and "Area ", and "Area " runs a
// one-shot that ends as "AE Once" does.
TEST_F(ExposureModesPane, AOneShotStartedFromTheBoxEndsWithThePaneRefreshed)
{
    Open("vantor8:128x96");
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCapaRange(DeviceCore::GetInstance(0)->GetCameraHandle(),
                                               HLCAM_CAPA_AUTO_EXPOSURE, 0, 2));
    ASSERT_TRUE(Visit(0));
    ASSERT_EQ(2, ModeBox()->count());
    EXPECT_EQ("Area ", ModeBox()->itemText(1));
    EXPECT_FALSE(Find<QPushButton>("pushButtonOnceAE")->isHidden());
    EveryModeThenManual();
}

} // namespace
