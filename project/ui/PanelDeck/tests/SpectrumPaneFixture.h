// Test fixture of the spectrometer panes: the simulated spectrograph camera
// (2048 x 512) opened through the real camera layer and made current, the
// frame store's record following it, the spectrum settings told the frame
// size, and helpers to read the camera's binning, region and log.
#pragma once

#include "PaneFixture.h"

#include "BinningManager.h"
#include "CameraLogManager.h"
#include "LiveView.h"
#include "ROIManager.h"
#include "ShotStore.h"
#include "SpectrumUIManager.h"
#include "USBDeviceCore.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

using SpectraCamera = Probe<USBDeviceCore>;

class SpectrumPaneFixture : public PaneFixture<SpectraCamera>
{
protected:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 512;

    SpectrumPaneFixture() : PaneFixture("spectra2048") {}

    void SetUp() override
    {
        PaneFixture::SetUp();
        Spectrum()->SetFrameSize(kWidth, kHeight);
    }

    static SpectrumUIManager* Spectrum() { return SpectrumUIManager::GetInstance(); }

    // The camera's free binning as "H x V" (disabled: "1 x 1").
    QString CameraBinning() const
    {
        _tagHLCAM_BIN_ATTR bin{};
        EXPECT_TRUE(camera->GetAnyBin(&bin));
        return bin.bEnable ? QString("%1 x %2").arg(bin.nHorizontal).arg(bin.nVertical) : QString("1 x 1");
    }
    // The camera's region as "(enable, x, y, width, height)".
    QString CameraROI() const
    {
        HLCAM_ROI_ATTR roi{};
        EXPECT_EQ(1, HLCAM_Cap_GetROI(Handle(), &roi));
        return QString("(%1, %2, %3, %4, %5)")
            .arg(roi.bEnable)
            .arg(roi.nHOffset)
            .arg(roi.nVOffset)
            .arg(roi.nWidth)
            .arg(roi.nHeight);
    }
    // Free binning 2 x 2 and an active region, through the acquisition loop.
    void BinAndCrop()
    {
        LiveView::GetInstance()->SetAnyBin(2, 2);
        HLCAM_ROI_ATTR roi{1, 0, 0, 512, 128};
        LiveView::GetInstance()->SetROIAttr(&roi, true);
        ASSERT_EQ("2 x 2", CameraBinning());
        ASSERT_TRUE(ROIManager::GetInstance()->IsROIChecked());
    }
    static bool LogHas(const QString& text)
    {
        for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
            if (entry.description == text)
                return true;
        return false;
    }
};

// One pane of type Pane built by its factory, shown and refreshed once.
template <typename Pane>
class SpectrumPaneTest : public SpectrumPaneFixture
{
protected:
    using Factory = QWidget* (*)(QWidget*);
    explicit SpectrumPaneTest(Factory factory) : factory(factory) {}

    void SetUp() override
    {
        SpectrumPaneFixture::SetUp();
        pane.reset(static_cast<Pane*>(factory(nullptr)));
        pane->resize(400, 900);
        pane->show();
        pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        pane.reset();
        SpectrumPaneFixture::TearDown();
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }
    // Types a value into a box and finishes the edit with Enter.
    static void Type(QSpinBox* box, int value)
    {
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }

    Factory factory;
    std::unique_ptr<Pane> pane;
};

// The texts of the labels of the modal dialog that `action` opens (closed
// again at once); empty when none opened.
template <typename Action>
QStringList MessageOf(Action action)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            dialog->reject();
        }
    });
    poll.start(10);
    action();
    return texts;
}
