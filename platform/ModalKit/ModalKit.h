#pragma once
// The dialog base of the application: a frameless dialog that shows its
// content under a title bar of its own (title text and, when asked, a close
// button), and that can be dragged by that title bar.

#include "modalkit_export.h"

#include <QDialog>

class QLabel;
class QLayout;
class QToolButton;
class QVBoxLayout;

class MODALKIT_EXPORT ModalKit : public QDialog
{
    Q_OBJECT
public:
    explicit ModalKit(QWidget* parent = nullptr);
    ~ModalKit() override;

    // The title shown in the title bar (empty before SetFrameLayout).
    QString FrameTitle() const;
    // Adds a stretch below the content; call after SetFrameLayout.
    void AddStretch();

protected:
    // Puts the content layout into the frame below a title bar that shows the
    // title. The layout may be unattached, installed on this dialog, or
    // installed on a container widget of the dialog; the dialog takes it over.
    // With `closable` the title bar has a close button. Call once, after the
    // form is built.
    virtual void SetFrameLayout(QLayout* content, const QString& title, bool closable);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_frameLayout = nullptr; // owned by this dialog
    QWidget* m_titleBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    QToolButton* m_closeButton = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
