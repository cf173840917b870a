/*
 * Formats image facts into labels and turns typed zoom text into signalSetZoomRatio. The zoom
 * field has an idle and an edit style: a cursor move switches to the edit one, and SetZoomIdle()
 * switches back after each commit or programmatic update. Mouse handling alternates in the same
 * way, because the panel is transparent to the mouse until slotEnableScaleFactor() finds the
 * pointer over the zoom field.
 */
#include "ImageInfoUI.h"

#include "ui_ImageInfoUI.h"

#include "CommonKit.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

const char* const kZoomIdleStyle = "background: transparent; border-width: 0; border-style: outset;";
const char* const kZoomEditStyle = "background-color: rgb(55, 55, 55); border-width: 0;";
constexpr int kDegreeSign = 176;

}  // namespace

ImageInfoUI::ImageInfoUI(QWidget* parent, bool showName) : QFrame(parent), ui(new Ui::ImageInfoUI)
{
    ui->setupUi(this);
    // Moves are needed without a pressed button, or the panel would not notice the pointer leaving
    // the zoom field.
    setMouseTracking(true);
    ui->FrameInfoUIFrame->setMouseTracking(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // Admits only digits, dots and percent signs, yet "1.2.3" still passes and later reads as 0.
    // The line edit owns the validator.
    ui->lineEditZoom->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9\\.%]+$")), ui->lineEditZoom));
    SetZoomIdle();

    ui->labelFileNameText->setVisible(showName);
    ui->labelFileName->setVisible(showName);

    ui->labelRotate->hide();
    ui->labelRotateValue->hide();
    ui->labelRotateValue->setText(QStringLiteral("0") + CommonKit::GetSpecialSymbol(kDegreeSign));
    ui->labelDepthScale->hide();
    ui->labelDepthScaleValue->hide();
}

ImageInfoUI::~ImageInfoUI() = default;

// "150%" gives 1.5, "150" gives the same, and "5000" gives 50, which is capped to 32. There is no
// lower limit, so receivers must cope with 0.
double ImageInfoUI::ZoomRatioOfText(const QString& text)
{
    QString number = text;
    const int percent = number.indexOf(QLatin1Char('%'));
    if (percent >= 0)
        number.truncate(percent);
    const double value = number.toDouble(); // 0 when it is no number
    return std::min(32.0, value / 100.0);
}

// baseName() ends at the first dot and suffix() starts after the last one.
// "abcdefghijklmnopqrstuvwxyz.png" has a base of 26 characters and becomes
// "abcdefghijklmnop...wxyz.png"; a base of exactly 20 stays whole.
QString ImageInfoUI::ShortFileName(const QString& text)
{
    const QFileInfo info(text);
    const QString base = info.baseName();
    if (base.size() <= 20)
        return text;
    return text.left(16) + QStringLiteral("...") + base.right(4) + QLatin1Char('.') + info.suffix();
}

// Dropping the focus can make the line edit emit editingFinished, which applies the text it holds
// at that moment. Callers therefore set the text first.
void ImageInfoUI::SetZoomIdle()
{
    ui->lineEditZoom->setStyleSheet(QLatin1String(kZoomIdleStyle));
    ui->lineEditZoom->clearFocus();
}

void ImageInfoUI::slotResetImageInfo()
{
    ui->labelFileName->clear();
    ui->labelRotateValue->clear();
    ui->lineEditZoom->clear();
    ui->labelPos->clear();
    ui->labelDepthScaleValue->clear();
    ui->labelGrayValue->clear();
    ui->labelRGBValue->clear();
    ui->labelSizeValue->clear();
    SetZoomIdle();
}

void ImageInfoUI::slotUpdateDepthScale(double scale)
{
    // A scale of 0 or less means there is nothing to show, and the row disappears.
    const bool shown = scale > 0;
    ui->labelDepthScale->setVisible(shown);
    ui->labelDepthScaleValue->setVisible(shown);
    ui->labelDepthScaleValue->setText(QString::number(scale, 'f', 5));
}

void ImageInfoUI::slotUpdateFileName(QString text)
{
    const QString shown = ShortFileName(text);
    ui->labelFileName->setText(shown);
    // The panel is at least 500 wide: a caption of 60 and a name of 380 stay at 500, a name of 520
    // widens it to 580.
    setFixedWidth(std::max(500, ui->labelFileNameText->width() + CommonKit::GetStringWidth2(shown)));
    ui->labelFileName->setFixedWidth(CommonKit::GetStringWidth(shown));
}

void ImageInfoUI::slotUpdateScaleFactor(double value)
{
    const float scale = float(value);
    const QString text = QString::number(double(scale * 100.0f), 'f', 2) + QLatin1Char('%');
    // Setting the text can move the cursor, which turns on the edit style, so SetZoomIdle() has to
    // follow. A ratio of 1.5 shows as "150.00%".
    ui->lineEditZoom->setText(text);
    SetZoomIdle();
    ui->lineEditZoom->setFixedWidth(CommonKit::GetStringWidth(text));
}

void ImageInfoUI::slotUpdateRotateDegree(int value)
{
    const bool shown = value != 0;
    ui->labelRotate->setVisible(shown);
    ui->labelRotateValue->setVisible(shown);
    ui->labelRotateValue->setText(QString::number(value) + CommonKit::GetSpecialSymbol(kDegreeSign));
}

void ImageInfoUI::slotUpdateImageSize(QString text)
{
    ui->labelSizeValue->setText(text);
}

void ImageInfoUI::ApplyZoomText()
{
    emit signalSetZoomRatio(ZoomRatioOfText(ui->lineEditZoom->text()));
}

// The on_lineEditZoom_* names follow Qt's auto-connection pattern; a renamed slot would silently
// stop being called. Return can also trigger editingFinished, so one entry may send the same ratio
// more than once.
void ImageInfoUI::on_lineEditZoom_returnPressed()
{
    ApplyZoomText();
    SetZoomIdle();
}

void ImageInfoUI::on_lineEditZoom_editingFinished()
{
    ApplyZoomText();
    SetZoomIdle();
}

void ImageInfoUI::on_lineEditZoom_cursorPositionChanged(int, int)
{
    ui->lineEditZoom->setStyleSheet(QLatin1String(kZoomEditStyle));
}

void ImageInfoUI::slotUpdatePixelInfo(QPointF pos, QString rgbInfo)
{
    UpdatePosition(pos);
    UpdatePixelValue(rgbInfo);
}

void ImageInfoUI::UpdatePosition(QPointF pos)
{
    // int() cuts towards zero: 12.9 shows as 12.
    ui->labelPos->setText(QStringLiteral("(%1, %2)").arg(int(pos.x())).arg(int(pos.y())));
}

void ImageInfoUI::ClearPointer()
{
    ui->labelPos->clear();
    ui->labelGrayValue->clear();
    ui->labelRGBValue->clear();
}

void ImageInfoUI::UpdatePixelValue(const QString& text)
{
    // The opening bracket alone decides: "(10, 20, 30)" goes to the RGB row, "117" to the grey
    // row.
    const bool colour = text.contains(QLatin1Char('('));
    ui->labelRGB->setVisible(colour);
    ui->labelRGBValue->setVisible(colour);
    ui->labelGray->setVisible(!colour);
    ui->labelGrayValue->setVisible(!colour);
    (colour ? ui->labelRGBValue : ui->labelGrayValue)->setText(text);
}

bool ImageInfoUI::IsOverZoomField(QPoint point) const
{
    const QRect field = ui->lineEditZoom->geometry();
    const int parentHeight = parentWidget() ? parentWidget()->height() : height();
    // Assumes the panel sits at the parent's bottom left. With a parent 600 high, a frame 30 high
    // and the field at y 5, the field starts at 575. Both edges count as inside.
    const int top = field.y() + parentHeight - ui->FrameInfoUIFrame->height();
    return field.x() <= point.x() && point.x() <= field.x() + field.width() && top <= point.y()
           && point.y() <= top + field.height();
}

// While transparent, the panel receives no mouse moves, so the view has to pass its own here. Once
// over the field, mouseMoveEvent() takes over and restores transparency when the pointer leaves.
void ImageInfoUI::slotEnableScaleFactor(QPoint point)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !IsOverZoomField(point));
}

void ImageInfoUI::mouseMoveEvent(QMouseEvent* event)
{
    // The test is made in the parent's coordinates, as the view's moves are.
    slotEnableScaleFactor(parentWidget() ? mapToParent(event->pos()) : event->pos());
    QFrame::mouseMoveEvent(event);
}
