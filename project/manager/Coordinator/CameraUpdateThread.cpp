#include "CameraUpdateThread.h"

#include "CameraManager.h"
#include "Coordinator.h"
#include "CoordinatorLog.h"
#include "ImageAdmission.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "CameraLogManager.h"
#include "CameraNameManager.h"
#include "CommonKit.h"
#include "CoverConfigManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FilmStrip.h"
#include "FormatBridge.h"
#include "FrameSaveManager.h"
#include "HistogramCalculateManager.h"
#include "LiveView.h"
#include "LogLine.h"
#include "NodeWorker.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "PresetVault.h"
#include "ROIManager.h"
#include "ResolutionManager.h"
#include "SettingsFileCheck.h"
#include "SettingsHub.h"
#include "TemperatureManager.h"
#include "ThumbnailFrame.h"
#include "UseAreaManager.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QSettings>

#include <memory>

namespace {
// Info ids of the SDK's camera information.
constexpr int kInfoTransport = 3;
constexpr int kInfoConnection = 24;
constexpr int kTransportGigE = 5;
constexpr int kCapabilityAutoLevelGear = 49;
constexpr int kConnectCheckMs = 100;
constexpr int kUpdateListDelayMs = 3000;
} // namespace

CameraUpdateThread::CameraUpdateThread(QObject* parent) : QThread(parent)
{
    connectTimer.setInterval(kConnectCheckMs);
    connect(&connectTimer, &QTimer::timeout, this, &CameraUpdateThread::slotCameraConnect);
    connect(this, &CameraUpdateThread::signalStartCameraConnectTimer, this,
            &CameraUpdateThread::slotStartCameraConnectTimer);
    connect(this, &CameraUpdateThread::signalStartUpdateCameraListTimer, this,
            &CameraUpdateThread::slotStartUpdateCameraListTimer);
    connect(this, &QThread::finished, this, &CameraUpdateThread::slotFinishThread);
}

CameraUpdateThread::~CameraUpdateThread()
{
    wait();
    CloseCameraList();
}

QString CameraUpdateThread::GetCameraName() const
{
    QMutexLocker lock(&nameMutex);
    return cameraName;
}

// --- Requests -----------------------------------------------------------------------------

void CameraUpdateThread::RequestStart(int newMode)
{
    if (isRunning())
        return;
    mode = newMode;
    start();
}

void CameraUpdateThread::InitCameraListAndOpen()
{
    RequestStart(ModeInitialOpen);
}

void CameraUpdateThread::SwitchCamera(int index)
{
    if (isRunning() || !Coordinator::IsCameraChangeAllowed())
        return;
    cameraIndex = index;
    RequestStart(ModeSwitchCamera);
}

void CameraUpdateThread::OpenImage(const QString& path)
{
    if (isRunning())
        return;
    imagePath = path;
    RequestStart(ModeOpenImage);
}

void CameraUpdateThread::RebuildImageModels()
{
    if (isRunning())
        return;
    // The film strip's tiles belong to the GUI thread, which may add one while the run
    // goes on: the run gets the list as it is now, and the tiles whose files it reads
    // (those the image manager has no model of yet).
    rebuildThumbnails.clear();
    rebuildUnread.clear();
    FilmStrip::GetInstance()->GetImageThumbnailMap(rebuildThumbnails);
    rebuildStore = pictureStore.load();
    for (QObject* thumbnail : qAsConst(rebuildThumbnails)) {
        if (rebuildStore && !rebuildStore->HasPixelModel(thumbnail))
            rebuildUnread.insert(thumbnail);
    }
    RequestStart(ModeRebuildImageModels);
}

void CameraUpdateThread::SetROI()
{
    RequestStart(ModeApplyROI);
}

void CameraUpdateThread::StopPoll()
{
    CameraManager::GetInstance()->Stop();
}

void CameraUpdateThread::slotUpdateCameraListAndOpen()
{
    connectTimer.stop();
    // The camera is closed now (lost, or to open the list again): a capture
    // from it ends here with what it took, not with frames of the camera
    // opened next.
    FrameSaveManager::GetInstance()->StopForClosedCamera();
    StopPoll();
    if (isRunning()) {
        pending = true;
        return;
    }
    mode = ModeReconnect;
    start();
}

void CameraUpdateThread::slotFinishThread()
{
    if (pending.exchange(false))
        slotUpdateCameraListAndOpen();
}

void CameraUpdateThread::slotStartUpdateCameraListTimer()
{
    QTimer::singleShot(kUpdateListDelayMs, this, &CameraUpdateThread::slotUpdateCameraListAndOpen);
}

void CameraUpdateThread::slotStartCameraConnectTimer()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    if (DeviceCore::GetIntInfo(camera->GetCameraHandle(), kInfoTransport, -1) == kTransportGigE)
        connectTimer.start();
}

void CameraUpdateThread::slotCameraConnect()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    if (DeviceCore::GetIntInfo(camera->GetCameraHandle(), kInfoConnection, -1) == 0)
        return;
    VISTRAND_CDEBUG(lcCoordinator, "CameraUpdateThread::slotCameraConnect()");
    emit signalShowCameraDisconnectSystemTrayIcon(GetCameraName());
    slotUpdateCameraListAndOpen();
}

// --- Thread body ---------------------------------------------------------------------------

void CameraUpdateThread::run()
{
    const int current = mode.load();
    if (current == ModeApplyROI) {
        RunApplyROI();
        return;
    }
    emit signalThreadRunning(true);
    switch (current) {
    case ModeInitialOpen:
        OpenCameraList();
        OpenCamera(cameraIndex.load());
        emit signalInitUI();
        break;
    case ModeReconnect:
        RunReconnect();
        break;
    case ModeSwitchCamera:
        PresetVault::GetInstance()->SaveParameter(QString());
        LiveView::GetInstance()->StopPreview();
        BinningManager::GetInstance()->CloseAnyBin();
        OpenCamera(cameraIndex.load());
        break;
    case ModeOpenImage:
        RunOpenImage();
        break;
    case ModeRebuildImageModels:
        RunRebuildImageModels();
        break;
    default:
        break;
    }
    if (current == ModeInitialOpen || current == ModeReconnect || current == ModeSwitchCamera)
        RunTail();
    emit signalThreadRunning(false);
}

void CameraUpdateThread::RunApplyROI()
{
    HLCAM_ROI_ATTR attr = ROIManager::GetInstance()->GetROIAttr();
    attr.bEnable = attr.bEnable == 0 ? 1 : 0;
    LiveView::GetInstance()->SetROIAttr(&attr, true);
}

void CameraUpdateThread::RunTail()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    UseAreaManager* useArea = UseAreaManager::GetInstance();
    useArea->SetColorCamera(camera && (camera->IsColorCamera() || camera->IsSupportTDI()));
    useArea->UpdateUseArea();
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
    emit signalUpdateCameraList();
}

void CameraUpdateThread::RunReconnect()
{
    if (DeviceCore::GetInstance()) {
        LiveView::GetInstance()->StopPreview();
        emit signalSetCameraChanged(false);
        CloseCameraList();
    }
    OpenCameraList();
    if (!DeviceCore::GetInstance()) {
        cameraIndex = 0;
        return;
    }
    int index = cameraIndex.load();
    if (index < 0 || index >= DeviceCore::GetCameraCount())
        index = 0;
    const QStringList names = CameraNameManager::GetInstance()->GetCameraNamePortList();
    const QString lastName = GetCameraName();
    if (index < names.size() && names.at(index) != lastName) {
        const int found = names.indexOf(lastName);
        if (found >= 0)
            index = found;
    }
    OpenCamera(index);
}

void CameraUpdateThread::RunOpenImage()
{
    const QString path = imagePath;
    std::unique_ptr<QImage> image(FormatBridge::ReadQImage(path, 0));
    // The image model reads the file again with its own reader (every frame
    // of a stack): a file that gives it nothing failed to open too.
    PictureStore* const store = pictureStore.load();
    if (!image || image->isNull() || !CheckImageSize(*image) || (store && !store->SetImage(path, image.get(), nullptr)))
        SettingsHub::GetInstance()->ShowMessageBox(tr("Warning"), tr("Image opening failed."));
}

bool CameraUpdateThread::CheckImageSize(const QImage& image)
{
    return ImageAdmission::CheckDecoded(image.width(), image.height(), image.sizeInBytes(),
                                        CommonKit::IsSupportLargeImageOpen(),
                                        &CommonKit::GetSystemMemorySize) == ImageAdmission::Admitted;
}

void CameraUpdateThread::RunRebuildImageModels()
{
    // The files are read here, one after the other, and each is handed to the
    // GUI thread as soon as it is read: the image models, their list and the
    // store's current model belong to that thread, whose views read them
    // without a lock. The models are made there, in the order of the paths,
    // for the tiles the strip still has (a tile dropped while its file was
    // read is passed over). A file that gave no picture leaves its tile
    // without a model, as a failed open does: a click reads it again.
    PictureStore* const store = rebuildStore;
    for (auto it = rebuildThumbnails.cbegin(); it != rebuildThumbnails.cend(); ++it) {
        const QString path = it.key();
        QObject* const thumbnail = it.value();
        std::shared_ptr<PixelFile> content;
        if (rebuildUnread.contains(thumbnail))
            content = std::make_shared<PixelFile>(PixelModel::ReadFile(path));
        QMetaObject::invokeMethod(
            this,
            [store, path, thumbnail, content] {
                QMap<QString, QObject*> tiles;
                FilmStrip::GetInstance()->GetImageThumbnailMap(tiles);
                if (store && tiles.value(path) == thumbnail && !(content && content->picture.empty()))
                    store->NewPixelModel(path, thumbnail, content.get());
            },
            Qt::QueuedConnection);
    }
    // Then the images of the strip's tiles in this manager are checked, each
    // once: not an image whose tile the strip no longer has, nor one of the
    // other manager (the compare view's), which the composite would add up
    // with them.
    QMetaObject::invokeMethod(
        this,
        [store] {
            if (!store)
                return;
            const QList<PixelModel*> models = store->GetPixelModelList();
            for (ThumbnailFrame* tile : FilmStrip::GetInstance()->GetTiles()) {
                if (tile->GetKind() != ThumbnailFrame::PlainImage)
                    continue;
                for (PixelModel* model : models)
                    if (model->GetThumbnail() == tile)
                        model->SetImageChecked(true);
            }
        },
        Qt::QueuedConnection);
}

// --- Camera list and cameras --------------------------------------------------------------------

void CameraUpdateThread::OpenCameraList()
{
    if (DeviceCore::GetInstance()) {
        VISTRAND_CDEBUG(lcCoordinator, "[CameraUpdateThread::OpenCameraList]:The cameras have been initialized!");
        return;
    }
    const QString folder = PresetVault::GetCameraConfigPath();
    listFolder = folder;
    CommonKit::MakeDir(folder);
    // The SDK takes the folder as a C string; on Linux paths are UTF-8.
    QByteArray path = folder.toUtf8();
    DeviceCore::OpenCameraList(path.data(), false);
    VISTRAND_CDEBUG(lcCoordinator, "[CameraUpdateThread::OpenCameraList]");
    if (DeviceCore* camera = DeviceCore::GetInstance())
        ConnectLogSignals(camera, true);
}

void CameraUpdateThread::ConnectLogSignals(DeviceCore* camera, bool connectThem)
{
    if (!camera)
        return;
    CameraLogManager* log = CameraLogManager::GetInstance();
    DeviceProfile* profile = DeviceProfile::GetInstance();
    if (connectThem) {
        connect(camera, &DeviceCore::signalAddStringLog, log, &CameraLogManager::slotAddStringLog,
                Qt::DirectConnection);
        connect(camera, &DeviceCore::signalAddCapabilityLog, log, &CameraLogManager::slotAddCapabilityLog,
                Qt::DirectConnection);
        connect(camera, &DeviceCore::signalAddPropertyLog, log, &CameraLogManager::slotAddPropertyLog,
                Qt::DirectConnection);
        connect(camera, &DeviceCore::signalExposureTimeChanged, profile, &DeviceProfile::UpdateExposureUI,
                Qt::DirectConnection);
    } else {
        disconnect(camera, &DeviceCore::signalAddStringLog, log, &CameraLogManager::slotAddStringLog);
        disconnect(camera, &DeviceCore::signalAddCapabilityLog, log, &CameraLogManager::slotAddCapabilityLog);
        disconnect(camera, &DeviceCore::signalAddPropertyLog, log, &CameraLogManager::slotAddPropertyLog);
        disconnect(camera, &DeviceCore::signalExposureTimeChanged, profile, &DeviceProfile::UpdateExposureUI);
    }
}

void CameraUpdateThread::OpenCamera(int index)
{
    if (!DeviceCore::GetInstance()) {
        VISTRAND_CDEBUG(lcCoordinator, "[CameraUpdateThread::OpenCamera]: no camera!");
        return;
    }
    VISTRAND_CDEBUG(lcCoordinator, "[CameraUpdateThread::OpenCamera] OpenCamera: %d", index);
    QMetaObject::invokeMethod(&connectTimer, "stop", Qt::QueuedConnection);
    StopPoll();

    CoverConfigManager::GetInstance()->ResetCover();
    ROIManager::GetInstance()->SetManualROIChecked(false);

    cameraIndex = index;
    ConnectLogSignals(DeviceCore::GetInstance(), false);
    DeviceCore::SetCurrentCamera(index);
    const QString name = CameraNameManager::GetInstance()->GetCameraNamePort();
    {
        QMutexLocker lock(&nameMutex);
        cameraName = name;
    }
    DeviceCore* camera = DeviceCore::GetInstance();
    ConnectLogSignals(camera, true);

    const auto company = CommonKitSettingsFile::Open(CommonKit::GetCustomINIPath(CUSTOM_INI_COMPANY));
    CameraLogManager::GetInstance()->AddStringLog(tr("Camera connected successfully and enjoy ") +
                                                  (company ? company->value("/Software").toString() : QString()));

    NodeWorker::GetInstance()->InitElementNodeList();
    ResolutionManager::GetInstance()->Init();
    LiveView::GetInstance()->SetNewCamera(true);
    HistogramCalculateManager::GetInstance()->Create();

    camera->SetVerticalCorrect(false);
    camera->SetCapaValue(kCapabilityAutoLevelGear, 0);

    PresetVault* presets = PresetVault::GetInstance();
    // The folder the camera SDK was started with: a use area chosen since
    // then applies from the next opening of the camera list.
    presets->SetConfigPath(listFolder.isEmpty() ? PresetVault::GetCameraConfigPath() : listFolder);
    TemperatureManager::GetInstance()->Init();
    CalculateROIManager::GetFocusROI()->Init();
    presets->SetFirstTimeUseParameter();
    presets->LoadParameter(QString());
    presets->LoadParameterMode();

    if (camera->IsSupportTINTNET())
        camera->SetAutoWhiteBalance(false);
    DeviceProfile::GetInstance()->SetAxisShowBit(camera->GetBitOfDepth());
    const int view = SettingsHub::GetInstance()->GetViewType();
    if (view == SettingsHub::CameraView || view == SettingsHub::CameraCompareView)
        LiveView::GetInstance()->StartPreview();
    DeviceProfile::GetInstance()->UpdateZoneShapes();

    CameraManager* poll = CameraManager::GetInstance();
    poll->SetLastBitDepth(camera->GetBitOfDepth());
    poll->Start();
    emit signalStartCameraConnectTimer();
}

void CameraUpdateThread::CloseCameraList()
{
    if (QThread::currentThread() != this) {
        // A close from outside the thread (the program's end) comes after
        // the run in progress: an open still going on would otherwise open
        // the list again behind the close, or lose its camera half-way, and
        // leave the preview running into the end of the process. A
        // reconnect asked for meanwhile is dropped with it.
        wait();
        pending = false;
    }
    if (DeviceCore* camera = DeviceCore::GetInstance()) {
        ConnectLogSignals(camera, false);
        if (QThread::currentThread() == thread())
            connectTimer.stop();
        else
            QMetaObject::invokeMethod(&connectTimer, "stop", Qt::QueuedConnection);
        StopPoll();
        LiveView::GetInstance()->StopPreview();
        HistogramCalculateManager::GetInstance()->Release();
        PresetVault::GetInstance()->SaveParameter(QString());
    }
    NodeWorker::GetInstance()->Clear();
    DeviceCore::CloseCameraList();
}
