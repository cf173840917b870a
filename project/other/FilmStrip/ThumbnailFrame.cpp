/*
 * Shows one image as a tile with a badge or a select button, and holds its path, kind, opened flag
 * and image number. The name field is a separate widget that the strip lays out below the tile,
 * and the selected look is painted on the parent frame. A click on the select button goes through
 * slotSetThumbnailChecked, which reports the click first and the new check state second. Select
 * mode and the number counter are shared by all tiles.
 */
#include "ThumbnailFrame.h"

#include "FilmStripLog.h"

#include "CommonKit.h"
#include "FormatBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

bool g_selectButtonMode = false; // GUI thread only
// Starting at 1 and counting up first, the first number given out is 2.
int g_imageNumberCounter = 1;    // incremented before each use

const char* kCurrentStyle = "border:0px; background:transparent; color:rgb(255, 190, 0);";
const char* kNotCurrentStyle = "border:0px; background:transparent; color:black;";

// Refuses separators of both styles and the two dot names, so a rename cannot move the file to
// another folder.
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

ThumbnailFrame::ThumbnailFrame(const QString& path, const QPixmap& pixmap, int kind, int count, QWidget* parent)
    : QFrame(parent)
    , m_kind(kind)
    , m_count(count)
    , m_path(path)
{
    // Kept unchanged, so later scaling starts from this copy and not from an already scaled one.
    m_storedPixmap = std::make_unique<QPixmap>(pixmap);
    // Comes before BuildDecoration, which uses the width that is fixed here.
    SetPixmap(*m_storedPixmap);
    BuildDecoration();
    setToolTip(path);
    if (path.isEmpty())
        SetImageOpenedState(true); // an image that exists only in memory is open from the start

    m_nameField = new QTextEdit();
    m_nameField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nameField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nameField->setFixedWidth(m_tileSize);
    // Connected before the text is set: setting it may lay the text out at once.
    connect(m_nameField->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ThumbnailFrame::slotTextEditVerticalScrollBarRangeChanged);
    m_nameField->setText(QFileInfo(path).fileName());
    m_nameField->setReadOnly(true);
    // Alignment applies to the paragraph at the cursor, so it must follow setText.
    m_nameField->setAlignment(Qt::AlignCenter);
    m_nameField->setStyleSheet("border:0px; background:transparent;");
    // Clicks on the name pass through to the widgets below, so the strip treats them as clicks on
    // the tile.
    m_nameField->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ThumbnailFrame::~ThumbnailFrame()
{
    delete m_nameField; // may sit in the background frame's layout; deleting removes it there
}

void ThumbnailFrame::SetPixmap(const QPixmap& pixmap)
{
    m_tileSize = CommonKit::GetActualSize(160);
    // The extra 20 makes room for the layout margins of 10 on each side: a tile of 160 gets a
    // frame of 180.
    if (parentWidget())
        parentWidget()->setFixedWidth(m_tileSize + 20);
    setFixedSize(m_tileSize, m_tileSize);
    // The label is made once, and later calls only change its picture. It is lowered so that the
    // badge and button stay in front.
    if (!m_label) {
        m_label = new QLabel(this);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setStyleSheet("background-color:white; background-position:center; background-repeat:no-repeat;");
        m_label->lower();
    }
    m_label->setGeometry(0, 0, width(), height());
    m_label->setPixmap(pixmap);
}

QPushButton* ThumbnailFrame::MakeBadge(const QString& text, const char* name)
{
    auto* badge = new QPushButton(text, this);
    badge->setObjectName(name);
    const int s = CommonKit::GetActualSize(30);
    badge->setIconSize(QSize(s, s));
    // A badge is only for show: it sends no signals and lets mouse events through to the tile.
    badge->blockSignals(true);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    return badge;
}

void ThumbnailFrame::BuildDecoration()
{
    // These kinds get a badge and no select button, which is why SetChecked and IsChecked test for
    // the button.
    if (m_kind == ContinuousCapture || m_kind == Video) {
        auto* row = new QHBoxLayout(this);
        row->addWidget(m_kind == ContinuousCapture ? MakeBadge(QString::number(m_count), "pushButtonContinueCapture")
                                                   : MakeBadge(QString(), "pushButtonVideo"));
        return;
    }
    if (m_kind != PlainImage)
        return;
    m_selectButton = new QPushButton(this);
    m_selectButton->setObjectName("pushButtonSelectThumbnail");
    m_selectButton->setCheckable(true);
    const int b = CommonKit::GetActualSize(20);
    m_selectButton->setFixedSize(b, b);
    connect(m_selectButton, &QPushButton::clicked, this, &ThumbnailFrame::slotSetThumbnailChecked);

    m_selectHolder = new QWidget(this);
    auto* holderLayout = new QVBoxLayout(m_selectHolder);
    holderLayout->setContentsMargins(10, 10, 10, 10);
    // The stretching spacer above the button pushes it to the bottom of the tile.
    holderLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    holderLayout->addWidget(m_selectButton);
    // A tile created while select mode is on shows its button at once.
    m_selectHolder->setVisible(g_selectButtonMode);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addItem(new QSpacerItem(width(), 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
    if (QFileInfo(m_path).suffix() == QLatin1String("hvr")) {
        const int frames = FormatBridge::GetHvrImageCount(m_path);
        // An hvr with 5 frames gets a badge reading 5; one with a single frame gets none.
        if (frames > 1) {
            row->addWidget(MakeBadge(QString::number(frames), "pushButtonStack"));
            row->addItem(new QSpacerItem(width(), 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
        }
    }
    row->addWidget(m_selectHolder);
}

// Each opening takes a fresh number, so one remembered from an earlier opening no longer matches
// the tile.
void ThumbnailFrame::NextImageNumber()
{
    ++g_imageNumberCounter;
    m_imageNumber = g_imageNumberCounter;
}

void ThumbnailFrame::SetImageOpenedState(bool state)
{
    FILMSTRIP_LOG("state %d", int(state));
    if (m_kind != PlainImage)
        return;
    // Closing clears only the flag; the last number stays on the tile.
    m_opened = state;
    if (state)
        NextImageNumber();
}

void ThumbnailFrame::SetCurrentState(bool current)
{
    m_nameField->setStyleSheet(current ? kCurrentStyle : kNotCurrentStyle);
}

void ThumbnailFrame::SetSelectedState(bool selected)
{
    // The selector names the frame by the object name set in FilmStrip::AddThumbnail, so the
    // colour does not spread to its child widgets.
    if (parentWidget())
        parentWidget()->setStyleSheet(selected ? "#HVThumbnailBackgroundFrame{background: rgb(180, 180, 180);}"
                                               : "#HVThumbnailBackgroundFrame{background: none;}");
}

void ThumbnailFrame::SetChecked(bool checked)
{
    if (!m_selectButton)
        return;
    // Does not emit clicked, so slotSetThumbnailChecked does not run for changes made from code.
    m_selectButton->setChecked(checked);
    m_selectButton->setObjectName(checked ? "pushButtonSelectThumbnailChecked" : "pushButtonSelectThumbnail");
    // Style rules may depend on the object name just changed; setting the sheet again makes Qt
    // evaluate them anew.
    m_selectButton->setStyleSheet(QString());
}

bool ThumbnailFrame::IsChecked() const
{
    return m_selectButton && m_selectButton->isChecked();
}

void ThumbnailFrame::SetSelectButtonMode(bool on)
{
    g_selectButtonMode = on;
}

bool ThumbnailFrame::GetSelectButtonMode()
{
    return g_selectButtonMode;
}

void ThumbnailFrame::SetSelectButtonVisible(bool visible)
{
    // Changes the shared mode too, not just this tile's button.
    g_selectButtonMode = visible;
    if (m_selectHolder)
        m_selectHolder->setVisible(visible);
}

bool ThumbnailFrame::HasFile() const
{
    return !m_path.isEmpty() && QFileInfo::exists(m_path);
}

bool ThumbnailFrame::Rename(const QString& baseName)
{
    if (!IsPlainName(baseName))
        return false;
    const QFileInfo old(m_path);
    // Folder and suffix are kept: for /shots/a.tif the name b gives /shots/b.tif.
    const QString newPath = old.absolutePath() + "/" + baseName + "." + old.suffix();
    // The link test also catches a link whose target is missing, which exists() does not see.
    if (QFileInfo(newPath).exists() || QFileInfo(newPath).isSymLink())
        return false; // never overwrite another file
    if (!QDir().rename(m_path, newPath))
        return false;
    // Reached only after the rename on disk worked, so a failure leaves the tile as it was.
    m_path = newPath;
    setToolTip(newPath);
    m_nameField->setText(baseName + "." + QFileInfo(newPath).suffix());
    m_nameField->setAlignment(Qt::AlignCenter);
    return true;
}

void ThumbnailFrame::slotSetThumbnailChecked(bool checked)
{
    // With neither a file nor an open image there is nothing to select, so the button disappears
    // and no signal is sent.
    if (!(HasFile() || m_opened)) {
        if (m_selectHolder)
            m_selectHolder->hide();
        return;
    }
    SetPixmap(m_storedPixmap->scaledToWidth(m_tileSize, Qt::SmoothTransformation));
    // With Ctrl or Shift held the click changes the selection and does not open the image, so the
    // name is not marked as current.
    if (!m_opened)
        SetCurrentState(!(CommonKit::IsCtrlKeyPressed() || CommonKit::IsShiftKeyPressed()));
    // Sent before the check signal, so the strip updates its selection first. The button has
    // already toggled, so IsChecked gives the new state during that handling.
    emit signalThumbnailClicked(this);
    if (m_selectButton) {
        m_selectButton->setObjectName(checked ? "pushButtonSelectThumbnailChecked" : "pushButtonSelectThumbnail");
        m_selectButton->setStyleSheet(QString());
    }
    emit signalSelectButtonChecked(this, checked);
}

void ThumbnailFrame::slotTextEditVerticalScrollBarRangeChanged(int /*min*/, int max)
{
    if (max <= 0)
        return;
    // max is the part of the text that does not fit: a height of 40 with max 15 becomes 55. The
    // range then drops to 0, and the test above ends the growth.
    m_nameField->setFixedHeight(m_nameField->height() + max);
}
