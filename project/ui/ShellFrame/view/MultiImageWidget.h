#pragma once
// Wraps the image view stacks and shows the page bar below them while the
// opened file has more than one frame; a page chosen on the bar is shown by
// the current image manager. GUI thread only.
#include "shellframe_export.h"

#include <QWidget>

class MultiImageToolUI;
class QVBoxLayout;

class SHELLFRAME_EXPORT MultiImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MultiImageWidget(QWidget* parent = nullptr);
    ~MultiImageWidget() override;

    // Puts `widget` above the page bar.
    void SetWidget(QWidget* widget);
    QWidget* GetWidget() const { return wrapped; }
    MultiImageToolUI* GetMultiImageToolUI() const { return pageBar; }

public slots:
    void SlotScrollValueChanged(int value);
    // A file of `count` frames is shown: the bar appears for more than one
    // and starts at the first frame.
    void SlotCurrentFileFrameNumber(int count);

private:
    QVBoxLayout* layout;
    MultiImageToolUI* pageBar;
    QWidget* wrapped = nullptr;
};
