#pragma once
// The base class of every control pane: an optional title strip over a
// content frame with screen-scaled margins, the pane type with its title, the
// process-wide list of living panes (for IsPaneVisible), the refresh and
// support hooks the pane host calls, the notification-hub observer role and
// an event filter that keeps the mouse wheel off a pane's controls.
//
// GUI thread only: the pane list and the title table are process-wide and
// unguarded.

#include "HVObserver.h"
#include "dockshell_export.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>

class QLayout;
class QVBoxLayout;

class DOCKSHELL_EXPORT DockShell : public QFrame, public HVObserver
{
    Q_OBJECT
public:
    // The pane types; the numbers are fixed (plug-ins and saved settings use
    // them), several share a title.
    enum PANE_TYPE {
        PANE_NONE = 0,
        PANE_MEASURE_TOOL = 1,
        PANE_MEASURE_LAYER = 2,
        PANE_GRID = 3,
        PANE_RULER = 4,
        PANE_SCALE = 5,
        PANE_MEASURE_DATA = 6,
        PANE_CALIBRATION = 7,
        PANE_CALIBRATION_TABLE = 8,
        PANE_METRICS_FLOW = 9,
        PANE_DRAW_PROPERTY = 10,
        PANE_MEASURE_SETTINGS_SAVE = 11,
        PANE_CURSOR = 12,
        PANE_LINE_PROFILE = 13,
        PANE_IMAGE_ADJUST = 14,
        PANE_IMAGE_PSEUDO_COLOR = 15,
        PANE_IMAGE_FLUORESCENCE = 16,
        PANE_ADVANCED_PROCESS = 17,
        PANE_MANUAL_CLASS_COUNT = 18,
        PANE_CLASS_COUNT_TABLE = 19,
        PANE_IMAGE_HISTOGRAM = 20,
        PANE_IMAGE_BINARIZATION = 21,
        PANE_IMAGE_COLOR = 22,
        PANE_IMAGE_SMOOTH = 23,
        PANE_AUTO_COUNT = 24,
        PANE_AUTO_COUNT_PROPERTY = 25,
        PANE_AUTO_COUNT_TABLE = 26,
        PANE_AUTO_COUNT_STATISTICS = 27,
        PANE_IMAGE_DECONVOLUTION = 28,
        PANE_REPORT = 29,
        PANE_REPORT_TEMPLATE = 30,
        PANE_CAMERA_STATUS = 31,
        PANE_CAMERA_ADJUST = 32,
        PANE_WHITE_BALANCE = 33,
        PANE_RESOLUTION = 34,
        PANE_FILE_SAVE = 35,
        PANE_DELAY_CAPTURE = 36,
        PANE_EXPOSURE = 37,
        PANE_GENICAM = 38,
        PANE_PARAMETER_SAVE = 39,
        PANE_CAMERA_PSEUDO_COLOR = 40,
        PANE_VIDEO_RECORD = 41,
        PANE_BACKGROUND_CORRECTION = 42,
        PANE_CAMERA_HISTOGRAM = 43,
        PANE_ROI = 44,
        PANE_LIVE_EDF = 45,
        PANE_LIVE_STITCH = 46,
        PANE_OTHER_SETTINGS = 47,
        PANE_ACQUIRE = 48,
        PANE_DARK_FIELD = 49,
        PANE_TEMPERATURE = 50,
        PANE_AUTO_FOCUS = 51,
        PANE_BIT_DEPTH = 52,
        PANE_TRIGGER_IN = 53,
        PANE_TRIGGER_OUT = 54,
        PANE_IMAGE_PROCESS = 55,
        PANE_BINNING = 56,
        PANE_AUXILIARY_SETTING = 57,
        PANE_ROLLING_SCAN = 58,
        PANE_INTENSITY = 59,
        PANE_TEMPERATURE_MONITORING = 60,
        PANE_DISPLAY_MODE_OLD = 61,
        PANE_PRE_PROCESS = 62,
        PANE_POST_PROCESS = 63,
        PANE_ROI_ANALYSIS = 64,
        PANE_CAMERA_LOG = 65,
        PANE_DISPLAY_MODE = 66,
        PANE_FVB = 67,
        PANE_MULTI_TRACK = 68,
        PANE_PHOTON_COUNTING = 69,
        PANE_SPECTRUM_FOCUS = 70,
        PANE_SPECTRUM_SAVE = 71,
        PANE_SPECTRUM_STITCH = 72,
        PANE_SPECTRUM_PROPERTY = 73,
        PANE_IMAGE_SUBTRACT_BACKGROUND = 74,
    };
    static constexpr int PaneTypeCount = 75;

    // The constructor of every pane; the derived constructor then stores its
    // type and calls SetFrameLayout. The pane enters the pane list.
    explicit DockShell(QWidget* parent = nullptr);
    // For a pane whose content frame exists already: title strip of `type`
    // over `frame` (which the pane takes over). Such a pane is not entered in
    // the pane list, so IsPaneVisible never finds it.
    DockShell(QFrame* frame, int type, QWidget* parent);
    ~DockShell() override;

    // Refresh hook; the base does nothing.
    virtual void UpdatePanelDeck();
    // Builds the pane frame around `layout` (the pane's form layout): an
    // optional title strip, then a content frame holding `layout`.
    virtual void SetFrameLayout(QLayout* layout, bool withTitle);
    virtual PANE_TYPE GetPanelDeckType();
    virtual QString GetPanelDeckTitle();
    // True while there is no content frame, else whether it is visible.
    virtual bool IsFrameVisible();
    // Visibility hook called by slotSetVisible; the base does nothing.
    virtual void DoSetVisible(bool visible);
    virtual int GetUIGroup();
    // Whether the pane applies to the current camera or image.
    virtual bool IsSupport();

    int GetType() const { return paneType; }
    void SetLayoutSpacing();
    // Shows or hides the content frame; call only after SetFrameLayout.
    void SetFrameVisible(bool visible);
    // The user's choice to show the pane (kept by the plug-in that holds the
    // pane); shows or hides no widget by itself.
    void SetVisible(bool visible) { this->visible = visible; }
    bool IsVisible() const { return visible; }
    QFrame* GetFrame() const { return frame; }

    // The `visible` flag of the first listed pane of `type`; false when there
    // is none.
    static bool IsPaneVisible(int type);
    // The translated title of a pane type, empty for an unknown type.
    static QString GetTitle(int type);
    // The living panes built with the parent-only constructor, in order.
    static const QList<DockShell*>& PaneList() { return paneList; }

    void UpdateObserver(int message, void* param) override;

signals:
    void sglSetVisible(bool bVisible);

protected:
    // Swallows every wheel event of the objects the pane filters.
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool IsUIInitialized();

    bool uiInitialized = false;
    int paneType = PANE_NONE;

private slots:
    void slotSetVisible(bool bVisible);

private:
    void BindConnections();
    static QMap<int, QString> InitUITypeTitleMap();
    static void EnsureTitleMap();

    bool visible = true;
    QVBoxLayout* outerLayout = nullptr;
    QFrame* frame = nullptr;

    static QList<DockShell*> paneList;
    static QMap<int, QString> uiTypeTitleMap;
};
