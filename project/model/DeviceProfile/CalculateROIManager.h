#pragma once
// Calculation regions: the sensor rectangles on which the camera computes
// automatic white balance (type 0), the black-balance offset (type 2),
// automatic focus (type 3) and automatic exposure (type 4).
//
// One singleton per purpose, reached through its accessor. Each keeps the
// camera's region record, writes it to the camera, persists it in the group
// "CalculateROIManager<type>" of the per-camera INI file, and drives one
// draggable ZoneShapes overlay on the live scene. The focus and black-balance
// offset regions are SDKCalculateROIManager objects, which also restart the
// camera's automatic focus when the region moves. Used on the GUI thread;
// a camera switch or hot plug initialises and loads the regions on the
// camera update thread, so each region's record and file are stored whole
// under a lock (camera calls and signals outside it). The overlay belongs to
// the GUI thread.

#include "deviceprofile_export.h"

#include "HLCam.h"
#include "LockedState.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>

class QGraphicsScene;
class ZoneShapes;

class DEVICEPROFILE_EXPORT CalculateROIManager : public QObject
{
    Q_OBJECT

public:
    static CalculateROIManager* GetWhiteBalanceROI();
    static CalculateROIManager* GetBlackBalanceOffsetROI();
    static CalculateROIManager* GetFocusROI();
    static CalculateROIManager* GetExposureTimeROI();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);

    // Enable 0, offsets 0, 150 x 150; a focus region is then read from the
    // camera when one is open.
    virtual void Init();
    virtual bool IsROIChecked();
    virtual void SetROIChecked(bool checked);
    // Emits signalUpdateRegionItem(false); the enable field is kept.
    virtual void RemoveRegionItem();
    virtual QRect GetROI();
    // Stores the rectangle, switches the region on, writes and saves.
    virtual void SetROI(const QRect& rect);

    // Writes the stored record to the camera (after a preset load).
    void SetROI();
    void SetDefault();
    void SetStartPoint();
    // Centres the region in a frame; nothing written or saved.
    void SetCenter(int frameWidth, int frameHeight);
    void SetSize(int width, int height);

    // The overlay: created on the first call, bound to that scene for as
    // long as the scene keeps it.
    void AddRegionItem(QGraphicsScene* scene);
    // Hides the overlay (it stays in its scene).
    void RemoveRegionItem(QGraphicsScene* scene);
    bool IsChecked();
    bool IsMouseHover();
    void SetChecked(bool checked);
    void MoveTo(const QPointF& pos);
    QObject* GetRegionItem();

    int GetType() const { return type; }
    HLCAM_CALC_ROI_ATTR GetRecord() const { return state.Get().roi; }

signals:
    void signalUpdateRegionItem(bool value);

public slots:
    void slotRegionChanged(QRectF rect);

protected:
    explicit CalculateROIManager(int type);
    void SaveConfig();
    // Writes the record to the current camera, when one is open.
    void WriteToCamera();

    struct State {
        QString configPath;
        HLCAM_CALC_ROI_ATTR roi{};
    };
    // Applies `change` to the record under the lock; returns the new record.
    template <typename F>
    HLCAM_CALC_ROI_ATTR ChangeRecord(F&& change);
    void LogRecord(const char* where, const HLCAM_CALC_ROI_ATTR& roi) const;

    const int type;
    LockedState<State> state;
    // The overlay belongs to its scene: cleared when the scene deletes it, so
    // a later AddRegionItem makes a new one instead of using a freed item.
    QPointer<ZoneShapes> regionItem;
};

class DEVICEPROFILE_EXPORT SDKCalculateROIManager : public CalculateROIManager
{
    Q_OBJECT

public:
    void SetROIChecked(bool checked) override;
    // Base behaviour, then the camera's automatic focus is restarted on the
    // new region when it runs (capability 33 at 1 or 2).
    void SetROI(const QRect& rect) override;
    using CalculateROIManager::SetROI;

private:
    friend class CalculateROIManager;
    explicit SDKCalculateROIManager(int type);
};
