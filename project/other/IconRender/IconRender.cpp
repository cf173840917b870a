/*
 * Ties a path field to a thumbnail grid. The field's text is the current folder: a change to it is
 * saved by the text-changed slot, while loading the grid is a separate call, so code that moves to
 * a folder sets the text and then calls LoadFolder. When the grid itself reports a folder, only
 * the text follows. Merging collects the grid's selection, checks it and hands the paths on by
 * signal.
 */
#include "IconRender.h"

#include "CommonKit.h"
#include "FormatBridge.h"
#include "IconRenderView.h"
#include "NoticeBox.h"
#include "SettingsFileCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QVBoxLayout>

QString IconRender::FavoritesFilePath()
{
    return CommonKit::GetConfigurePath("Favorites");
}

IconRender::IconRender(QWidget* parent)
    : QFrame(parent)
{
    const int s = CommonKit::GetActualSize(30);
    m_layout = new QVBoxLayout(this);
    const int top = m_layout->contentsMargins().top();
    m_layout->setContentsMargins(9, top, 9, 9);

    auto* bar = new QHBoxLayout();
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName("lineEdit");
    m_favorites = new QPushButton(this);
    m_favorites->setObjectName("pushButtonFavorites");
    m_favorites->setToolTip(tr("Add To Favorites"));
    m_cdUp = new QPushButton(this);
    m_cdUp->setObjectName("pushButtonDirCdUp");
    m_cdUp->setToolTip(tr("Cd Up"));
    for (QPushButton* button : {m_favorites, m_cdUp}) {
        button->setFixedSize(s, s);
        button->setIconSize(QSize(s, s));
    }
    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName("comboBox");
    m_largeImage = new QCheckBox(tr("Support Large Image"), this);
    m_largeImage->setObjectName("checkBoxSupportLargeImage");
    bar->addWidget(m_lineEdit);
    bar->addWidget(m_favorites);
    bar->addWidget(m_cdUp);
    bar->addWidget(m_comboBox);
    bar->addWidget(m_largeImage);
    m_layout->addLayout(bar);

    auto* mergeRow = new QHBoxLayout();
    m_merge = new QPushButton(tr("Merge"), this);
    m_merge->setObjectName("pushButtonMerge");
    m_merge->setFixedHeight(int(1.5 * s));
    m_merge->setIconSize(QSize(s, s));
    mergeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mergeRow->addWidget(m_merge);
    mergeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layout->addLayout(mergeRow);
    // Binds the on_... slots by object name, so the widgets must be created and named before this.
    // From here on, changes to the text, the combo box and the check box run their slots, even
    // inside this constructor.
    QMetaObject::connectSlotsByName(this);

    if (const auto settings = CommonKitSettingsFile::Open(FavoritesFilePath()))
        m_lineEdit->setText(settings->value("path").toString()); // the text-changed slot writes it back

    // Built after the path is restored, so the grid receives the remembered folder. It starts
    // without a parent; inserting it into the layout makes it a child of this widget.
    m_view = new IconRenderView(m_lineEdit->text(), nullptr);
    // Index 1 lies between the path bar at 0 and the merge row, which moves to 2.
    m_layout->insertWidget(1, m_view);

    // The first item added to the empty combo box moves its index from -1 to 0, which runs
    // on_comboBox_currentIndexChanged and uses m_view, so the grid must exist by now.
    m_comboBox->addItem(QIcon(":/iconEx/fileSystem/small.png"), tr("Small"));
    m_comboBox->addItem(QIcon(":/iconEx/fileSystem/medium.png"), tr("Medium"));
    m_comboBox->addItem(QIcon(":/iconEx/fileSystem/large.png"), tr("Large"));
    // If this ticks the box, the toggled slot runs and stores the same value that was just read.
    m_largeImage->setChecked(CommonKit::IsSupportLargeImageOpen());
    connect(m_view, &IconRenderView::sglSetCurrentDirectory, this, &IconRender::slotSetCurrentDirectory);
    m_merge->hide();
}

IconRender::~IconRender() = default;

void IconRender::ConnectWithFilmStrip(QWidget* strip)
{
    // Resolved by text at run time, so `strip` must offer these signatures exactly.
    connect(m_view, SIGNAL(sglAddToFilmStrip(QString)), strip, SLOT(slotAddToFilmStrip(QString)));
    connect(m_view, SIGNAL(sglAddToFilmStripAndOpen(QString)), strip, SLOT(slotAddToFilmStripAndOpen(QString)));
    connect(strip, SIGNAL(signalUpdateIconRender(QString)), m_view, SLOT(slotUpdateIconRender(QString)));
}

void IconRender::OpenFileDirectory(const QString& path)
{
    // Setting the text saves the path but does not load it, hence the explicit LoadFolder.
    m_lineEdit->setText(path);
    m_view->LoadFolder(path);
}

void IconRender::slotOpenFileDirectory(QString path)
{
    OpenFileDirectory(path);
}

void IconRender::StartFolderChecked()
{
    m_view->StartFolderChecked(m_lineEdit->text());
}

void IconRender::StopFolderChecked()
{
    m_view->StopFolderChecked();
}

void IconRender::slotSetCurrentDirectory(QString path)
{
    // No LoadFolder here: the grid's own signal is connected to this slot, and only the text has
    // to catch up.
    m_lineEdit->setText(path);
}

void IconRender::slotSetMergeButtonVisible(bool visible)
{
    m_merge->setVisible(visible);
}

void IconRender::slotMergeFinished()
{
    m_merge->setEnabled(true);
}

void IconRender::on_lineEdit_textChanged(QString text)
{
    if (const auto settings = CommonKitSettingsFile::Open(FavoritesFilePath()))
        settings->setValue("path", text);
}

void IconRender::on_lineEdit_returnPressed()
{
    // The text was already saved while it was typed, so only the loading is left.
    m_view->LoadFolder(m_lineEdit->text());
}

void IconRender::on_pushButtonDirCdUp_clicked()
{
    QDir dir(m_lineEdit->text());
    // Empty text needs its own test because QDir takes it as the current directory. cdUp fails at
    // the root folder; otherwise /a/b becomes /a.
    if (m_lineEdit->text().isEmpty() || !dir.exists() || !dir.cdUp())
        return;
    m_lineEdit->setText(dir.absolutePath());
    m_view->LoadFolder(dir.absolutePath());
}

void IconRender::on_pushButtonFavorites_clicked()
{
    const QString text = m_lineEdit->text();
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    const QString desktop = desktops.isEmpty() ? QString() : desktops.first();
    // Labels of the folder tree are not paths, and the desktop folder already has a group of its
    // own there.
    if (text.isEmpty() || text == QLatin1String("Favorites") || text == QLatin1String("Desktop") || text == desktop)
        return;
    emit sglAddFavoritesItem(text);
}

void IconRender::on_comboBox_currentIndexChanged(int index)
{
    m_view->SetIconSize(index);
}

void IconRender::on_pushButtonMerge_clicked()
{
    QStringList list;
    m_view->GetSelectedImagePaths(list);
    // The count is tested first, so the size check gets at least two paths. One selected image
    // stops here; two of equal size reach the signal.
    if (list.size() < 2) {
        NoticeBox::about(this, tr("Warning"), tr("Please choose two or more than two images."));
        return;
    }
    if (!FormatBridge::IsImageSizeMatched(list)) {
        NoticeBox::about(this, tr("Warning"), tr("Image size mismatch. Please reselect the same size image."));
        return;
    }
    emit signalMergeImages(list);
}

void IconRender::on_checkBoxSupportLargeImage_toggled(bool checked)
{
    CommonKit::SetSupportLargeImageOpen(checked);
}
