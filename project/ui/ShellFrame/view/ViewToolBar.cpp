/*
 * Turns button clicks and shortcuts into numbered or plain signals, and sends the two full-screen
 * requests as global notifications instead. The click slots are connected by name in setupUi(), so
 * renaming a button in the form or a slot here breaks the link without a compile error. The strip
 * has a fixed size that depends on which buttons are hidden, so visibility is always changed
 * first, then the height, and only then is a new position requested.
 */
#include "ViewToolBar.h"

#include "ui_ViewToolBar.h"

#include "CommonKit.h"
#include "SignalHub.h"

#include <QKeySequence>
#include <QShortcut>

#include <initializer_list>
#include <utility>

namespace {

// Scales a design size in pixels to the size used on the current display.
int S(int pixels)
{
    return CommonKit::GetActualSize(pixels);
}

}  // namespace

// The strip starts expanded. Image information and close compare start hidden in both variants and
// appear only through their setters.
ViewToolBar::ViewToolBar(QWidget* parent, bool cameraView) : QFrame(parent), ui(new Ui::ViewToolBar)
{
    ui->setupUi(this);
    ui->pushButtonRotate90->setToolTip(tr("Rotate") + QStringLiteral(" 90") + CommonKit::GetSpecialSymbol(176));

    ui->pushButtonSaveAs->setVisible(!cameraView);
    ui->pushButtonCrop->setVisible(!cameraView);
    ui->pushButtonImageInfo->hide();
    ui->pushButtonCloseCompare->hide();

    setFixedWidth(S(35));

    const QSize buttonSize(S(35), S(35));
    for (QPushButton* button :
         {ui->pushButtonZoomIn, ui->pushButtonZoomOut, ui->pushButtonFit, ui->pushButton1vs1,
          ui->pushButtonBlackBackground, ui->pushButtonFullScreen, ui->pushButtonHorizontalMirror,
          ui->pushButtonVerticalMirror, ui->pushButtonRotate90, ui->pushButtonSaveAs, ui->pushButtonCrop,
          ui->pushButtonImageInfo, ui->pushButtonCloseCompare}) {
        button->setFixedSize(buttonSize);
        button->setIconSize(buttonSize);
    }
    // The last key given to a button is its own shortcut; every key is named
    // in the tool tip.
    const std::pair<QPushButton*, const char*> keys[] = {
        {ui->pushButtonZoomIn, "Ctrl++"},
        {ui->pushButtonZoomIn, "Ctrl+="},
        {ui->pushButtonZoomOut, "Ctrl+-"},
        {ui->pushButtonFit, "Ctrl+F"},
        {ui->pushButton1vs1, "Ctrl+O"},
        {ui->pushButtonBlackBackground, "Ctrl+B"},
        {ui->pushButtonFullScreen, "Ctrl+S"},
        {ui->pushButtonHorizontalMirror, "Ctrl+H"},
        {ui->pushButtonVerticalMirror, "Ctrl+V"},
        {ui->pushButtonRotate90, "Ctrl+R"},
    };
    for (const auto& key : keys) {
        const QString text = QString::fromLatin1(key.second);
        // setShortcut() replaces the earlier key, so zoom in ends up with Ctrl+= here, while its
        // tool tip collects both and ends in "(Ctrl++)(Ctrl+=)".
        key.first->setShortcut(QKeySequence(text));
        key.first->setToolTip(key.first->toolTip() + QLatin1Char('(') + text + QLatin1Char(')'));
    }
    // Ctrl++ stays a zoom-in key beside the button's own Ctrl+=.
    auto* zoomInKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl++")), ui->pushButtonZoomIn);
    zoomInKey->setContext(Qt::WindowShortcut);
    // Going through click() runs the same slot as the mouse and does nothing while the button is
    // disabled.
    connect(zoomInKey, &QShortcut::activated, ui->pushButtonZoomIn, &QPushButton::click);

    for (QPushButton* handle : {ui->pushButtonShow, ui->pushButtonHide}) {
        handle->setFixedHeight(S(10));
        handle->setIconSize(QSize(S(10), S(10)));
    }
    ui->pushButtonShow->hide();
    UpdateHeight();
}

ViewToolBar::~ViewToolBar() = default;

// Buttons are tested with isHidden() and not isVisible(), because nothing is visible before the
// strip itself is first shown. With unscaled sizes, five optional buttons shown give 10 + 35 x 12
// = 430 pixels, and three give 10 + 35 x 10 = 360. A new optional button must be added to this
// list, or its height is not counted.
void ViewToolBar::UpdateHeight()
{
    if (ui->widget->isHidden()) {
        setFixedHeight(S(10));
        return;
    }
    int shown = 0;
    for (QPushButton* button :
         {ui->pushButtonSaveAs, ui->pushButtonCrop, ui->pushButtonImageInfo, ui->pushButtonCloseCompare,
          ui->pushButtonHorizontalMirror, ui->pushButtonVerticalMirror, ui->pushButtonRotate90}) {
        if (!button->isHidden())
            ++shown;
    }
    setFixedHeight(S(10) + S(35) * (7 + shown));
}

// Only the height changes here and no signalUpdatePos() is sent, so the strip is centred again
// when the stack next runs slotUpdateToolBarPosition().
void ViewToolBar::SetOptionalVisible(QPushButton* button, bool visible)
{
    button->setVisible(visible);
    UpdateHeight();
}

void ViewToolBar::SetCloseCompareVisible(bool visible)
{
    SetOptionalVisible(ui->pushButtonCloseCompare, visible);
}

void ViewToolBar::SetHorizontalMirrorVisible(bool visible)
{
    SetOptionalVisible(ui->pushButtonHorizontalMirror, visible);
}

void ViewToolBar::SetVerticalMirrorVisible(bool visible)
{
    SetOptionalVisible(ui->pushButtonVerticalMirror, visible);
}

void ViewToolBar::SetRotateVisible(bool visible)
{
    SetOptionalVisible(ui->pushButtonRotate90, visible);
}

// A disabled button also ignores its shortcut, so this switches Ctrl+R off as well.
void ViewToolBar::SetRotateEnabled(bool enabled)
{
    ui->pushButtonRotate90->setEnabled(enabled);
}

void ViewToolBar::slotSetImageInfoButtonVisible(bool visible)
{
    SetOptionalVisible(ui->pushButtonImageInfo, visible);
}

// The four zoom slots send the codes that ZoomModel::ForCode() understands, so both sides must
// change together.
void ViewToolBar::on_pushButtonZoomIn_clicked()
{
    emit signalSetZoomType(0);
}

void ViewToolBar::on_pushButtonZoomOut_clicked()
{
    emit signalSetZoomType(1);
}

void ViewToolBar::on_pushButton1vs1_clicked()
{
    emit signalSetZoomType(2);
}

void ViewToolBar::on_pushButtonFit_clicked()
{
    emit signalSetZoomType(3);
}

void ViewToolBar::on_pushButtonBlackBackground_clicked()
{
    // Both full-screen buttons bypass the owning stack: observers of the notification react, and
    // no data is passed.
    GlobalNotifyObserver(NotifyId::FullScreenBlack, nullptr);
}

void ViewToolBar::on_pushButtonFullScreen_clicked()
{
    GlobalNotifyObserver(NotifyId::FullScreen, nullptr);
}

void ViewToolBar::on_pushButtonHorizontalMirror_clicked()
{
    emit signalRotateImage(1);
}

void ViewToolBar::on_pushButtonVerticalMirror_clicked()
{
    emit signalRotateImage(2);
}

void ViewToolBar::on_pushButtonRotate90_clicked()
{
    emit signalRotateImage(0);
}

void ViewToolBar::on_pushButtonSaveAs_clicked()
{
    emit signalSaveAs();
}

void ViewToolBar::on_pushButtonCrop_clicked()
{
    emit signalCrop();
}

void ViewToolBar::on_pushButtonCloseCompare_clicked()
{
    emit signalCloseCompare();
}

void ViewToolBar::on_pushButtonImageInfo_clicked()
{
    emit signalImageInfo();
}

// UpdateHeight() reads the hidden state of the inner widget, so that is changed first. The signal
// comes last because the stack centres the strip by its new height.
void ViewToolBar::on_pushButtonShow_clicked()
{
    ui->widget->show();
    ui->pushButtonShow->hide();
    UpdateHeight();
    emit signalUpdatePos();
}

// After the inner widget is hidden, UpdateHeight() leaves just the height of one handle, which is
// why the show handle must appear here.
void ViewToolBar::on_pushButtonHide_clicked()
{
    ui->widget->hide();
    ui->pushButtonShow->show();
    UpdateHeight();
    emit signalUpdatePos();
}
