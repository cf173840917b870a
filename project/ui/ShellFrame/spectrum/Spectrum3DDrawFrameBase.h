#pragma once
// Page 2 of the spectrum stacks (display mode 3D): hosts the 3D multi-track
// view and keeps it the frame's size. Created on the first switch to 3D and
// kept. GUI thread only.
#include "shellframe_export.h"

#include "HVObserver.h"

#include <QWidget>

class Spectrum3DDrawViewBase;

class SHELLFRAME_EXPORT Spectrum3DDrawFrameBase : public QWidget, public HVObserver
{
    Q_OBJECT
public:
    explicit Spectrum3DDrawFrameBase(QWidget* parent = nullptr);
    ~Spectrum3DDrawFrameBase() override;

    void UpdateObserver(int message, void* param) override;

    Spectrum3DDrawViewBase* GetView() const { return view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Spectrum3DDrawViewBase* view = nullptr;
};
