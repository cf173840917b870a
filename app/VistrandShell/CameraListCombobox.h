#pragma once
// The camera list of the menu bar. While the coordinator knows that cameras
// arrived or left since the list was last rebuilt, a left press does not
// open the stale list but emits clicked() (the menu bar then rebuilds it
// and opens it); presses of other buttons do nothing then.

#include "vistrandshell_export.h"

#include <QComboBox>

class VISTRANDSHELL_EXPORT CameraListCombobox : public QComboBox
{
    Q_OBJECT
public:
    explicit CameraListCombobox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
