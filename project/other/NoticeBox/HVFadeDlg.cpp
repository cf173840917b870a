/*
 * Shows a short text that fades away by itself. The constructor starts an animation of the window
 * opacity, whose end closes the dialog, and closing deletes it. It must therefore be created with
 * new, as NoticeBox::fade does, and not be used after it closes.
 */
#include "HVFadeDlg.h"

#include "NoticeForms.h"

#include <QCloseEvent>
#include <QPropertyAnimation>

struct HVFadeDlg::Form
{
    QHBoxLayout* horizontalLayout;
    QLabel* label;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HVFadeDlg"));
        dialog->resize(267, 77);
        horizontalLayout = new QHBoxLayout(dialog);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        label = noticeforms::MessageLabel(dialog, Qt::AlignCenter);
        QFont font;
        font.setFamily(QStringLiteral("Courier"));
        font.setPointSize(19);
        label->setFont(font);
        horizontalLayout->addWidget(label);
        dialog->setWindowTitle(QCoreApplication::translate("HVFadeDlg", "Dialog"));
        QMetaObject::connectSlotsByName(dialog);
    }
};

HVFadeDlg::HVFadeDlg(const QString& text, QWidget* parent, double seconds) : QDialog(parent), ui(new Form)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A closed notice is of no further use: free it rather than keeping one
    // hidden dialog per notice until the parent goes.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->label->setText(text);

    m_animation = new QPropertyAnimation(this, "windowOpacity", this);
    // The duration is in whole milliseconds: 2.0 seconds gives 2000, and any fraction of a
    // millisecond is dropped.
    m_animation->setDuration(static_cast<int>(seconds * 1000));
    m_animation->setStartValue(1.0);
    m_animation->setEndValue(0.0);
    // Connected before start, so the end of the animation cannot be missed.
    connect(m_animation, SIGNAL(finished()), this, SLOT(close()));
    m_animation->start();
}

HVFadeDlg::~HVFadeDlg()
{
    delete ui;
}

void HVFadeDlg::closeEvent(QCloseEvent* event)
{
    // Accepts without QDialog's own handling, so close() goes on to hide the notice and
    // WA_DeleteOnClose takes effect.
    event->accept();
}
