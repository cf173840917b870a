#pragma once
// The model of one opened still image: the current, backup and adjustment
// base matrices, the frames of a multi-frame file, the adjustment values,
// display levels per channel, the selected channel and the view offset. It
// performs the per-image processing and paints: every repaint emits
// signalPaintQImage to the owning image manager and posts notification 22.
//
// A static registry holds every model in creation order. Models and the
// registry have no lock: use them from one thread at a time (the GUI thread,
// or the camera update thread while it opens a file).
#include "pixelmodel_export.h"

#include "DyeConfigManager.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <opencv2/core.hpp>

struct ADJUST_PARAM_ELEMENT
{
    int minValue;
    int maxValue;
    int value;
    int initValue; // kept for the panes; the model does not use it
};

// Brightness, gamma x 100, contrast, saturation and sharpness, in this order.
struct ADJUST_PARAM
{
    ADJUST_PARAM_ELEMENT brightness;
    ADJUST_PARAM_ELEMENT gamma;
    ADJUST_PARAM_ELEMENT contrast;
    ADJUST_PARAM_ELEMENT saturation;
    ADJUST_PARAM_ELEMENT sharpness;
};

// What an image file holds once read (PixelModel::ReadFile): the picture
// shown first, every frame of a multi-frame file and an SPE file's expansion
// area. Nothing of it belongs to a model.
struct PixelFile
{
    cv::Mat picture;
    QVector<cv::Mat> frames;
    QString expansionArea;
};

struct IMAGE_PARAM
{
    QPoint offset; // view offset
};

class PIXELMODEL_EXPORT PixelModel : public QObject
{
    Q_OBJECT
public:
    // Adjustment kinds of the adjustment base.
    enum AdjustKind { AdjustNone = 0, AdjustBright, AdjustContrast, AdjustGamma, AdjustSaturate, AdjustSharpen };

    explicit PixelModel(QObject* parentManager = nullptr);
    ~PixelModel() override;

    // --- Registry -------------------------------------------------------------
    // The model at the registry index; null outside the registry.
    static PixelModel* GetPixelModel(int index);
    static int GetPixelModelIndex(QObject* thumbnail);
    static bool IsPixelModelExist(QObject* thumbnail);
    static void SetAllImageChecked(bool checked);
    static void SetImageChecked(QObject* thumbnail, bool checked);
    static int GetPixelModelCount();
    // Appends every checked model of this model's manager, in registry order.
    void GetCheckedImageList(QList<PixelModel*>& list) const;
    // Deletes every model of this model's manager except `keep` (which may be
    // this model).
    void ReleasePixelModelList(PixelModel* keep);
    // With more than two registered models: unregisters this model (without
    // deleting it) and returns the first remaining model of its manager, or
    // null. With two or fewer: null, nothing changes.
    PixelModel* RemoveAndGetPixelModel();

    // --- Image and file ---------------------------------------------------------
    // Reads the file at `path` by its suffix: "spe", "tif", "hvr" every
    // frame, anything else one picture (an unreadable file gives an empty
    // picture). Touches no model: thread-safe, meant for a worker while the
    // GUI thread goes on (a raw sequence or a stack takes a while).
    static PixelFile ReadFile(const QString& path);
    // Tests: files are read by `reader` instead (null: by their own
    // readers). Set while no file is being read.
    using FileReader = PixelFile (*)(const QString& path);
    static void SetFileReader(FileReader reader);

    // Opens the file at `path` (read by ReadFile), or with an empty path
    // takes a clone of the cv::Mat that `matrix` points to. A non-null
    // `image` is painted. Always true: an unreadable file leaves an empty
    // current matrix.
    bool SetImage(const QString& path, const QImage& image, void* matrix);
    // Opens what ReadFile read from `path`, as SetImage(path, QImage(),
    // nullptr) would have read it.
    void SetImage(const QString& path, PixelFile content);
    // Shows frame `index` of a multi-frame file; false outside the frames.
    bool SetImage(int index);
    int GetFrameCount() const { return frames.size(); }
    void CloseImage();
    // Writes the current matrix with OpenCV; false when nothing was written.
    bool SaveImage(const QString& path);

    QString GetImageFilePath() const { return filePath; }
    void SetImageFilePath(const QString& path) { filePath = path; }
    QString GetImageFileName() const;
    QString GetExpansionArea() const { return expansionArea; }
    QObject* GetThumbnail() const { return thumbnail; }
    void SetThumbnail(QObject* item) { thumbnail = item; }
    QObject* GetParentManager() const { return parentManager; }
    bool IsImageChanged() const { return changed; }
    void SetImageChanged(bool value) { changed = value; }
    bool IsImageChecked() const { return checked; }
    void SetImageChecked(bool value) { checked = value; }
    DyeConfigManager* GetDyeConfigManager() { return &dyeConfigManager; }

    cv::Mat* GetCurMat() { return &curMat; }
    cv::Mat* GetBakMat() { return &bakMat; }
    cv::Mat GetMat() const { return curMat; }
    cv::Mat GetCurrentMat() const { return curMat; }
    // A header on a rectangle of the current matrix (pixels shared), clipped
    // at the left, top, right and bottom edges.
    cv::Mat CropImage(int x, int y, int width, int height) const;

    int GetChannels() const { return curMat.channels(); }
    bool IsImageSingleChannel() const { return curMat.channels() == 1; }
    int GetDepth() const { return curMat.depth(); }
    int GetActualDepth() const;
    QString GetImageType() const;
    QSize GetImageSize() const { return QSize(curMat.cols, curMat.rows); }
    qint64 GetPixelCount() const { return qint64(curMat.cols) * curMat.rows; }
    int GetBakMatPixelSize() const;

    ADJUST_PARAM GetImageParameter() const { return adjustParam; }
    static void InitAdjustParameter(ADJUST_PARAM_ELEMENT& element, int minValue, int maxValue, int value,
                                    int initValue);
    IMAGE_PARAM* GetImageStructure() { return &imageParam; }
    QPoint GetOffsetPoint() const { return imageParam.offset; }
    void SetOffsetPoint(QPoint point);

    // --- Levels and channel ------------------------------------------------------
    int GetLeftLevel() const { return GetLevel(0); }
    int GetRightLevel() const { return GetLevel(1); }
    void SetLeftLevel(int value) { SetLevel(0, value); }
    void SetRightLevel(int value) { SetLevel(1, value); }
    void InitLevelsParameters();
    void InitLevelsParametersByDepth();
    int GetSelectedChannel() const { return selectedChannel; }
    void SetSelectedChannel(int channel);

    // --- Processing ------------------------------------------------------------------
    bool BeforeDealing();
    void MatBakCloneToCur();
    void MatCurCloneToBak();
    void ResetCurImage();
    bool Bright(int value);
    bool Contrast(int value);
    bool Gamma(float value);
    bool Saturate(int value);
    bool Sharpen(int value);
    void AdjustLevels(int, int, bool force);
    void CalculateAutoLevel(int& left, int& right);
    void CalculateHistogramData(int* histogram, int& min, int& max);
    void ColorDecomposition(int mode, int channel);
    void GaussianBlur(int radius);
    void Smooth(int type, int radius);
    void RotateImage(int type);
    double Threshold(double threshold, double maxValue, int type);
    void SubtractBackgroundImage(const QVector<cv::Mat>& images);
    void SubtractReferenceImage(const cv::Mat& image);
    void SubtractBackgroundImage(const cv::Mat& image) { SubtractReferenceImage(image); }
    void Dye(int red, int green, int blue, bool apply, bool invert);
    bool SetPseudo(const QVector<QColor>& colours);
    bool Deconcolution(int iterations, int kernel);
    static float GetDeconcolutionProgress();
    static bool StopDeconcolution();

    // --- Analysis (arrays are new and belong to the caller) ---------------------------
    QString GetPixelString(const QPointF& point) const;
    double* GetLineHistogramData(int& count, QPointF p1, QPointF p2);
    double* GetLineProfileLineHistogramData(int& count, QPointF p1, QPointF p2);
    double* GetLineProfileRectangleHistogramData(int& count, QPointF p1, QPointF p2);
    double* GetRoiHistogramData(const QRectF& rect, int min, int max, int& count);
    bool GetRoiInfo(const QRectF& rect, int& min, int& max, double& mean, double& stdDev, int& count);

    // --- Painting ----------------------------------------------------------------------
    void PaintImage(cv::Mat& image);
    void PaintCurrentImage();
    void PaintInverseImage(const cv::Mat& image);
    void PaintQImage(const QImage& image);

signals:
    void signalPaintQImage(QImage image);

private:
    void Init();
    // The current matrix was replaced: backup, adjustments and levels start
    // again from it.
    void TakeCurrentMat();
    int GetLevel(int side) const;
    void SetLevel(int side, int value);
    void CalculateAdjustMat();
    void ResetAdjustValues();
    // Emits the picture and posts the repaint notification; a null or empty
    // picture does nothing. Takes ownership of a heap picture.
    void EmitPicture(QImage* picture);
    const cv::Mat& ProfileMat() const;

    static QList<PixelModel*> pixelModelList;

    QObject* parentManager = nullptr;
    bool changed = false;
    QString filePath;
    cv::Mat curMat;
    cv::Mat bakMat;
    ADJUST_PARAM adjustParam{};
    IMAGE_PARAM imageParam;
    bool checked = false;
    double levels[3][2] = {{0, 255}, {0, 255}, {0, 255}};
    int selectedChannel = 0;
    int previousChannel = 3;
    cv::Mat adjustMat;
    int lastAdjustKind = AdjustNone;
    int currentAdjustKind = AdjustNone;
    QVector<cv::Mat> frames;
    QObject* thumbnail = nullptr;
    DyeConfigManager dyeConfigManager;
    QString expansionArea;
};
