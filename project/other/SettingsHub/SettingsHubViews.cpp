// View switching of the UI state hub.
#include "SettingsHub.h"

namespace {

// The compare partner of a view: 0 <-> 3, 1 <-> 4; -1 for the others.
int ComparePartner(int view)
{
    // The pairs are mutual, so asking for the partner twice leads back to the starting view.
    switch (view) {
    case SettingsHub::CameraView: return SettingsHub::CameraCompareView;
    case SettingsHub::ImageView: return SettingsHub::ImageCompareView;
    case SettingsHub::CameraCompareView: return SettingsHub::CameraView;
    case SettingsHub::ImageCompareView: return SettingsHub::ImageView;
    default: return -1;
    }
}

} // namespace

// The file view is never remembered as the previous view.
void SettingsHub::RememberView()
{
    if (viewType != FileView)
        previousViewType = viewType;
}

// The signal is emitted even when type is already the current view. Going from the image view to
// the file view and on to the camera view leaves ImageView as the previous one, since RememberView
// skips the file view.
void SettingsHub::SetViewType(int type)
{
    RememberView();
    viewType = type;
    emit signalSwitchView();
}

void SettingsHub::SetCameraView() { SetViewType(CameraView); }
void SettingsHub::SetImageView() { SetViewType(ImageView); }
void SettingsHub::SetFileView() { SetViewType(FileView); }
void SettingsHub::SetCameraCompareView() { SetViewType(CameraCompareView); }
void SettingsHub::SetImageCompareView() { SetViewType(ImageCompareView); }

void SettingsHub::SetCompareView()
{
    // From the file view the partner of the remembered view is shown, and previousViewType stays
    // as it is. With CameraView remembered, this shows CameraCompareView, and FileViewReturn then
    // leads to CameraView.
    if (viewType == FileView) {
        const int next = ComparePartner(previousViewType);
        if (next < 0)
            return;
        viewType = next;
        emit signalSwitchView();
        return;
    }
    const int next = ComparePartner(viewType);
    if (next < 0)
        return;
    previousViewType = viewType;
    viewType = next;
    emit signalSwitchView();
}

void SettingsHub::SetImageOpenView()
{
    if (viewType == FileView) {
        // A file opened from the camera view needs the image view; otherwise the view left for the
        // file view comes back. Views other than file and camera stay as they are and emit
        // nothing.
        viewType = previousViewType == CameraView ? int(ImageView) : previousViewType;
        emit signalSwitchView();
    } else if (viewType == CameraView) {
        previousViewType = CameraView;
        viewType = ImageView;
        emit signalSwitchView();
    }
}

void SettingsHub::FileViewReturn()
{
    // Kept because viewType is overwritten next. Outside the file view the two values swap, so a
    // second call undoes the first; from the file view previousViewType stays unchanged.
    const int old = viewType;
    viewType = previousViewType;
    if (old != FileView)
        previousViewType = old;
    emit signalSwitchView();
}

void SettingsHub::SwitchView() { emit signalSwitchView(); }

void SettingsHub::slotSetImageView() { SetImageOpenView(); }
void SettingsHub::slotSetFileView() { SetFileView(); }
void SettingsHub::slotFileViewReturn() { FileViewReturn(); }

int SettingsHub::GetCenterStackedWidgetIndex() const
{
    if (viewType == FileView)
        return 2;
    if (viewType == ImageView || viewType == ImageCompareView)
        return 1;
    return 0;
}

// Differs from the centre index in its fallback: a view not tested here gets page 1, while the
// centre falls back to page 0.
int SettingsHub::GetLeftStackedWidgetIndex() const
{
    if (viewType == FileView)
        return 2;
    if (viewType == CameraView || viewType == CameraCompareView)
        return 0;
    return 1;
}
