#pragma once
// The busy dialog shown while the camera list is rebuilt after a camera was
// plugged in or out: a framed, modeless dialog titled "Notice" with one
// waiting text, kept above other windows.
#include "coordinator_export.h"

#include "ModalKit.h"

class QLabel;

class COORDINATOR_EXPORT HotplugBusyDialog : public ModalKit
{
    Q_OBJECT
public:
    // Parent: `parent`, else the settings hub's message-box parent.
    explicit HotplugBusyDialog(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString GetText() const;

private:
    QLabel* label = nullptr;
};
