#pragma once
// The page bar under the still image view for files with several frames:
// a horizontal scroll bar over the frames and a "page/count" label. Moving
// the bar asks for that frame. GUI thread only.
#include "shellframe_export.h"

#include <QFrame>

#include <memory>

namespace Ui {
class MultiImageToolUI;
}

class SHELLFRAME_EXPORT MultiImageToolUI : public QFrame
{
    Q_OBJECT
public:
    explicit MultiImageToolUI(QWidget* parent = nullptr);
    ~MultiImageToolUI() override;

    // The bar's range becomes 0 .. count - 1.
    void SetPageCount(int count);
    // Moves the bar to `page` (a change asks for that frame) and updates
    // the label.
    void SetCurrentPage(int page);
    int GetCurrentPage() const { return currentPage; }
    int GetPageCount() const { return pageCount; }

signals:
    void SignalScrollbarValueChanged(int value);

public slots:
    void on_horizontalScrollBar_valueChanged(int value);

private:
    // "page + 1/count", for example 1/25.
    void UpdatePageInfo();

    std::unique_ptr<Ui::MultiImageToolUI> ui;
    int currentPage = 0;
    int pageCount = 0;
};
