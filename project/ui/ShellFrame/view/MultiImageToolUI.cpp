/*
 * Keeps the scroll bar, the stored page number and the label in step. Pages count from 0 inside
 * and from 1 in the label, and a change of the bar comes back through the value-changed slot,
 * which setupUi() connects by name.
 */
#include "MultiImageToolUI.h"

#include "CommonKit.h"
#include "ui_MultiImageToolUI.h"

MultiImageToolUI::MultiImageToolUI(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::MultiImageToolUI>())
{
    ui->setupUi(this);
    setFixedHeight(CommonKit::GetActualSize(15));
}

MultiImageToolUI::~MultiImageToolUI() = default;

void MultiImageToolUI::SetPageCount(int count)
{
    pageCount = count;
    ui->horizontalScrollBar->setRange(0, count - 1);
}

void MultiImageToolUI::SetCurrentPage(int page)
{
    // The label is also refreshed here, because setValue() emits nothing when the bar already
    // stands at this page.
    currentPage = page;
    ui->horizontalScrollBar->setValue(page);
    UpdatePageInfo();
}

void MultiImageToolUI::on_horizontalScrollBar_valueChanged(int value)
{
    currentPage = value;
    emit SignalScrollbarValueChanged(value);
    UpdatePageInfo();
}

void MultiImageToolUI::UpdatePageInfo()
{
    ui->labelPageInfo->setText(QString::number(currentPage + 1) + QLatin1Char('/') +
                               QString::number(pageCount));
}
