/*
 * Keeps each opened picture in a registered model with a working matrix (curMat) and a backup
 * (bakMat) that processing can start from again. Loading runs in two steps: ReadFile turns a path
 * into a PixelFile without touching a model, then SetImage moves that content in and
 * TakeCurrentMat rebuilds backup, adjustment values and levels from it. The registry is a static
 * list shared by all managers, so methods that act for one manager filter it by parentManager.
 * Level reads and writes depend on the selected and the previous channel, which SetSelectedChannel
 * updates together.
 */
#include "PixelModel.h"

#include "PixelModelLog.h"

#include "CommonKit.h"
#include "FormatBridge.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>

#include "MediaCodecs.h"

// Holds plain pointers in creation order; the constructor appends and the destructor removes, so
// an index is valid only until the next model is created or deleted.
QList<PixelModel*> PixelModel::pixelModelList;

// The QObject parent is null on purpose of ownership: Qt does not delete the model along with its
// manager, so it has to be deleted explicitly, as ReleasePixelModelList does.
PixelModel::PixelModel(QObject* manager) : QObject(nullptr), parentManager(manager)
{
    Init();
    pixelModelList.append(this);
    qCDebug(lcPixelModel, "PixelModel::PixelModel() %d", int(pixelModelList.size()));
    // The string-based connect is made only when the manager's class really has this slot;
    // otherwise Qt would print a warning at run time for each model.
    if (parentManager && parentManager->metaObject()->indexOfSlot("slotPaintPreview(QImage)") >= 0)
        connect(this, SIGNAL(signalPaintQImage(QImage)), parentManager, SLOT(slotPaintPreview(QImage)));
}

PixelModel::~PixelModel()
{
    disconnect(this, SIGNAL(signalPaintQImage(QImage)), nullptr, nullptr);
    curMat.release();
    bakMat.release();
    // Finds nothing when the model was already unregistered by ReleasePixelModelList or
    // RemoveAndGetPixelModel, which is harmless.
    pixelModelList.removeAll(this);
    qCDebug(lcPixelModel, "PixelModel::~PixelModel() %d", int(pixelModelList.size()));
}

// Runs at construction and again whenever the matrix is replaced, so no adjustment, offset, level
// or channel choice carries over from the picture before.
void PixelModel::Init()
{
    InitAdjustParameter(adjustParam.brightness, -255, 255, 0, 0);
    // Gamma is stored times 100, so its neutral value is 100 (1.0), while the other adjustments
    // are neutral at 0.
    InitAdjustParameter(adjustParam.gamma, 1, 200, 100, 100);
    InitAdjustParameter(adjustParam.contrast, -80, 80, 0, 0);
    InitAdjustParameter(adjustParam.saturation, -180, 180, 0, 0);
    InitAdjustParameter(adjustParam.sharpness, 0, 30, 0, 0);
    imageParam.offset = QPoint(0, 0);
    lastAdjustKind = AdjustNone;
    dyeConfigManager.Init();
    InitLevelsParameters();
    selectedChannel = 0;
    // With channel 0 (all) selected, GetLevel reads the previous channel's pair, so a colour image
    // starts out reading levels[2].
    previousChannel = 3;
}

void PixelModel::InitAdjustParameter(ADJUST_PARAM_ELEMENT& element, int minValue, int maxValue, int value,
                                     int initValue)
{
    element.minValue = minValue;
    element.maxValue = maxValue;
    element.value = value;
    element.initValue = initValue;
}

// --- Registry -----------------------------------------------------------------

PixelModel* PixelModel::GetPixelModel(int index)
{
    return index >= 0 && index < pixelModelList.size() ? pixelModelList.at(index) : nullptr;
}

int PixelModel::GetPixelModelCount()
{
    return pixelModelList.size();
}

// A linear search by thumbnail; a null item matches the first model that has no thumbnail yet.
int PixelModel::GetPixelModelIndex(QObject* item)
{
    for (int i = 0; i < pixelModelList.size(); ++i) {
        if (pixelModelList.at(i)->thumbnail == item)
            return i;
    }
    return -1;
}

bool PixelModel::IsPixelModelExist(QObject* item)
{
    return GetPixelModelIndex(item) >= 0;
}

void PixelModel::SetAllImageChecked(bool value)
{
    // qAsConst keeps the range loop from detaching, and so copying, the implicitly shared list.
    for (PixelModel* model : qAsConst(pixelModelList))
        model->checked = value;
}

void PixelModel::SetImageChecked(QObject* item, bool value)
{
    // An unknown item gives index -1, which GetPixelModel turns into null, so nothing is changed.
    if (PixelModel* model = GetPixelModel(GetPixelModelIndex(item)))
        model->checked = value;
}

void PixelModel::GetCheckedImageList(QList<PixelModel*>& list) const
{
    int found = 0;
    for (PixelModel* model : qAsConst(pixelModelList)) {
        if (model->parentManager == parentManager && model->checked) {
            list.append(model);
            ++found;
        }
    }
    qCDebug(lcPixelModel, "GetCheckedImageList(): %d/%d", found, int(pixelModelList.size()));
}

void PixelModel::ReleasePixelModelList(PixelModel* keep)
{
    QObject* const manager = parentManager; // this model may be deleted below
    // Walks backwards so that removing an entry does not shift the ones still to be visited.
    for (int i = pixelModelList.size() - 1; i >= 0; --i) {
        // Deleting a model can run code that shortens the list further, so the index is checked
        // again before each access.
        if (i >= pixelModelList.size())
            continue;
        PixelModel* model = pixelModelList.at(i);
        if (model == keep || model->parentManager != manager)
            continue;
        // Unregistered before deletion, so nobody can find a half-destroyed model in the list.
        // After the delete only locals and the static list are used, because the deleted model may
        // be this one.
        pixelModelList.removeAt(i);
        delete model;
    }
}

PixelModel* PixelModel::RemoveAndGetPixelModel()
{
    if (pixelModelList.size() <= 2)
        return nullptr;
    // A model that is no longer registered skips the removal, but the search for a remaining model
    // of the same manager still runs.
    const int at = pixelModelList.lastIndexOf(this);
    if (at >= 0)
        pixelModelList.removeAt(at);
    for (PixelModel* model : qAsConst(pixelModelList)) {
        if (model->parentManager == parentManager)
            return model;
    }
    return nullptr;
}

// --- Image and file ---------------------------------------------------------------

namespace {
// Atomic because ReadFile may load it on a worker thread while another thread sets it.
std::atomic<PixelModel::FileReader> fileReader{nullptr};
} // namespace

void PixelModel::SetFileReader(FileReader reader)
{
    fileReader = reader;
}

PixelFile PixelModel::ReadFile(const QString& path)
{
    // Loaded once into a local, so the null test and the call use the same pointer.
    if (FileReader reader = fileReader.load())
        return reader(path);
    PixelFile content;
    const QString suffix = QFileInfo(path).suffix();
    bool multiFrame = true;
    // The suffix is compared exactly, case included; "tif" takes the multi-frame path, while
    // "tiff" goes to the single-picture reader.
    if (suffix == QLatin1String("spe"))
        FormatBridge::GetSpeMatVector(path, content.frames, content.expansionArea);
    else if (suffix == QLatin1String("tif"))
        FormatBridge::GetTIFMatVector(path, content.frames);
    else if (suffix == QLatin1String("hvr"))
        FormatBridge::GetHvrMatVector(path, content.frames);
    else
        multiFrame = false;
    if (multiFrame) {
        // A reader that delivered nothing leaves the picture empty.
        if (!content.frames.isEmpty())
            content.picture = content.frames.front();
    } else {
        FormatBridge::ReadImage(path, content.picture, 0);
    }
    if (content.picture.empty())
        qCWarning(lcPixelModel, "PixelModel::ReadFile: no picture in %s", qPrintable(path));
    return content;
}

bool PixelModel::SetImage(const QString& path, const QImage& image, void* matrix)
{
    if (!path.isEmpty()) {
        SetImage(path, ReadFile(path));
    } else {
        filePath = path;
        // Cloned so that the model does not depend on the caller's matrix, which may be changed or
        // freed afterwards.
        curMat = matrix ? static_cast<cv::Mat*>(matrix)->clone() : cv::Mat();
        // This picture did not come from a file, so it counts as changed from the start, unlike
        // one that was read.
        changed = true;
        TakeCurrentMat();
    }
    if (!image.isNull())
        PaintQImage(image);
    return true;
}

void PixelModel::SetImage(const QString& path, PixelFile content)
{
    filePath = path;
    frames = std::move(content.frames);
    expansionArea = std::move(content.expansionArea);
    curMat = std::move(content.picture);
    changed = false;
    TakeCurrentMat();
}

void PixelModel::TakeCurrentMat()
{
    // A deep copy: assigning the matrix would share its pixels, and in-place work on curMat would
    // then alter the backup too.
    bakMat = curMat.clone();
    adjustMat.release();
    // Must come before the levels by depth, since Init sets every pair to 0..255 and would undo
    // the 0..65535 range of a 16-bit picture.
    Init();
    if (!curMat.empty())
        InitLevelsParametersByDepth();
}

bool PixelModel::SetImage(int index)
{
    // Files with a single picture have no frames, so each index is refused and the model stays
    // untouched.
    if (index < 0 || index >= frames.size())
        return false;
    curMat = frames.at(index);
    changed = false;
    bakMat = curMat.clone();
    Init();
    return true;
}

// Empties the model but leaves it registered and alive; clearing the thumbnail stops lookups by
// that item from finding it.
void PixelModel::CloseImage()
{
    bakMat.release();
    curMat.release();
    adjustMat.release();
    filePath.clear();
    changed = false;
    checked = false;
    thumbnail = nullptr;
}

bool PixelModel::SaveImage(const QString& path)
{
    if (curMat.empty())
        return false;
    if (mediacodecs::WriteImage(QFile::encodeName(path).toStdString(), curMat))
        return true;
    qCWarning(lcPixelModel, "PixelModel::SaveImage %s: not written", qPrintable(path));
    return false;
}

QString PixelModel::GetImageFileName() const
{
    return QFileInfo(filePath).fileName();
}

// Negative origins shorten the rectangle: x = -5 with width 20 gives left 0 and w = 15. On 100
// columns, x = 90 with width 20 gives w = 100 - 90 = 10. A rectangle with nothing inside gives an
// empty matrix. Clone the result before writing to it, as it shares pixels with curMat.
cv::Mat PixelModel::CropImage(int x, int y, int width, int height) const
{
    if (curMat.empty())
        return cv::Mat();
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int w = x + width > curMat.cols ? curMat.cols - left : width + std::min(x, 0);
    const int h = y + height > curMat.rows ? curMat.rows - top : height + std::min(y, 0);
    if (w <= 0 || h <= 0 || left >= curMat.cols || top >= curMat.rows)
        return cv::Mat();
    return curMat(cv::Rect(left, top, w, h));
}

int PixelModel::GetActualDepth() const
{
    // For this format the depth is asked of the file itself, since the matrix type tells only how
    // the samples are stored in memory.
    if (QFileInfo(filePath).suffix() == QLatin1String("hvr"))
        return FormatBridge::GetHvrImageDepth(filePath);
    switch (curMat.depth()) {
    case CV_32S:
        return 32;
    case CV_16U:
        return 16;
    default:
        return 8;
    }
}

QString PixelModel::GetImageType() const
{
    const bool colour = curMat.channels() > 1;
    const bool eight = curMat.depth() == CV_8U;
    if (colour)
        return eight ? QStringLiteral("Color 8bpp") : QStringLiteral("Color 16bpp");
    return eight ? QStringLiteral("Mono 8bpp") : QStringLiteral("Mono 16bpp");
}

int PixelModel::GetBakMatPixelSize() const
{
    return bakMat.channels() > 0 ? bakMat.depth() / bakMat.channels() : 0;
}

// The bounds let the picture shift by at most its size less one pixel: 640 columns give -639 to
// 639, so one column still overlaps its original place.
void PixelModel::SetOffsetPoint(QPoint point)
{
    point.setX(CommonKit::GetRangeValue(point.x(), 1 - curMat.cols, curMat.cols - 1));
    point.setY(CommonKit::GetRangeValue(point.y(), 1 - curMat.rows, curMat.rows - 1));
    imageParam.offset = point;
}

// --- Levels and channel -----------------------------------------------------------

// Side 0 is the left level, side 1 the right one. A mono image uses the
// first pair; a colour image the pair of the selected channel, or, with all
// channels selected, reads the previous channel's pair and writes every pair.
int PixelModel::GetLevel(int side) const
{
    if (curMat.channels() <= 1)
        return int(levels[0][side]);
    // After channel 2 and then 0 are selected, previousChannel is 2 and levels[1] is read.
    // Selecting 0 twice makes the previous channel 0, which qBound lifts to 1, so levels[0] is
    // read.
    const int channel = selectedChannel == 0 ? previousChannel : selectedChannel;
    return int(levels[qBound(1, channel, 3) - 1][side]);
}

void PixelModel::SetLevel(int side, int value)
{
    if (curMat.channels() <= 1) {
        levels[0][side] = value;
    } else if (selectedChannel == 0) {
        for (auto& pair : levels)
            pair[side] = value;
    } else {
        levels[qBound(1, selectedChannel, 3) - 1][side] = value;
    }
}

void PixelModel::InitLevelsParameters()
{
    for (auto& pair : levels) {
        pair[0] = 0;
        pair[1] = 255;
    }
}

void PixelModel::InitLevelsParametersByDepth()
{
    if (curMat.empty())
        return;
    // The right level starts at the largest sample value for 8-bit and 16-bit data, so the full
    // range is shown.
    const double top = curMat.depth() == CV_16U ? 65535 : 255;
    for (auto& pair : levels) {
        pair[0] = 0;
        pair[1] = top;
    }
}

void PixelModel::SetSelectedChannel(int channel)
{
    // Has to be saved before the new channel overwrites it, because GetLevel falls back to it when
    // all channels are selected.
    previousChannel = selectedChannel;
    selectedChannel = channel;
    qCDebug(lcPixelModel, "[%s:%d %s] PixelModel::SetSelectedChannel: %d (previous: %d)", __FILE__, __LINE__,
            Q_FUNC_INFO, selectedChannel, previousChannel);
}
