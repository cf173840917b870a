/*
 * Builds a folder tree in three groups and turns a press on an item into a signal carrying the
 * item's tool tip, which doubles as its path. Sub-folders are read ahead, so an item coming into
 * view already has its children listed. Favourites are kept in a settings file that is rewritten
 * after each addition. A one-second timer, running between StartFolderChecked and
 * StopFolderChecked, rebuilds the volume group when the number of volumes changes.
 */
#include "FileSystemView.h"

#include "CommonKit.h"
#include "IconRender.h"
#include "SettingsFileCheck.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

FileSystemView::FileSystemView(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    const QMargins m = bar->contentsMargins();
    bar->setContentsMargins(m.left(), 0, m.right(), m.bottom());
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName("pushButtonCloseDirTree");
    bar->addWidget(m_closeButton);
    layout->addLayout(bar);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(1);
    layout->addWidget(m_tree);
    // Connects on_pushButtonCloseDirTree_clicked through the button's object name, so the button
    // must exist and carry that name before this call.
    QMetaObject::connectSlotsByName(this);
    InitUI();
    connect(&m_pollTimer, &QTimer::timeout, this, &FileSystemView::slotFolderChecked);
}

FileSystemView::~FileSystemView() = default;

QStringList FileSystemView::GetDrives()
{
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // The root volume is kept whatever its device is called; another volume needs a device
        // path under /dev/.
        if (!volume.isRoot() && !volume.device().startsWith("/dev/"))
            continue; // pseudo file systems (proc, tmpfs, cgroup, ...)
        // A mount point reported twice is listed once, so the count that slotFolderChecked
        // compares matches the rows in the tree.
        if (!drives.contains(volume.rootPath()))
            drives << volume.rootPath();
    }
    return drives;
}

void FileSystemView::InitUI()
{
    m_tree->setHeaderLabel(QString());
    m_tree->header()->hide();
    m_tree->setObjectName("FileSystemTreeWidget");
    const int s = CommonKit::GetActualSize(25);
    m_closeButton->setFixedSize(s, s);
    m_closeButton->setIconSize(QSize(s, s));
    InitFavoritesItem();
    InitDesktopItem();
    InitComputerItem();
    // Connected after the groups are built, so expanding items during the build does not reach
    // slotItemExpanded by signal.
    connect(m_tree, &QTreeWidget::itemPressed, this, &FileSystemView::slotItemPressed);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &FileSystemView::slotItemExpanded);
}

QTreeWidgetItem* FileSystemView::NewTreeWidgetItem(const QString& path, const QString& text, const QString& icon,
                                                    QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    // The tool tip is the item's key: opening, reading ahead, saving and the duplicate check take
    // the path from here.
    item->setToolTip(0, path);
    item->setIcon(0, QIcon(":/iconEx/fileSystem/" + icon + ".png"));
    if (parent)
        parent->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    return item;
}

void FileSystemView::AddChildItem(const QString& path, QTreeWidgetItem* item)
{
    // takeChildren only detaches the items, so they are deleted here. Replacing the whole list
    // avoids doubles on a second read, but everything below the old children goes too, and
    // pointers to them become invalid.
    qDeleteAll(item->takeChildren());
    QStringList folders;
    // "/*" with the search's hidden-entry flag lists every sub-folder, hidden ones included.
    CommonKit::GetFolderList(path, "/*", folders);
    for (const QString& folder : qAsConst(folders))
        NewTreeWidgetItem(folder, QFileInfo(folder).fileName(), "folder", item);
}

void FileSystemView::slotItemExpanded(QTreeWidgetItem* item)
{
    if (!item || !item->isExpanded())
        return;
    // Reads the level below the visible children: expanding /a, which already shows /a/b, lists
    // /a/b/c, so /a/b can be expanded in turn.
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        AddChildItem(child->toolTip(0), child);
    }
}

void FileSystemView::InitFavoritesItem()
{
    m_favoritesRoot = NewTreeWidgetItem("Favorites", tr("Favorites"), "favorites", nullptr);
    LoadFavorites();
}

void FileSystemView::LoadFavorites()
{
    // Set before any favourite is added, because SaveFavorites opens this same path.
    m_settingsPath = IconRender::FavoritesFilePath();
    const auto opened = CommonKitSettingsFile::Open(m_settingsPath);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // No more entries than the file has keys, whatever its count says.
    const int number = std::min(settings.value("Number", 0).toInt(), int(settings.childKeys().size()));
    // Collected in full before the first one is added, because each addition saves and so rewrites
    // these keys. A count of zero or less reads nothing.
    QStringList paths;
    for (int n = 1; n <= number; ++n)
        paths << settings.value("Favorites" + QString::number(n)).toString();
    for (const QString& path : qAsConst(paths))
        slotAddFavoritesItem(path);
}

void FileSystemView::SaveFavorites()
{
    const auto opened = CommonKitSettingsFile::Open(m_settingsPath);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // Number tells LoadFavorites where to stop, so it must match the rows written below: row 0
    // becomes Favorites1, row 1 Favorites2.
    settings.setValue("Number", m_favoritesRoot->childCount());
    for (int i = 0; i < m_favoritesRoot->childCount(); ++i)
        settings.setValue("Favorites" + QString::number(i + 1), m_favoritesRoot->child(i)->toolTip(0));
}

void FileSystemView::slotAddFavoritesItem(QString path)
{
    m_favoritesRoot->setExpanded(true);
    // The comparison is by exact text. A path already listed ends the call before anything is
    // created or saved.
    for (int i = 0; i < m_favoritesRoot->childCount(); ++i) {
        if (m_favoritesRoot->child(i)->toolTip(0) == path)
            return;
    }
    QTreeWidgetItem* item = NewTreeWidgetItem(path, QFileInfo(path).fileName(), "folder", m_favoritesRoot);
    AddChildItem(path, item);
    SaveFavorites();
}

void FileSystemView::InitDesktopItem()
{
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    const QString desktop = desktops.isEmpty() ? QString() : desktops.first();
    QTreeWidgetItem* root = NewTreeWidgetItem(desktop, tr("Desktop"), "desktop", nullptr);
    AddChildItem(desktop, root);
    root->setExpanded(true);
    // InitUI has not connected itemExpanded yet, so the read-ahead is started by hand. It follows
    // setExpanded because the slot ignores collapsed items.
    slotItemExpanded(root);
}

void FileSystemView::InitComputerItem()
{
    m_computerRoot = NewTreeWidgetItem("This Computer", tr("This Computer"), "computer", nullptr);
    for (const QString& drive : GetDrives()) {
        QTreeWidgetItem* item = NewTreeWidgetItem(drive, drive, "disk", m_computerRoot);
        AddChildItem(drive, item);
    }
    m_computerRoot->setExpanded(true);
}

void FileSystemView::BindingConnectionsWithWidget(QWidget* widget)
{
    // These connections are resolved by text at run time: `widget` needs exactly these signatures,
    // and a mismatch gives a warning, not a compile error.
    connect(this, SIGNAL(sglOpenFileDirectory(QString)), widget, SLOT(slotOpenFileDirectory(QString)));
    connect(widget, SIGNAL(sglAddFavoritesItem(QString)), this, SLOT(slotAddFavoritesItem(QString)));
}

void FileSystemView::ConnectWithMainWindow(QWidget* widget)
{
    connect(this, SIGNAL(sglSwitchToPreviousView()), widget, SLOT(slotSwitchToPreviousView()));
}

void FileSystemView::StartFolderChecked()
{
    m_pollTimer.start(1000);
}

void FileSystemView::StopFolderChecked()
{
    m_pollTimer.stop();
}

void FileSystemView::slotItemPressed(QTreeWidgetItem* item, int /*column*/)
{
    // For the favourites and computer groups the tool tip is a fixed label, not a path, and
    // receivers get that label.
    if (item)
        emit sglOpenFileDirectory(item->toolTip(0));
}

void FileSystemView::on_pushButtonCloseDirTree_clicked()
{
    emit sglSwitchToPreviousView();
}

void FileSystemView::slotFolderChecked()
{
    // Only the numbers are compared: 3 rows and 4 mounted volumes cause a rebuild, 3 and 3 do not.
    if (GetDrives().size() == m_computerRoot->childCount())
        return;
    // Deleting the item also removes it and its children from the tree. m_computerRoot dangles
    // until InitComputerItem sets it again, so the two calls belong together. The new group is
    // appended last, where the old one stood.
    delete m_computerRoot;
    InitComputerItem();
}
