#pragma once
// The tip shown (not modally) while the menu bar has the camera list
// rebuilt: one centred message under a title.

#include "vistrandshell_export.h"

#include "ModalKit.h"

class QLabel;

class VISTRANDSHELL_EXPORT CameraListInformationDialog : public ModalKit
{
    Q_OBJECT
public:
    CameraListInformationDialog(const QString& title, const QString& message, QWidget* parent = nullptr);

    QString GetMessage() const;

private:
    QLabel* labelMessage;
};
