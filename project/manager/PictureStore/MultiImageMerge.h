#pragma once
// Several still images merged into one: focus stacking (extended depth of
// field, registered through the focus merging engine), high dynamic range by
// exposure fusion (OpenCV's Mertens fusion) and stitching of overlapping
// fields of view (the stitching engine, in the order given). Pure functions
// of their inputs, run on a worker thread by the still-image document; they
// touch no widget and no image model.
#include "picturestore_export.h"

#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>
#include <vector>

namespace multiimage {

// The multi-image modes of the still-image document.
enum Mode { kNone = 0, kFocusStack = 1, kHighDynamicRange = 2, kStitching = 3 };

// Why a merge produced nothing.
enum class Problem {
    None,
    TooFew,          // fewer than two images
    Unreadable,      // `file` gives no picture
    SizeMismatch,    // not all images have one size
    MixedKinds,      // not all images have one sample depth and channel count
    TooSmall,        // a side under the engine's 32 pixels
    StitchingBusy,   // the stitching engine serves another run (live stitching)
    NotJoined,       // `file` found no place in the panorama
    Failed,          // the engine failed (out of memory, ...)
};

struct PICTURESTORE_EXPORT Outcome
{
    cv::Mat image;          // the merged image (8-bit, 1 or 3 channels) when done
    Problem problem = Problem::None;
    QString file;           // the file a problem concerns, if one
    bool cancelled = false; // stopped on request: nothing was produced
    bool Done() const { return !cancelled && problem == Problem::None && !image.empty(); }
};

// Shared between the thread that runs a merge and the one that watches it:
// `cancel` may be set from any thread and is read between steps; `report`
// is called on the merging thread with the percentage done (0..100).
struct PICTURESTORE_EXPORT Control
{
    std::atomic<bool> cancel{false};
    std::function<void(int percent)> report;
    void Report(int percent) const
    {
        if (report)
            report(percent);
    }
};

// The merge of the image files `paths` in mode `mode`: reads them in order
// (the first picture of each), checks them and merges them. `useGpu` lets
// the focus merging engine take a CUDA device when one is present.
PICTURESTORE_EXPORT Outcome Merge(int mode, const QStringList& paths, bool useGpu, Control& control);

// The checks every mode makes on the read images: at least two, one size,
// one sample depth and channel count.
PICTURESTORE_EXPORT Problem CheckStills(const std::vector<cv::Mat>& stills);

// The stills as 8-bit images scaled alike: 8-bit samples stay as they are;
// deeper ones are scaled so that the largest value of all the stills becomes
// 255 (the brightness of one still against another is kept, which exposure
// fusion and the matching both need).
PICTURESTORE_EXPORT std::vector<cv::Mat> ToCommon8Bit(const std::vector<cv::Mat>& stills);

// The merges of checked 8-bit stills (one size, one type).
PICTURESTORE_EXPORT Outcome FocusStack(const std::vector<cv::Mat>& stills, bool useGpu, Control& control);
PICTURESTORE_EXPORT Outcome HighDynamicRange(const std::vector<cv::Mat>& stills, Control& control);
// `names` name the stills in problems (may be empty).
PICTURESTORE_EXPORT Outcome Stitch(const std::vector<cv::Mat>& stills, const QStringList& names, Control& control);

} // namespace multiimage
