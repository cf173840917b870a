#pragma once
// Stand-in for the maker's still-image library: the document manager of one
// image view. It is a report view manager (SheetWriter) that owns the image
// models (PixelModel) opened in its view; one of them is current. Lives on
// the GUI thread; the camera update thread calls SetImage and NewPixelModel
// while it opens files (the GUI waits meanwhile).
#include "RoiAnalysisInfo.h"
#include "SheetWriter.h"
#include "picturestore_export.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class PixelModel;
class QGraphicsScene;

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
    // A model for the thumbnail's file (an existing one of that thumbnail is
    // reused); it becomes current.
    PixelModel* NewPixelModel(const QString& path, QObject* thumbnail);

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
    void SetProcessType(int type) { processType = type; }
    bool GetFluorescenceSynthesisState() const { return fluorescenceSynthesis; }
    void SetFluorescenceSynthesisState(bool on) { fluorescenceSynthesis = on; }
    // The current image has colour channels.
    bool IsSupportRedGain() const;
    // Keeps what the current image previews (adjustments, levels, a
    // processing result) as its new base: later adjustments start from it.
    // `code` names the kind applied (0 binarization and smoothing, 4 colour,
    // 6 deconvolution, 10 levels); each keeps the shown image. Nothing
    // happens while no image is open.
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
    // The current image's file.
    QString GetFileName() const override;
    // The rectangles last given for export.
    void ExportROIAnalysisInfo(const QVector<QRectF>& rects);
    QVector<QRectF> GetExportedROIRects() const { return exportedRects; }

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

protected:
    QImage ViewPicture() const override { return picture; }

public slots:
    // Every model of this manager paints through here.
    void slotPaintPreview(QImage image);

private:
    PixelModel* ModelOf(QObject* thumbnail) const;
    // Makes `model` current and repaints it (an empty model clears the view).
    void MakeCurrent(PixelModel* model);
    // After a file was read into the current model: an SPE file is announced.
    void AnnounceOpened(const QString& path);

    // The models (in the image models' registry) belong to this manager; the
    // current one is always among them.
    PixelModel* current = nullptr;
    QImage picture;
    int processType = 0;
    bool fluorescenceSynthesis = false;
    QVector<QRectF> exportedRects;
    // The last row and column handed to the spectral image view.
    QVector<int> rowCurve;
    QVector<int> columnCurve;
};
