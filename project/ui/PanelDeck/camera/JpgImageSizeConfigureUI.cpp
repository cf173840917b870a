#include "JpgImageSizeConfigureUI.h"

#include "ui_JpgImageSizeConfigureUI.h"

#include "CommonKit.h"
#include "DialogSize.h"
#include "JpegImageSizeManager.h"
#include "ShotStore.h"

#include <QButtonGroup>
#include <QIntValidator>

namespace {
JpegImageSizeManager* Jpeg() { return JpegImageSizeManager::GetInstance(); }

// An integer validator that refuses a number above its top outright: Qt's
// own lets any number of the top's digit count through as unfinished, so
// "300" could be typed against a top of 200.
class SizeValidator : public QIntValidator
{
public:
    SizeValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}
    State validate(QString& input, int& position) const override
    {
        const State state = QIntValidator::validate(input, position);
        bool number = false;
        const int value = locale().toInt(input, &number);
        return state == Intermediate && number && value > top() ? Invalid : state;
    }
};
} // namespace

JpgImageSizeConfigureUI::JpgImageSizeConfigureUI(QWidget* parent)
    : ModalKit(parent), ui(new Ui::JpgImageSizeConfigureUI), resizeGroup(new QButtonGroup),
      basisGroup(new QButtonGroup)
{
    ui->setupUi(this);
    SetFrameLayout(ui->gridLayout, tr("Jpg Config"), true);
    resizeGroup->addButton(ui->radioButtonDefault);
    resizeGroup->addButton(ui->radioButtonResize);
    resizeGroup->setExclusive(true);
    basisGroup->addButton(ui->radioButtonPercentage);
    basisGroup->addButton(ui->radioButtonPixel);
    basisGroup->setExclusive(true);
    Refresh();
    const int margin = CommonKit::GetActualSize(20);
    ui->gridLayout->setContentsMargins(margin, margin, margin, margin);
    const int width = CommonKit::GetActualSize(350);
    FixSize(this, width, int(width * 0.9));
}

JpgImageSizeConfigureUI::~JpgImageSizeConfigureUI()
{
    // Typed sizes are not saved by the manager's size setters; its flag
    // setters save all its keys, so the sizes typed here survive a restart.
    Jpeg()->SetResizeChecked(Jpeg()->IsResize());
    delete resizeGroup;
    delete basisGroup;
    delete ui;
}

QSize JpgImageSizeConfigureUI::FrameSize() { return ShotStore::GetInstance()->CurrentFrameSize(); }

void JpgImageSizeConfigureUI::Refresh()
{
    JpegImageSizeManager* jpeg = Jpeg();
    const bool resize = jpeg->IsResize();
    const bool percentage = jpeg->IsPercentageResize();
    ui->radioButtonDefault->setChecked(!resize);
    ui->radioButtonResize->setChecked(resize);
    ui->radioButtonPercentage->setChecked(percentage);
    ui->radioButtonPixel->setChecked(!percentage);
    ui->checkBoxAspect->setChecked(jpeg->IsKeepAspectRatio());

    // A new validator for the basis; the line edits forget the old one.
    QIntValidator* old = sizeValidator;
    sizeValidator = percentage ? new SizeValidator(1, 200, this) : new SizeValidator(8, 10000, this);
    ui->lineEditHorizontal->setValidator(sizeValidator);
    ui->lineEditVertical->setValidator(sizeValidator);
    delete old;

    const QSize frame = FrameSize();
    ui->lineEditHorizontal->setText(QString::number(jpeg->GetWidth(frame.width())));
    ui->lineEditVertical->setText(QString::number(jpeg->GetHeight(frame.height())));

    for (QWidget* control :
         {static_cast<QWidget*>(ui->labelBasis), static_cast<QWidget*>(ui->radioButtonPercentage),
          static_cast<QWidget*>(ui->radioButtonPixel), static_cast<QWidget*>(ui->labelHorizIcon),
          static_cast<QWidget*>(ui->labelVertIcon), static_cast<QWidget*>(ui->labelHorizontal),
          static_cast<QWidget*>(ui->labelVertical), static_cast<QWidget*>(ui->lineEditHorizontal),
          static_cast<QWidget*>(ui->lineEditVertical), static_cast<QWidget*>(ui->checkBoxAspect)})
        control->setEnabled(resize);
}

void JpgImageSizeConfigureUI::on_radioButtonDefault_clicked()
{
    Jpeg()->SetResizeChecked(false);
    Refresh();
}

void JpgImageSizeConfigureUI::on_radioButtonResize_clicked()
{
    Jpeg()->SetResizeChecked(true);
    Refresh();
}

void JpgImageSizeConfigureUI::on_radioButtonPercentage_clicked()
{
    Jpeg()->SetPercentageResize(true);
    Refresh();
}

void JpgImageSizeConfigureUI::on_radioButtonPixel_clicked()
{
    Jpeg()->SetPercentageResize(false);
    Refresh();
}

void JpgImageSizeConfigureUI::on_checkBoxAspect_clicked(bool checked)
{
    Jpeg()->SetKeepAspectRatio(checked);
    Refresh();
}

// A text that is no number counts as 0, which the manager raises to its
// minimum; the typed field keeps what was typed.
void JpgImageSizeConfigureUI::on_lineEditHorizontal_textEdited(const QString& text)
{
    const QSize frame = FrameSize();
    Jpeg()->SetWidth(text.toInt(), frame.width(), frame.height());
    ui->lineEditVertical->setText(QString::number(Jpeg()->GetHeight(frame.height())));
}

void JpgImageSizeConfigureUI::on_lineEditVertical_textEdited(const QString& text)
{
    const QSize frame = FrameSize();
    Jpeg()->SetHeight(text.toInt(), frame.width(), frame.height());
    ui->lineEditHorizontal->setText(QString::number(Jpeg()->GetWidth(frame.width())));
}
