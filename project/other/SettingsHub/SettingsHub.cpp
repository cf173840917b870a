/*
 * Keeps the state shared by the main window's docks, panes and tools, saves the lasting part of
 * it, and passes requests on as signals. The constructor sets defaults, loads the file over them
 * and connects the message-box relay. Setters of stored values write the whole file at once, so
 * nothing has to be saved at exit. The relay methods at the end keep nothing: they only emit, and
 * whoever is connected at that moment does the work.
 */
#include "SettingsHub.h"

#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>
#include <NoticeBox.h>
#include <SaveFileDialog.h>

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString DesktopFolder()
{
    // The system may report no desktop folder, and first() must not be called on an empty list;
    // the empty string then becomes the default folder.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    return locations.isEmpty() ? QString() : locations.first();
}

} // namespace

SettingsHub* SettingsHub::GetInstance()
{
    static SettingsHub* instance = new SettingsHub();
    return instance;
}

SettingsHub::SettingsHub()
{
    // Init must run before LoadConfig, which needs the path set there and uses the fields as
    // fallbacks for missing keys.
    Init();
    LoadConfig();
    // An automatic connection decides at each emit: from the hub's own thread the slot runs at
    // once, from another thread the call is queued and runs in the event loop of the hub's thread.
    connect(this, &SettingsHub::signalMessageBox, this, &SettingsHub::slotMessageBox, Qt::AutoConnection);
}

// These values override the initialisers in the class, so a default changed only there has no
// effect.
void SettingsHub::Init()
{
    leftUIVisible = rightUIVisible = bottomUIVisible = true;
    leftUIChecked = true;
    rightUIChecked = false;
    bottomUIChecked = true;
    cameraUIIndex = leftUIIndex = rightUIIndex = bottomUIIndex = 0;
    viewType = previousViewType = CameraView;
    parentWidget = nullptr;
    savePath = DesktopFolder();
    cpuDrawFlag = true;
    interationsNumber = 3;
    kernelSize = 7;
    edfQuality = 0;
    targetDPI = 300;
    modifyDPIPath = DesktopFolder();
    ctrlPressed = false;
    exportDuringAcquire = false;
    configPath = CommonKit::GetConfigurePath("SettingsHub");
}

// The visible flags, the view types and the Ctrl toggle are not read, so they begin each start
// with the values from Init. Other fields keep their default when the key is missing.
void SettingsHub::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    leftUIChecked = s.value("uiCheckedFlag/left", leftUIChecked).toBool();
    rightUIChecked = s.value("uiCheckedFlag/right", rightUIChecked).toBool();
    bottomUIChecked = s.value("uiCheckedFlag/bottom", bottomUIChecked).toBool();
    cameraUIIndex = s.value("tabWidgetIndex/camera", cameraUIIndex).toInt();
    leftUIIndex = s.value("tabWidgetIndex/left", leftUIIndex).toInt();
    rightUIIndex = s.value("tabWidgetIndex/right", rightUIIndex).toInt();
    bottomUIIndex = s.value("tabWidgetIndex/bottom", bottomUIIndex).toInt();
    savePath = s.value("savePath", savePath).toString();
    cpuDrawFlag = s.value("cpuDrawFlag", cpuDrawFlag).toBool();
    // The key is spelled this way in SaveConfig too; changing it in one place alone would lose the
    // stored number at the next start.
    interationsNumber = s.value("interationsNumber", interationsNumber).toInt();
    kernelSize = s.value("kernelSize", kernelSize).toInt();
    edfQuality = s.value("edfQuality", edfQuality).toInt();
    targetDPI = s.value("targetDPI", targetDPI).toInt();
    modifyDPIPath = s.value("modifyDPIPath", modifyDPIPath).toString();
    exportDuringAcquire = s.value("exportDuringAcquire", exportDuringAcquire).toBool();
}

// Writes the full set of keys on each call, whichever setter made it. A new lasting setting needs
// a line here, one in LoadConfig and a default in Init.
void SettingsHub::SaveConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("uiCheckedFlag/left", leftUIChecked);
    s.setValue("uiCheckedFlag/right", rightUIChecked);
    s.setValue("uiCheckedFlag/bottom", bottomUIChecked);
    s.setValue("tabWidgetIndex/camera", cameraUIIndex);
    s.setValue("tabWidgetIndex/left", leftUIIndex);
    s.setValue("tabWidgetIndex/right", rightUIIndex);
    s.setValue("tabWidgetIndex/bottom", bottomUIIndex);
    s.setValue("savePath", savePath);
    s.setValue("cpuDrawFlag", cpuDrawFlag);
    s.setValue("interationsNumber", interationsNumber);
    s.setValue("kernelSize", kernelSize);
    s.setValue("edfQuality", edfQuality);
    s.setValue("targetDPI", targetDPI);
    s.setValue("modifyDPIPath", modifyDPIPath);
    s.setValue("exportDuringAcquire", exportDuringAcquire);
}

// ---- docks -----------------------------------------------------------------

void SettingsHub::SetLeftUIVisible(bool visible) { leftUIVisible = visible; SaveConfig(); }
void SettingsHub::SetRightUIVisible(bool visible) { rightUIVisible = visible; SaveConfig(); }
void SettingsHub::SetBottomUIVisible(bool visible) { bottomUIVisible = visible; SaveConfig(); }
// The checked flags and tab indexes are part of the file and so return at the next start, unlike
// the visible flags.
void SettingsHub::SetLeftUIChecked(bool checked) { leftUIChecked = checked; SaveConfig(); }
void SettingsHub::SetRightUIChecked(bool checked) { rightUIChecked = checked; SaveConfig(); }
void SettingsHub::SetBottomUIChecked(bool checked) { bottomUIChecked = checked; SaveConfig(); }
void SettingsHub::SetCameraUIIndex(int index) { cameraUIIndex = index; SaveConfig(); }
void SettingsHub::SetLeftUIIndex(int index) { leftUIIndex = index; SaveConfig(); }
void SettingsHub::SetRightUIIndex(int index) { rightUIIndex = index; SaveConfig(); }
void SettingsHub::SetBottomUIIndex(int index) { bottomUIIndex = index; SaveConfig(); }

// ---- settings --------------------------------------------------------------

void SettingsHub::SetSavePath(const QString& path) { savePath = path; SaveConfig(); }

void SettingsHub::SetCPUDraw(bool cpuDraw, bool notify)
{
    // The field is stored and saved before the signal goes out, so a receiver that asks IsCPUDraw
    // gets the new value. The signal is sent even if the value is the same as before; with notify
    // false the change stays silent.
    cpuDrawFlag = cpuDraw;
    SaveConfig();
    if (notify)
        emit signalSetCPUDraw(cpuDraw);
}

void SettingsHub::SetInterationsNumber(int number) { interationsNumber = number; SaveConfig(); }
void SettingsHub::SetKernelSize(int size) { kernelSize = size; SaveConfig(); }
void SettingsHub::SetEDFQuality(int quality) { edfQuality = quality; SaveConfig(); }
void SettingsHub::SetTargetDPI(int dpi) { targetDPI = dpi; SaveConfig(); }
void SettingsHub::SetModifyDPIPath(const QString& path) { modifyDPIPath = path; SaveConfig(); }
void SettingsHub::SetExportDuringAcquireFlag(bool flag) { exportDuringAcquire = flag; SaveConfig(); }

QString SettingsHub::ImageSaveFilterFor(const QString& name)
{
    // suffix() takes what follows the last dot, so cell.v2.png counts as png.
    const QString suffix = QFileInfo(name).suffix();
    if (suffix == QLatin1String("jpg"))
        return QStringLiteral("JPEG Files(*.jpg *.jpeg)");
    if (suffix == QLatin1String("png"))
        return QStringLiteral("PNG Files(*.png)");
    if (suffix == QLatin1String("bmp"))
        return QStringLiteral("BMP Files(*.bmp)");
    // Also the answer for a name without a suffix. The returned texts repeat entries of the filter
    // list in GetImageFileDialogSavePath, so an entry that changes there has to change here too.
    return QStringLiteral("TIFF Files(*.tif *.tiff)");
}

QString SettingsHub::GetImageFileDialogSavePath(const QString& name)
{
    // A local copy, because the dialog takes the filter by address and may write the user's choice
    // into it.
    QString selectedFilter = ImageSaveFilterFor(name);
    const QString path = SaveFileDialog::GetSaveFileName(
        parentWidget, tr("Save image"), savePath + "//" + name,
        QStringLiteral("BMP Files(*.bmp);; JPEG Files(*.jpg *.jpeg);; TIFF Files(*.tif *.tiff);; PNG Files(*.png)"),
        &selectedFilter);
    // Returning here leaves the save folder as it was when the dialog is cancelled.
    if (path.isNull())
        return QString();
    // Only the folder is kept: /data/run1/a.png gives /data/run1, where the next dialog opens,
    // also after a restart because it is saved.
    savePath = QFileInfo(path).absolutePath();
    SaveConfig();
    return path;
}

// ---- Ctrl, message boxes, relays -------------------------------------------

void SettingsHub::CtrlPressed()
{
    // Each call flips the state, so two calls bring it back; it does not follow the key being
    // held. The flip comes before the signal so that a receiver reading IsCtrlPressed sees the new
    // state.
    ctrlPressed = !ctrlPressed;
    emit signalUpdateCtrlLabel();
}

void SettingsHub::ShowMessageBox(const QString& title, const QString& text)
{
    // Touches no widget itself, which is what allows calls from other threads. Such a caller goes
    // on at once, before the box has been shown; a caller on the hub's thread gets control back
    // after the slot has returned.
    emit signalMessageBox(title, text);
}

void SettingsHub::slotMessageBox(QString title, QString text)
{
    // The parent is read when the box opens, not when it was requested, so a queued request uses
    // the parent set by then.
    NoticeBox::about(parentWidget, title, text);
}

void SettingsHub::ShowFadeMessageBox(const QString& text)
{
    NoticeBox::fade(parentWidget, text, 2.0);
}

bool SettingsHub::ShowInfoMessageBox(const QString& title, const QString& text)
{
    // The caller needs the answer, which a queued signal could not bring back, so the box is
    // opened directly. A nonzero result counts as true.
    return NoticeBox::information(parentWidget, title, text) != 0;
}

// The measure panels are refreshed along with the camera panels, so a caller need not ask for
// both. Receivers on the same thread run in this order, camera first.
void SettingsHub::UpdateCameraPanelDeck()
{
    emit signalUpdateCameraPanelDeck();
    emit signalUpdateMeasurePanelDeck();
}

void SettingsHub::UpdateImagePanelDeck()
{
    emit signalUpdateImagePanelDeck();
    emit signalUpdateMeasurePanelDeck();
}

void SettingsHub::UpdateMeasurePanelDeck() { emit signalUpdateMeasurePanelDeck(); }
void SettingsHub::NotifyImageInfoChanged() { emit signalImageInfoChanged(); }
void SettingsHub::AddToFilmStrip(const QString& path) { emit signalAddToFilmStrip(path); }
// The hub does not store this visibility, or that of the select button and the enabled state
// below, so a receiver connected later does not learn the last value.
void SettingsHub::SetMergeButtonVisible(bool visible) { emit signalSetMergeButtonVisible(visible); }
void SettingsHub::SetSelectButtonVisible(bool visible) { emit signalSetSelectButtonVisible(visible); }
void SettingsHub::SetMainWindowEnabled(bool enabled) { emit signalSetMainWindowEnabled(enabled); }
