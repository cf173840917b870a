#pragma once
// Keeper of the spatial calibrations: the list of named calibrations (entry 0
// is always "default", one pixel per pixel), the current one, the scale-bar
// look of each, the number of decimals of calibrated values and the scale-bar
// position. Stored in calibration.ini; exported to and imported from any INI
// file. Posts notification 10 when the current calibration changes.
//
// Threads: everything runs on the GUI thread except the reads of the current
// calibration's values (GetCurrentCalibration, GetScaleDrawProperty,
// GetScaleUnit, GetScaleUnitPixel, IsHorizontalScaleGraphics,
// GetResolutionScaleFactor, GetPrecision), which are safe from any thread:
// `mutex` guards the list and the current pointer. GetCalibration hands out
// the stored record and is for the GUI thread only.
#include "settingshub_export.h"

#include "ScaleDrawProperty.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>
#include <QStringList>

class QSettings;

class SETTINGSHUB_EXPORT CalibrationManager : public QObject
{
    Q_OBJECT
public:
    struct HVCALIBRATION
    {
        QString Name;
        QString Unit;
        double Length = 0.0;
        double TotalPixel = 0.0;
        double UnitPixel = 0.0;
        QString Resolution;    // "<width>x<height>" of the measured image, or empty
        QString Magnification; // objective magnification such as "10X", or empty
        SCALE_DRAW_PROPERTY ScaleDrawProperty;
    };

    static CalibrationManager* GetInstance();

    // A new record with the default scale-bar look; the caller owns it until
    // it hands it to AddCalibration.
    HVCALIBRATION* CreateCalibration(const QString& name, double length, double totalPixel, const QString& unit,
                                     double unitPixel, const QString& resolution, const QString& magnification);
    // Takes ownership unless Length or TotalPixel is 0 (then the caller keeps
    // the record). Inserts in name order, makes it current, saves.
    void AddCalibration(HVCALIBRATION* calibration);
    // Removes and frees an entry; entry 0 ("default") is never removed.
    void DeleteCalibration(int index);
    void EditCalibration(int index, HVCALIBRATION& calibration);
    void EditScaleDrawProperty(const SCALE_DRAW_PROPERTY& property);
    void ApplyToAllScaleDrawProperty();

    // The stored record (owned by the manager), or null.
    HVCALIBRATION* GetCalibration(int index);
    int GetCalibrationCount() const;
    void GetCalibrationList(QList<QStringList>& rows) const;
    HVCALIBRATION GetCurrentCalibration() const;
    int GetCurrentCalibrationIndex() const;
    void SetCurrentCalibration(int index);
    void SetCurrentCalibration(const QString& magnification);
    bool IsCalibrationNameExist(const QString& name) const;

    SCALE_DRAW_PROPERTY GetScaleDrawProperty() const;
    QString GetScaleUnit() const;
    double GetScaleUnitPixel() const;
    bool IsHorizontalScaleGraphics() const;
    QPointF GetScalePosition() const;
    void SetScalePosition(const QPointF& position);
    int GetPrecision() const;
    void SetPrecision(int precision);
    void SetDefaultPrecision();
    void SetDefaultScaleDrawProperty();
    void SetDefaultCalibration();

    // Factor by which pixel lengths measured on a scene of `sceneSize` are
    // multiplied so that the current calibration (measured on an image of its
    // Resolution) still holds; 1.0 when it does not apply.
    double GetResolutionScaleFactor(const QSize& sceneSize) const;
    // Factor that turns a length in unit `from` into unit `to`.
    static double UnitsConvert(const QString& from, const QString& to);

    // The loads take what `path` holds and leave what it lacks as it is (a
    // list entry that the file names without its scale-bar keys keeps its
    // look; a new one starts from the default look). True when something was
    // taken: an entry of the list, or the current calibration, precision or
    // scale-bar position.
    bool LoadCalibrationList(const QString& path);
    void SaveCalibrationList(const QString& path);
    bool LoadCurrentCalibration(const QString& path);
    void SaveCurrentCalibration(const QString& path);
    void SaveCalibrationInfo();
    void SaveSetting(const QString& path);
    // Import: both loads; when something was taken, the own file is saved and
    // notification 10 posted, else nothing changes.
    bool LoadSetting(const QString& path);

    // Name order of the list: negative when `a` sorts before `b`.
    static int Compare(const QString& a, const QString& b);
    static SCALE_DRAW_PROPERTY DefaultScaleDrawProperty();

signals:
    void signalPrecisionChanged();

private:
    CalibrationManager();
    void Init();
    void LoadCalibrationInfo();
    int InsertCalibration(HVCALIBRATION* calibration);
    void InitScaleDrawProperty(SCALE_DRAW_PROPERTY& property) const;
    void LoadScaleDrawProperty(QSettings& settings, int entry, SCALE_DRAW_PROPERTY& property);
    void SaveScaleDrawProperty(QSettings& settings, int entry, const SCALE_DRAW_PROPERTY& property);
    static double UnitsConvertedIntoMillimetres(const QString& unit);
    HVCALIBRATION* CreateDefaultCalibration() const;
    void MakeCurrentAndNotify(HVCALIBRATION* calibration);

    QString configPath;
    mutable QRecursiveMutex mutex; // guards calibrationList, currentCalibration, precision, scalePosition
    QList<HVCALIBRATION*> calibrationList; // owned
    HVCALIBRATION* currentCalibration = nullptr; // points into calibrationList
    int precision = 3;
    QPointF scalePosition;
};
