#pragma once
// The small modeless editor of a Text graphic: its text and the label style
// (colour, font, size), placed next to the graphic. One per process.
#include "CanvasShapes.h"
#include "ModalKit.h"
#include "SignalHub.h"
#include "gaugedesk_export.h"

class QComboBox;
class QFontComboBox;
class QGraphicsView;
class QPushButton;
class QTextEdit;

class GAUGEDESK_EXPORT TextEditDialog : public ModalKit, public HVObserver
{
    Q_OBJECT
public:
    explicit TextEditDialog(QWidget* parent = nullptr);
    ~TextEditDialog() override;

    // Binds the editor to a graphic (null unbinds): text field and style.
    void BindGraphics(CanvasShapes* item);
    CanvasShapes* GetGraphics() const { return m_graphics; }
    // Moves the shown editor next to the graphic's rectangle.
    void PlaceNextTo(CanvasShapes* item, QGraphicsView* view, QWidget* parentWidget);
    // Code 1: a drawing property changed elsewhere; reload the style.
    void UpdateObserver(int code, void* param) override;

private slots:
    void on_textEdit_textChanged();
    void on_pushButtonColor_clicked();
    void on_fontComboBox_currentFontChanged(const QFont& font);
    void on_comboBoxFontSize_currentTextChanged(const QString& text);

private:
    void ReloadStyle();
    void Apply(const GRAPHICS_DATA_DRAW_PROPERTY& property);

    QWidget* m_form = nullptr;           // owned through Qt parenting
    QPushButton* m_color = nullptr;
    QFontComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QTextEdit* m_text = nullptr;
    CanvasShapes* m_graphics = nullptr;  // not owned; unbound before it is destroyed
    bool m_binding = false;
};
