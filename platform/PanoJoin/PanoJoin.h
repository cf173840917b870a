#pragma once
// Stand-in for the maker's stitching library, as far as live stitching uses
// it: each frame is placed into one growing panorama; the panorama (the box
// that frames have covered) is shown downscaled, saved as a picture or
// handed out as a frame block. One object per run, used from one thread.
//
// Frame records given to Stitching have their buffer pointer at the PIXELS
// (8 or 16-bit samples, 1 or 3 channels in blue, green, red order).
#include "HvImage.h"
#include "panojoin_export.h"

#include <QPoint>
#include <QString>

#include <opencv2/core.hpp>

#include <vector>

class PANOJOIN_EXPORT PanoJoin
{
public:
    PanoJoin();
    ~PanoJoin();
    PanoJoin(const PanoJoin&) = delete;
    PanoJoin& operator=(const PanoJoin&) = delete;

    // Places `frame` (mode 0 checks overlap statistics, 1 frame differences;
    // `scale` the matching scale; `factor` the corner budget). Returns the
    // record of the panorama to show (owned here, valid until the next call;
    // its pixels are handed out by GetPanoJoin), or null when the frame
    // cannot be used at all.
    HVCAM_FRAME* Stitching(const HVCAM_FRAME* frame, int mode, int scale, int factor);
    // The last frame found its place.
    bool IsOffsetPointValid() const { return offsetValid; }
    // Top-left of the last placed frame in the panorama.
    QPoint GetCurrentPosition() const { return current; }
    // The last frame's offset from the one before it.
    QPoint GetOffsetPosition() const { return offset; }
    // The panorama scaled to width x height (8-bit).
    cv::Mat ResizeDstImage(int width, int height);
    // Empty (never covered) panorama pixels show this colour from now on.
    void ChangeStitchingBackground(int r, int g, int b);
    // Writes the panorama in the format of the path's suffix; false on failure.
    bool SavePanoJoin(const QString& path);
    // The whole panorama as a frame block (record copied from `record` when
    // given, geometry and buffer set; buffer at the block). Owned here,
    // valid until the next call. Null without a panorama.
    HVCAM_FRAME* GetPanoJoin(const HVCAM_FRAME* record);
    int GetPanoramaWidth() const { return box.width; }
    int GetPanoramaHeight() const { return box.height; }

    // The stitching engine serves one run per process. A user of the engine
    // claims it first (false: another run holds it) and releases it when
    // its run has ended; a PanoJoin holds it from its first frame to its
    // destruction. Thread-safe.
    static bool ClaimEngine();
    static void ReleaseEngine();

private:
    cv::Mat Content() const;

    bool running = false;
    bool claimed = false;  // this object holds the engine
    int rows = 0, cols = 0, channels = 0;
    cv::Mat panorama;   // the library's panorama (shares its pixels)
    cv::Rect box;       // the covered part
    bool offsetValid = true;
    QPoint current, offset;
    bool hasBackground = false;
    cv::Scalar background;
    HVIMG record{};
    std::vector<unsigned char> block;
};
