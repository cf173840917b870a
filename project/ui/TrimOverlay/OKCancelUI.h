#pragma once
// The two-button panel under the selection rectangle: cancel (or continue,
// when several regions are selected one after another) and finish. The
// buttons call the parent overlay's slotRegionSelectCanceled() and
// slotRegionSelectFinished(); their looks come from the application style
// sheet by object name. GUI thread only.

#include "trimoverlay_export.h"

#include <QDialog>

class QHBoxLayout;
class QPushButton;

struct OKCancelUIForm
{
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButtonCancelROI = nullptr;
    QPushButton* pushButtonFinishROI = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class TRIMOVERLAY_EXPORT OKCancelUI : public QDialog
{
    Q_OBJECT
public:
    // A child panel of `overlay` (frameless, not a window of its own).
    explicit OKCancelUI(QWidget* overlay);
    ~OKCancelUI() override;

    // true: the left button continues ("pushButtonContinue", tool tip
    // "Continue"); false: it cancels ("pushButtonCancelROI", "Cancel").
    void SetContinueMode(bool continueMode);
    QPushButton* LeftButton() const;
    QPushButton* FinishButton() const;

private:
    OKCancelUIForm* ui; // owned
};
