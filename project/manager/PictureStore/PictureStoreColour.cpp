// Dyes, pseudo-colour palettes and colour composites of the still images.
#include "PictureStore.h"

#include "DyeParameterManager.h"
#include "FormatBridge.h"
#include "PixelModel.h"
#include "SettingsHub.h"

#include <QRect>

#include <opencv2/core.hpp>

#include <atomic>

namespace {

// The colour-composite source selection (one at a time in the program; read
// by the coordinator's views from any thread).
std::atomic<bool> g_synthesisSelecting{false};

} // namespace

bool PictureStore::GetFluorescenceSynthesisState()
{
    return g_synthesisSelecting.load();
}

void PictureStore::SetFluorescenceSynthesisState(bool on)
{
    if (g_synthesisSelecting.exchange(on) == on)
        return;
    // The sources are checked on the film strip's tiles, whose select
    // buttons are shown while the selection is on. Whoever ends it (the
    // pane, the composite itself, another processing mode, the compare view,
    // automatic counting) ends it here: the buttons go, the strip unchecks
    // its tiles, and so the images are unchecked too, lest a later composite
    // take sources the strip no longer shows as checked.
    if (!on)
        PixelModel::SetAllImageChecked(false);
    SettingsHub::GetInstance()->SetSelectButtonVisible(on);
}

void PictureStore::SetDye()
{
    if (IsNonImage())
        return;
    const DyeConfigManager* record = current->GetDyeConfigManager();
    if (!record->IsApply()) {
        SetUndye();
        return;
    }
    if (record->IsDyeChecked()) {
        const QColor colour = record->GetDyeColor();
        current->Dye(colour.red(), colour.green(), colour.blue(), true, false);
        current->PaintCurrentImage();
        return;
    }
    SetPseudo(DyeParameterManager::GetInstance()->GetPseudoColor(record->GetPseudoIndex()));
    current->PaintCurrentImage();
}

void PictureStore::SetUndye()
{
    if (IsNonImage())
        return;
    current->BeforeDealing();
    current->ResetCurImage();
    current->PaintCurrentImage();
}

bool PictureStore::FluorescenceSynthesis()
{
    QList<PixelModel*> sources;
    current->GetCheckedImageList(sources);
    cv::Mat composite;
    for (PixelModel* source : sources) {
        cv::Mat colours;
        if (source->GetCurMat()->empty() || !FormatBridge::ConvertColorMode(source->GetMat(), colours, CV_8UC3))
            continue;
        if (composite.empty())
            composite = cv::Mat::zeros(colours.size(), CV_8UC3);
        // The part of the source that lands on the composite after its move.
        const QPoint offset = source->GetOffsetPoint();
        const QRect target = QRect(offset, QSize(colours.cols, colours.rows))
                                 .intersected(QRect(0, 0, composite.cols, composite.rows));
        if (target.isEmpty())
            continue;
        const cv::Rect to(target.x(), target.y(), target.width(), target.height());
        const cv::Rect from(to.x - offset.x(), to.y - offset.y(), to.width, to.height);
        cv::Mat area = composite(to);
        cv::add(area, colours(from), area); // saturating
    }
    if (composite.empty())
        return false;
    SetProcessType(0);
    // Opened as a merge's result is: a new image with a tile of its own on
    // the film strip (the composite lives through the call).
    slotNewImageCopy(&composite);
    return true;
}
