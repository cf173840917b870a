#pragma once
// The still-image document manager of one image view. It is a report view
// manager (SheetWriter) that owns the image models (PixelModel) opened in its
// view; one of them is current. Lives on the GUI thread; the camera update
// thread calls SetImage while it opens a file (the GUI waits meanwhile), and
// reads the files of the models NewPixelModel makes on the GUI thread.
#include "RoiAnalysisInfo.h"
#include "SheetWriter.h"
#include "picturestore_export.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class AdvancedProcessManager;
class MultiImageRun;
class QProgressDialog;
class FluorescenceSynthesisManager;
class PixelModel;
struct PixelFile;
class QMouseEvent;
struct ADJUST_PARAM;
class QGraphicsScene;
class QWidget;

class PICTURESTORE_EXPORT PictureStore : public SheetWriter
{
    Q_OBJECT
public:
    explicit PictureStore(QGraphicsScene* scene, QObject* parent = nullptr);
    ~PictureStore() override;

    // The current image model: never null (an empty one when nothing is open).
    PixelModel* GetCurrentPixelModel() const { return current; }
    // Every model of this manager, in the registry's order.
    QList<PixelModel*> GetPixelModelList() const;

    // Opens `path` into the current model (or shows `image`, or clones the
    // cv::Mat `matrix`), then paints it. False when nothing could be read.
    bool SetImage(const QString& path, const QImage* image, void* matrix);
    // Keeps the current model as an opened image and starts a new, empty
    // current model for the next SetImage (nothing changes while the current
    // model holds no image and no thumbnail).
    void SavePreviousImage();
    // A file read into `model` (made current for the read, after
    // SavePreviousImage) gave no image: its thumbnail has no model then, and
    // `previous`, the model current before, is current again and shown (no
    // image is shown when there was none). Nothing while `model` holds an
    // image or is no longer current; true when it was dropped.
    bool DropFailedOpen(PixelModel* model, PixelModel* previous);
    // A model for the thumbnail's file (an existing one of that thumbnail is
    // reused); it becomes current and is painted.
    PixelModel* NewPixelModel(const QString& path, QObject* thumbnail);
    // The same with the file read beforehand (PixelModel::ReadFile, on any
    // thread): a new model takes `content`, which an existing one does not
    // need. Without `content` a thumbnail that has no model gets none (null
    // is returned, nothing changes): no file is read here.
    PixelModel* NewPixelModel(const QString& path, QObject* thumbnail, PixelFile* content);
    // The thumbnail has a model of this manager.
    bool HasPixelModel(QObject* thumbnail) const { return ModelOf(thumbnail) != nullptr; }

    // No image in the current model.
    bool IsNonImage() const;
    // The current model shows this thumbnail.
    bool IsThumbnailOpened(QObject* thumbnail) const;
    // Closes the current model's image; closes the model of `thumbnail`.
    void CloseImage();
    void CloseImage(QObject* thumbnail);
    void CloseAllImage();
    // The model of `thumbnail` now reads from `path` (the file was renamed).
    void SetFilePath(QObject* thumbnail, const QString& path);

    // Processing type of the view (0 none) and fluorescence synthesis.
    int GetProcessType() const { return processType; }
    // Starts previewing a processing mode (0 none, 3 colour composite, 5
    // binarization, 6 deconvolution, 7 smoothing, 9 automatic counting).
    // Leaving binarization, deconvolution or smoothing for another mode
    // without applying it drops what it previews: the committed image is
    // shown again. Mode 3 turns the composite selection on, any other off.
    void SetProcessType(int type);
    // Drops what the current image previews and shows its base again; `code`
    // names the kind dropped (4 colour, 6 deconvolution, 7 smoothing, 12
    // background subtraction). Nothing happens while no image is open.
    void ResetCurImage(int code);
    // The current image has colour channels.
    bool IsSupportRedGain() const;
    // Keeps what the current image previews (adjustments, levels, a
    // processing result) as its new base: later adjustments start from it.
    // `code` names the kind applied (0 binarization and smoothing, 4 colour,
    // 6 deconvolution, 10 levels); each keeps the shown image. Nothing
    // happens while no image is open. The previewed mode ends (0) and the
    // panes are told (notification 75): the adjustment values start again.
    void SetAdjustApply(int code);

    // Line profile of the current image along the view's line-profile graphic
    // (emits signalUpdateLineProfileData).
    void UpdateLineProfileData();
    // Statistics and histogram of the selected ROI of the current image in
    // the selected channel (emits signalROIAnalysisInfoUpdate); with index
    // -1, or without an image or a selected rectangle, nothing is sent and
    // the result is false.
    bool SetROIAnalysisInfo(int index, int option) override;
    // The channel of the statistics (also the image model's channel).
    void SetSelectedChannel(int channel) override;
    // Asks for a CSV file and writes one row of statistics per rectangle.
    void ExportAllROIAnalysisInfo() override;
    // The statistics rows of the current image's rectangles, header first.
    QList<QStringList> ROIAnalysisRows();
    bool isDynamicManager() const override { return false; }
    // The rectangles last given for export.
    void ExportROIAnalysisInfo(const QVector<QRectF>& rects);
    QVector<QRectF> GetExportedROIRects() const { return exportedRects; }

    // ---- Levels, statistics, colour and deconvolution of the current image
    // The histogram of the current image's base in the selected channel
    // (grey for channel 0): 65,536 bars in thousandths of the highest one;
    // `min` and `max` get the smallest and the largest count. The array is
    // this manager's and valid until the next call. GUI thread.
    int* GetHistogramData(int& min, int& max);
    // The black and the white display level of the selected channel; the
    // image is shown stretched between them.
    void SetLeftLevel(int value);
    void SetRightLevel(int value);
    // Levels that clip one percent at each end, then shown.
    void CalculateAutoLevel();
    // Levels back to the whole range of the depth; the base is shown again.
    void SetDefaultLevels();
    // The bit range the histogram shows (4 up to GetActualDepth()).
    void SetShowBit(int bits);
    // The bit depth of the current image's samples (8, the stored depth of a
    // raw sequence, 16, 32); 8 with no image.
    int GetActualDepth() const;
    // Count, minimum, maximum, mean and standard deviation (population form)
    // of the current image in the selected channel, as texts; empty with no
    // image.
    QStringList GetStaticsDataList() const;
    // The grey value of every pixel, row by row (`count` gets width x
    // height); empty with no image.
    QVector<double> GetAllGrayValue(int& count) const;
    QSize GetImageSize() const;
    // Colours the current image as its own dye record says (a dye colour, a
    // palette, or nothing while the record is not applied); SetUndye shows
    // the image uncoloured.
    void SetDye();
    void SetUndye();
    // Builds the colour composite of the checked images of this manager:
    // each one's shown colours, moved by its offset point, added up in 8-bit
    // colour over the first one's size. The source selection ends and the
    // composite opens as a new image copy (slotNewImageCopy: its thumbnail
    // is announced for the strip). False (nothing opened) without a checked
    // image.
    bool FluorescenceSynthesis();
    // The source selection of a colour composite is on (set while a manager's
    // mode is 3). A change shows or hides the film strip's select buttons
    // (SettingsHub::SetSelectButtonVisible); its end also unchecks every
    // image. GUI thread.
    static bool GetFluorescenceSynthesisState();
    static void SetFluorescenceSynthesisState(bool on);
    // Deconvolves the current image (the blind deconvolution engine) and,
    // back on the GUI thread, previews the result (mode 6: apply keeps it,
    // reset drops it). Blocks; meant for a worker thread while the GUI
    // thread runs a modal progress dialog, so the image cannot change
    // meanwhile: the worker reads a copy of the shown matrix and never
    // touches the model itself. False when it failed or was stopped.
    bool DoDeconcolution(int iterations, int kernelSize);
    // Progress 0..1 of the running deconvolution (0 until this run reports),
    // and a request to stop it
    // (a request that comes before the engine starts is asked again at the
    // next progress query, and a stopped run previews nothing). Both are
    // thread-safe and return at once.
    float GetDeconcolutionProgress();
    bool StopDeconcolution();

    // ---- Spectral image view --------------------------------------------
    // The row and the column of the current image through `point` (image
    // pixels): emits signalUpdateLevel with the image's display levels, then
    // sglUpdateHorizontalCurve with the whole row and the part of it that
    // `region` shows, and sglUpdateVerticalCurve with the column likewise.
    // `region` holds the visible fractions left, top, right and bottom in
    // its x, y, width and height fields. Values are the image's own (the
    // grey value of a colour image). The arrays stay valid until the next
    // call. Nothing when no image is open or the point lies outside it;
    // `option` is reserved (0).
    void GetIntensityCurveHistogramData(QPointF point, QRectF region, int option);
    // The formula of the current image's expansion area (from its file).
    QString GetExpansionArea() const;
    // Paints the current image again (nothing when none is open).
    void DrawImage();
    // Gives the current image a pseudo-colour palette and tells the views
    // (false when no image is open).
    bool SetPseudo(const QVector<QColor>& colours);

    // The last painted picture of the current model.
    QImage GetPicture() const { return picture; }

    // Rotation of the shown image in degrees (read by the read-out).
    int rotate = 0;

    // ---- Read by the still-image panes ------------------------------------
    // The current image model (never null); follows every change of image.
    PixelModel* const& pixelModel = current;
    // The previewed processing mode (see SetProcessType).
    int processType = 0;
    // The bit depth the image is shown at, and the threshold in force after
    // the last binarization.
    int showBit = 8;
    int thresholdValue = 0;
    // The last picture shown of the current image.
    const QImage& displayImage = picture;

    // ---- Adjustment, binarization, colour and smoothing --------------------
    // Each operation works on the current image and repaints it; with no
    // image open it does nothing.
    // Brightness, gamma x 100, contrast, saturation and sharpness of the
    // current image (the third field of each element is the current value).
    ADJUST_PARAM GetAdjustParameter() const;
    // Shows the image with one adjustment changed; the others stay. Gamma is
    // given x 100 (150 is 1.50).
    void SetBrightVal(int value);
    void SetGammaVal(int value);
    void SetContrastVal(int value);
    void SetSaturateVal(int value);
    void SetSharpenVal(int value);
    // Drops every adjustment: the committed image is shown again.
    void SetAdjustDefault();
    // Shows the committed image as black and white through its grey values:
    // OpenCV threshold type 0 (fixed at `thresh`) or 8 (Otsu's automatic
    // threshold). `thresholdValue` then holds the threshold in force, which
    // is also returned.
    double Threshold(double thresh, double maxval, int type);
    // Colour planes of the committed image: `op` 0 clears plane `channel`,
    // 1 keeps only that plane, 2 inverts every plane (`channel` unused).
    // Planes are in OpenCV order: 2 red, 1 green, 0 blue.
    void ColorDecomposition(int op, int channel);
    // Smooths the committed image with a (2 radius + 1) square kernel: type
    // 1 box filter, 2 median, any other Gaussian.
    void Smooth(int type, int radius);

    // ---- Still image view -----------------------------------------------
    // Shows this manager's pictures in `view`: its slotPaintPreview(QImage),
    // or with `staticView` its slotPaintStaticPreview(QImage) when it has
    // one (the spectral image view). The picture shown now is handed over
    // at once; connecting the same view twice connects it once.
    void ConnectWidthDrawView(QObject* view, bool staticView);
    // Shows frame `index` of the current multi-frame file (a raw sequence,
    // a multi-page TIFF, an SPE file); false outside its frames.
    bool SetImage(int index);
    // Frames of the current file: 1 for a single picture, 0 with no image.
    int GetFrameCount() const;
    // The current image came from a ".hvr" raw sequence.
    bool IsHvrImage() const;
    // "width x height" of the current image ("640x480"); empty with none.
    QString GetImageSizeString() const;
    // The value of the current image under `pos` ("4095", or "(r, g, b)"
    // for colour); empty outside the image.
    QString GetPixelString() const;
    // The title of the current image: its file name and size
    // ("name.tif 640x480"); empty with no image.
    QString GetFileInfo() const;
    // The current image's file name without its folder.
    QString GetFileName() const override;
    // Writes the shown image to `path` in the format of its suffix (".tif",
    // ".tiff", ".png", ".jpg", ".jpeg", ".bmp"); false, and nothing
    // written, with no image, another suffix or a failed write.
    bool SaveImageAs(const QString& path);
    // Asks the user for the save-as path (the suggested path is given);
    // an empty answer cancels. The default shows a file dialog over the
    // connected view.
    void SetSavePathChooser(std::function<QString(const QString& suggested)> chooser);

    // ---- Main window links -------------------------------------------------
    // The current image holds 32-bit samples (integer or floating point),
    // which the pixel panes cannot work on.
    bool Is32BitMat() const;
    // The process-wide managers of merged images and of fluorescence
    // synthesis; each hands a finished image over as a new image copy.
    static AdvancedProcessManager* GetAdvancedProcessManager();
    static FluorescenceSynthesisManager* GetFluorescenceSynthesisManager();

signals:
    // The profile array stays the manager's and is valid during the call
    // only: receivers copy it (emitted on the GUI thread).
    void signalUpdateLineProfileData(double* data, int count);
    // The statistics of the selected rectangle, by value.
    void signalROIAnalysisInfoUpdate(ROI_ANALYSIS_INFO info);
    void signalPaintQImage(QImage image);
    // Spectral image view: the row and column curves, the display levels,
    // the pseudo-colour palette; the shown image was closed (reset info) or
    // replaced by another (reset size); an SPE file was opened.
    void sglUpdateHorizontalCurve(int* data, int size, int offset, int count);
    void sglUpdateVerticalCurve(int* data, int size, int offset, int count);
    void signalUpdateLevel(int leftLevel, int rightLevel);
    void signalUpdatePseudoColor(const QVector<QColor> colors);
    void signalResetImageInfo();
    void signalResetImageSize();
    void signalOpenPrismDoc();
    // Still image view: start (true) or stop the crop rectangle of the
    // selection overlay (kind 0); the file name of the shown image; the
    // number of frames of a newly shown file; its title (GetFileInfo).
    void signalSetCropState(int type, bool value);
    void signalUpdateFileName(QString name);
    void signalCurrentFileFrameNumber(int count);
    void signalUpdateFileNameAndSize(QString text);
    // A new image copy was opened: its thumbnail for the strip. The tile
    // made for it is the tile of the current model (whoever makes it gives
    // it to the model: SetThumbnail), so that the image is open as any other
    // and a click on its tile shows it again.
    void sglAddThumbnail(QImage image);

protected:
    QImage ViewPicture() const override { return picture; }
    // The files of the opened images, once each (PictureStoreReport.cpp).
    QStringList ReportFilePaths() const override;

public slots:
    // Every model of this manager paints through here.
    void slotPaintPreview(QImage image);
    // Toolbar actions on the current image: 0 rotates by 90 degrees
    // clockwise, 1 flips horizontally, 2 vertically; the crop rectangle is
    // started, and a finished one (takeEffect) cuts the image to it; the
    // image is saved under a path the user chooses; the per-frame header
    // dialog of a raw sequence is shown.
    void slotRotateImage(int type);
    void slotImageCrop();
    void slotCrop(int x, int y, int width, int height, bool takeEffect);
    void slotSaveImageAs();
    void slotImageInfo();
    // Opens the cv::Mat that `matrix` points to as a new image of this
    // manager (the image shown before stays opened) and announces its
    // thumbnail; nothing for a null or empty matrix.
    void slotNewImageCopy(void* matrix);
    // Mouse events of this manager's view: a press starts, a drag with the
    // left button moves the end of the line-profile graphic.
    void slotMouseMoveEvent(QMouseEvent* event);
    void slotMousePressEvent(QMouseEvent* event, QPointF point);
    void slotMouseReleaseEvent(QMouseEvent* event);
    void slotMouseDoubleClickEvent(QMouseEvent* event);

private:
    PixelModel* ModelOf(QObject* thumbnail) const;
    // The thumbnail's model becomes current; a thumbnail without one gets a
    // model that `open` fills with its image.
    PixelModel* ShowModelOf(const QString& path, QObject* thumbnail,
                            const std::function<void(PixelModel*)>& open);
    // After a file was read into the current model: an SPE file is announced.
    void AnnounceOpened(const QString& path);
    // Tells the still views what is shown now: file name, title, frames; the
    // histogram's shown bits become the image's depth.
    void AnnounceShown();
    // A picture made here (a merge, a composite, another page of the file)
    // is shown: the panes that describe the shown image (histogram and
    // statistics, ROI analysis, line profile, ...) are refreshed, as they are
    // once an opened file is read.
    void AnnounceNewPicture();
    // The first connected view still alive, as the parent of dialogs.
    QWidget* DialogParent() const;

    // The bits the histogram may show: its 65536 bins hold 16.
    static constexpr int kLowestShownBits = 4;
    static constexpr int kHighestShownBits = 16;

    // The models (in the image models' registry) belong to this manager; the
    // current one is always among them.
    PixelModel* current = nullptr;
    // Hands the current image from the thread that reads it to the
    // deconvolution worker: a file is read into the current model, and
    // `current` is changed, under this lock; the worker takes its copy of
    // the current matrix under it. The worker thus sees the whole picture
    // the update thread read, ordered by this lock and not only by the queued
    // signals in between.
    mutable QMutex handOverMutex;
    QImage picture;
    // The histogram handed out by GetHistogramData.
    std::vector<int> histogramBars;
    // A finished deconvolution waiting for the GUI thread to preview it:
    // set by the worker and taken by ShowDeconvolution, both under
    // handOverMutex.
    struct DeconvolutionResult;
    std::shared_ptr<DeconvolutionResult> deconvolutionResult;
    // Previews the waiting deconvolution result (GUI thread, queued by the
    // worker).
    Q_INVOKABLE void ShowDeconvolution();
    // A stop asked of the running deconvolution (any thread).
    std::atomic<bool> deconvolutionStopAsked{false};
    // The engine still reports the previous run's progress until the new run
    // has set itself up: the value it showed when this run began, and
    // whether it may still be that old value.
    std::atomic<float> staleDeconvolutionProgress{0.0f};
    std::atomic<bool> deconvolutionSettingUp{false};
    QVector<QRectF> exportedRects;
    // The last row and column handed to the spectral image view.
    QVector<int> rowCurve;
    QVector<int> columnCurve;
    // The still views that show this manager's pictures.
    QList<QPointer<QObject>> drawViews;
    // The rotation of every model (degrees, clockwise); `rotate` is the
    // current model's.
    QHash<const PixelModel*, int> rotations;
    std::function<QString(const QString&)> savePathChooser;

    // ---- Background subtraction and the multi-image mode ----------------------
public:
    // Subtracts from the current image what the still-image settings
    // (ImageConfigManager) switch on at this moment: the background image
    // from the committed image, then the reference image from that, each
    // clipped at zero, and shows the result. Each is a TIFF or ".hvr" file
    // (another suffix: its first picture); a file of several frames counts
    // as their mean. SetAdjustApply keeps the result, ResetCurImage(12)
    // drops it, and a new subtraction starts again from the image before
    // the one not applied yet. False, changing nothing, with both switches
    // off; also without an image or with a file that cannot be read or does
    // not match the image in size, channels and depth, which the user is
    // told. GUI thread.
    bool SubtractBackgroundImage();
    // The multi-image mode: 1 focus stacking, 2 high dynamic range, 3
    // stitching, 0 none (any other value is ignored). Modes 1 to 3 show the
    // selection bar over the view (how many images are chosen, Run and
    // Cancel); 0 ends the mode, hides the bar and stops a merge not
    // finished. GUI thread.
    void SetAdvancedProcessType(int type);
    int GetAdvancedProcessType() const { return advancedProcessType; }

    // ---- Several images into one ---------------------------------------------
    // The image files chosen for the multi-image mode, in the order chosen
    // (the file strip's selection, or the file view's merge list); kept
    // also while no mode is on, so that a selection made before the mode
    // started counts.
    void SetMultiImageSelection(const QStringList& paths);
    QStringList GetMultiImageSelection() const { return multiImageSelection; }
    // Starts merging the chosen images in the current mode on a worker,
    // with a progress dialog whose Cancel stops it and leaves nothing
    // behind. The result opens as a new unsaved image and the mode ends.
    // Fewer than two images, unreadable files, other sizes or mixed depths
    // are told by message and change nothing (the mode stays). False when
    // nothing was started.
    bool RunMultiImage();
    // Cancels the selection: the mode ends (as Escape does).
    void CancelMultiImage();
    bool IsMultiImageRunning() const;
    // The selection bar (null before a mode was first started).
    QWidget* GetMultiImageBar() const;
    // The message shown last by the multi-image mode (tests and the log).
    QString GetMultiImageMessage() const { return multiImageMessage; }

signals:
    // A merge ended: `opened` when its result opened as a new image.
    void signalMultiImageFinished(bool opened);

private:
    void ShowMultiImageBar();
    void UpdateMultiImageBar();
    void MultiImageRunEnded();
    void TellMultiImageProblem(int problem, const QString& file);
    QString MultiImageModeTitle() const;

    QStringList multiImageSelection;
    QPointer<QWidget> multiImageBar;
    std::unique_ptr<MultiImageRun> multiImageRun;
    QPointer<QProgressDialog> multiImageProgress;
    QString multiImageMessage;

private:
    // The subtraction not applied yet: the model, its committed image before
    // and after. Restoring it (ResetCurImage(12), a new subtraction) puts
    // the image before back while the model still holds the image after.
    struct PendingSubtraction;
    void DropPendingSubtraction();
    std::shared_ptr<PendingSubtraction> pendingSubtraction;
    int advancedProcessType = 0;
};
