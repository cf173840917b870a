#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "iconrender_export.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The folder tree left of the file view, with the roots "Favorites",
// "Desktop" and "This Computer" (one entry per mounted volume). Sub-folders
// are read one level ahead of what is expanded. Pressing an entry asks the
// browser pane to open its folder. GUI thread only.
class ICONRENDER_EXPORT FileSystemView : public QFrame
{
    Q_OBJECT

public:
    explicit FileSystemView(QWidget* parent);
    ~FileSystemView() override;

    void BindingConnectionsWithWidget(QWidget* widget);
    void ConnectWithMainWindow(QWidget* widget);
    void StartFolderChecked();
    void StopFolderChecked();

    QTreeWidget* GetTree() const { return m_tree; }
    // The volumes listed under "This Computer": the root folder and every
    // mounted block device, by mount point.
    static QStringList GetDrives();

signals:
    void sglOpenFileDirectory(QString path);
    void sglSwitchToPreviousView();

public slots:
    void slotItemPressed(QTreeWidgetItem* item, int column);
    void slotItemExpanded(QTreeWidgetItem* item);
    void slotAddFavoritesItem(QString path);
    void slotFolderChecked();

private slots:
    void on_pushButtonCloseDirTree_clicked();

private:
    void InitUI();
    void InitFavoritesItem();
    void InitDesktopItem();
    void InitComputerItem();
    void LoadFavorites();
    void SaveFavorites();
    QTreeWidgetItem* NewTreeWidgetItem(const QString& path, const QString& text, const QString& icon,
                                       QTreeWidgetItem* parent);
    void AddChildItem(const QString& path, QTreeWidgetItem* item);

    QTreeWidget* m_tree = nullptr;
    QPushButton* m_closeButton = nullptr;
    QTreeWidgetItem* m_favoritesRoot = nullptr;
    QTreeWidgetItem* m_computerRoot = nullptr;
    QString m_settingsPath;
    QTimer m_pollTimer;
};
