/*
 * A small editor for the text, colour, font and size of one bound graphic. BindGraphics loads the
 * item into the widgets; from then on the slots write each change straight back, so there is no
 * separate confirm step. Style changes go through Apply, which also updates the shared default and
 * notifies observers. The dialog does not own the graphic, so it must be unbound before that
 * graphic is destroyed.
 */
#include "TextEditDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

#include "GaugeDeskLog.h"

TextEditDialog::TextEditDialog(QWidget* parent) : ModalKit(parent)
{
    setObjectName(QStringLiteral("TextEditDialog"));
    resize(466, 240);
    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("verticalLayoutWidget"));
    m_form->setGeometry(10, 60, 441, 111);
    auto* layout = new QVBoxLayout(m_form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);

    auto* tools = new QHBoxLayout;
    tools->setObjectName(QStringLiteral("horizontalLayout"));
    m_color = new QPushButton(m_form);
    m_color->setObjectName(QStringLiteral("pushButtonColor"));
    m_color->setToolTip(tr("Text Color"));
    m_color->setFixedSize(CommonKit::GetActualSize(20), CommonKit::GetActualSize(20));
    m_fontBox = new QFontComboBox(m_form);
    m_fontBox->setObjectName(QStringLiteral("fontComboBox"));
    m_fontBox->setToolTip(tr("Text Font"));
    m_sizeBox = new QComboBox(m_form);
    m_sizeBox->setObjectName(QStringLiteral("comboBoxFontSize"));
    m_sizeBox->setToolTip(tr("Font Size"));
    tools->addWidget(m_color);
    tools->addWidget(m_fontBox);
    tools->addWidget(m_sizeBox);
    tools->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(tools);

    m_text = new QTextEdit(m_form);
    m_text->setObjectName(QStringLiteral("textEdit"));
    layout->addWidget(m_text);

    m_sizeBox->blockSignals(true);
    m_fontBox->blockSignals(true);
    m_sizeBox->addItems({"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24",
                         "26", "28", "36", "48", "72"});
    m_sizeBox->blockSignals(false);
    m_fontBox->blockSignals(false);

    // Slots are matched by object name: "pushButtonColor" leads to on_pushButtonColor_clicked. The
    // names must therefore be set before this call, and renaming a widget without its slot loses
    // the connection.
    QMetaObject::connectSlotsByName(this);
    SetFrameLayout(layout, tr("Text Edit"), true);
    setFixedSize(CommonKit::GetActualSize(450), CommonKit::GetActualSize(200));
    // Paired with the detach in the destructor, so that no notification is sent to a destroyed
    // dialog.
    GlobalAttachObserver(this);
}

TextEditDialog::~TextEditDialog()
{
    GlobalDetachObserver(this);
    GAUGE_LOG("~TextEditDialog()");
}

void TextEditDialog::BindGraphics(CanvasShapes* item)
{
    m_graphics = item;
    // Unbinding leaves the old text in the box, but the slots do nothing while m_graphics is null.
    if (!item)
        return;
    // setPlainText emits textChanged; the flag stops the slot from writing the text just loaded
    // back into the graphic.
    m_binding = true;
    m_text->setPlainText(item->GetText());
    m_binding = false;
    ReloadStyle();
}

void TextEditDialog::PlaceNextTo(CanvasShapes* item, QGraphicsView* view, QWidget* parentWidget)
{
    if (!item || !view)
        return;
    const QRectF r = item->GetRect();
    QPoint g;
    int rightEdge = 0;
    if (parentWidget && parentWidget->isAncestorOf(view)) {
        const QPoint o = view->mapTo(parentWidget, QPoint(0, 0));
        g = parentWidget->mapToGlobal(QPoint(int(r.x() + o.x()), int(r.y() + o.y())));
        rightEdge = parentWidget->window()->geometry().right();
    } else {
        // Without a parent widget around the view: place against the view.
        g = view->mapToGlobal(view->mapFromScene(r.topLeft()));
        rightEdge = view->window()->geometry().right();
    }
    int x = g.x();
    // With a right edge of 1919, a width of 450 and x at 1700, the dialog would end at 2150, so it
    // is moved left to 1469.
    if (x + width() > rightEdge)
        x = rightEdge - width();
    // The dialog goes above the graphic if it fits. With g.y() at 150 and a height of 200 the top
    // would be -50, so it goes below instead: a 40 high graphic gives y = 190.
    int y = g.y() - height();
    if (y < 0)
        y = int(r.height() + g.y());
    move(x, y);
}

// Apply sends codes 13 and 0, so the dialog's own changes do not cause a reload here.
void TextEditDialog::UpdateObserver(int code, void*)
{
    if (code == 1 && m_graphics)
        ReloadStyle();
}

void TextEditDialog::ReloadStyle()
{
    if (!m_graphics)
        return;
    const GRAPHICS_DATA_DRAW_PROPERTY p = m_graphics->GetDataDrawProperty();
    const QColor c = p.pen.color();
    m_color->setStyleSheet(
        QString::asprintf("background-color: rgb(%d, %d, %d)", c.red(), c.green(), c.blue()));
    // The boxes keep their signals on: reloading applies the style once.
    m_fontBox->setCurrentFont(p.font);
    // The box is not editable, so only a size in its list can be selected.
    m_sizeBox->setCurrentText(QString::number(p.font.pointSize()));
}

// The graphic is changed before observers are told, so they find the new style. Setting the shared
// property makes the next new graphic start with it, and the focus returns to the text so that
// typing can go on.
void TextEditDialog::Apply(const GRAPHICS_DATA_DRAW_PROPERTY& property)
{
    if (!m_graphics)
        return;
    m_graphics->SetDrawProperty(m_graphics->GetGraphicsDrawProperty(), property);
    GraphicsDataDrawPropertyManager::GetInstance()->SetGraphicsDataDrawProperty(property);
    GlobalNotifyObserver(13, nullptr);
    GlobalNotifyObserver(0, nullptr);
    m_text->setFocus(Qt::OtherFocusReason);
}

void TextEditDialog::on_textEdit_textChanged()
{
    if (m_graphics && !m_binding)
        m_graphics->SetText(m_text->toPlainText());
}

void TextEditDialog::on_pushButtonColor_clicked()
{
    if (!m_graphics)
        return;
    GRAPHICS_DATA_DRAW_PROPERTY p = m_graphics->GetDataDrawProperty();
    const QColor chosen = QColorDialog::getColor(p.pen.color(), this);
    // A cancelled colour dialog returns an invalid colour, and nothing is changed.
    if (!chosen.isValid())
        return;
    p.pen.setColor(chosen);
    Apply(p);
    // Apply does not touch the button, so its colour swatch is refreshed here.
    ReloadStyle();
}

void TextEditDialog::on_fontComboBox_currentFontChanged(const QFont& font)
{
    if (!m_graphics)
        return;
    GRAPHICS_DATA_DRAW_PROPERTY p = m_graphics->GetDataDrawProperty();
    // The font from the box brings its own size, so the graphic's is carried over: 14 points stay
    // 14 when the family changes. A font sized in pixels reports -1, and then the new font's size
    // is kept.
    const int size = p.font.pointSize();
    p.font = font;
    if (size > 0)
        p.font.setPointSize(size);
    Apply(p);
}

void TextEditDialog::on_comboBoxFontSize_currentTextChanged(const QString& text)
{
    if (!m_graphics)
        return;
    bool ok = false;
    const int size = text.toInt(&ok);
    // setPointSize requires a value above zero, so empty or non-numeric text is ignored.
    if (!ok || size <= 0)
        return;
    GRAPHICS_DATA_DRAW_PROPERTY p = m_graphics->GetDataDrawProperty();
    p.font.setPointSize(size);
    Apply(p);
}
