#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include "iconrender_export.h"

class IconRenderView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The file view's main widget: path bar with favourites, folder-up, size
// chooser and the large-image switch; the thumbnail grid; the merge button.
// Remembers the folder shown in the favourites settings file.
class ICONRENDER_EXPORT IconRender : public QFrame
{
    Q_OBJECT

public:
    explicit IconRender(QWidget* parent);
    ~IconRender() override;

    void ConnectWithFilmStrip(QWidget* strip);
    void OpenFileDirectory(const QString& path);
    void StartFolderChecked();
    void StopFolderChecked();

    IconRenderView* GetView() const { return m_view; }
    // Path of the favourites settings file shared with the folder tree.
    static QString FavoritesFilePath();

signals:
    void sglAddFavoritesItem(QString path);
    void signalMergeImages(QList<QString> pathList);

public slots:
    void slotOpenFileDirectory(QString path);
    void slotSetCurrentDirectory(QString path);
    void slotSetMergeButtonVisible(bool visible);
    void slotMergeFinished();

private slots:
    void on_pushButtonFavorites_clicked();
    void on_pushButtonDirCdUp_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_pushButtonMerge_clicked();
    void on_lineEdit_textChanged(QString text);
    void on_lineEdit_returnPressed();
    void on_checkBoxSupportLargeImage_toggled(bool checked);

private:
    QVBoxLayout* m_layout = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QPushButton* m_favorites = nullptr;
    QPushButton* m_cdUp = nullptr;
    QComboBox* m_comboBox = nullptr;
    QCheckBox* m_largeImage = nullptr;
    QPushButton* m_merge = nullptr;
    IconRenderView* m_view = nullptr;
};
