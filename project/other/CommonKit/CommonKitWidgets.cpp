// Filling and setting widgets without firing their signals, layouts, table
// headers and scene capture.
#include "CommonKit.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>

void CommonKit::ComboBoxAddQStringList(QComboBox* box, QStringList items)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
}

void CommonKit::ComboBoxAddStringList(QComboBox* box, std::vector<char*>& items)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->clear();
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
}

void CommonKit::SetComboBoxValue(int index, QComboBox* box)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void CommonKit::SetSliderRange(double min, double max, QSlider* slider)
{
    if (!slider)
        return;
    const QSignalBlocker blocker(slider);
    slider->setRange(static_cast<int>(min), static_cast<int>(max));
}

void CommonKit::SetSliderValue(int value, QSlider* slider, QLabel* label)
{
    if (slider) {
        const QSignalBlocker blocker(slider);
        slider->setValue(value);
    }
    if (label)
        label->setText(QString::number(value));
}

void CommonKit::SetEnabled(bool enabled, QLabel* name, QSlider* slider, QLabel* value)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(name), static_cast<QWidget*>(slider), static_cast<QWidget*>(value)})
        if (widget)
            widget->setEnabled(enabled);
}

void CommonKit::SetVisible(bool visible, QLabel* name, QSlider* slider, QLabel* value)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(name), static_cast<QWidget*>(slider), static_cast<QWidget*>(value)})
        if (widget)
            widget->setVisible(visible);
}

namespace {

// Every layout that spacing applies to: the box layouts below the object and
// the top-level layout (of any class) of every widget below it, each once.
QList<QLayout*> CollectLayouts(QObject* root)
{
    QList<QLayout*> layouts;
    auto add = [&](QLayout* layout) {
        if (layout && !layouts.contains(layout))
            layouts << layout;
    };
    for (QBoxLayout* box : root->findChildren<QBoxLayout*>())
        add(box);
    for (QWidget* child : root->findChildren<QWidget*>())
        add(child->layout());
    return layouts;
}

void AppendBoxLayouts(const QList<QLayout*>& layouts, QList<QBoxLayout*>& out)
{
    for (QLayout* layout : layouts)
        if (auto* box = qobject_cast<QBoxLayout*>(layout))
            out << box;
}

} // namespace

void CommonKit::FindLayouts(QWidget* widget, QList<QBoxLayout*>& out)
{
    if (widget)
        AppendBoxLayouts(CollectLayouts(widget), out);
}

void CommonKit::FindLayouts(QBoxLayout* layout, QList<QBoxLayout*>& out)
{
    if (layout)
        AppendBoxLayouts(CollectLayouts(layout), out);
}

void CommonKit::SetSpacing(QWidget* widget, int spacing)
{
    if (!widget)
        return;
    for (QLayout* layout : CollectLayouts(widget)) {
        layout->setSpacing(spacing);
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->setHorizontalSpacing(spacing);
            grid->setVerticalSpacing(spacing);
        }
    }
}

void CommonKit::SetTableWidgetHeaderAndColumnWidth(QTableWidget* table, const QStringList& headers,
                                                   double factor)
{
    if (!table)
        return;
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < headers.size(); ++i)
        table->setColumnWidth(i, static_cast<int>(GetStringWidth(headers.at(i)) * factor));
}

namespace {

constexpr int kColumnAir = 4;

// Lays out the columns of one table: each as wide as its title and the
// values in sight need, the room the table has beyond that shared out
// evenly. Follows the table's width, its titles and values, the header's
// font and its style. A child of the header, found again by its name.
class TitleWidths : public QObject
{
public:
    explicit TitleWidths(QTableWidget* table)
        : QObject(table->horizontalHeader()), table(table), viewport(table->viewport())
    {
        setObjectName(QStringLiteral("TitleWidths"));
        QHeaderView* header = table->horizontalHeader();
        header->installEventFilter(this);
        table->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionCountChanged, this, &TitleWidths::Fit);
        QAbstractItemModel* model = table->model();
        connect(model, &QAbstractItemModel::headerDataChanged, this, &TitleWidths::Fit);
        // A table is filled cell by cell: the values are looked at once
        // the filling is done.
        for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, changed, this, &TitleWidths::FitSoon);
        connect(model, &QAbstractItemModel::dataChanged, this, &TitleWidths::FitSoon);
        connect(model, &QAbstractItemModel::modelReset, this, &TitleWidths::FitSoon);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The application's style sheet reaches the header when it is polished.
        if (watched == viewport ? event->type() == QEvent::Resize
                                : event->type() == QEvent::Polish || event->type() == QEvent::FontChange ||
                                      event->type() == QEvent::StyleChange)
            Fit();
        return false;
    }

    void FitSoon()
    {
        if (pending)
            return;
        pending = true;
        QMetaObject::invokeMethod(
            this, [this] { Fit(); }, Qt::QueuedConnection);
    }

    void Fit()
    {
        pending = false;
        QHeaderView* header = table->horizontalHeader();
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setStretchLastSection(false);
        QVector<int> columns;
        QVector<int> needs;
        int needed = 0;
        for (int i = 0; i < header->count(); ++i)
            if (!header->isSectionHidden(i)) {
                // A little air beyond the hints: a title written in other
                // letters (Japanese) is given barely its own width.
                const int need = qMax(header->sectionSizeHint(i),
                                      static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(i)) +
                                 kColumnAir;
                columns << i;
                needs << need;
                needed += need;
            }
        if (columns.isEmpty())
            return;
        const int spare = qMax(0, table->viewport()->width() - needed);
        for (int k = 0; k < columns.size(); ++k) {
            // The pixels left over by the even shares go to the first columns.
            const int share = spare / columns.size() + (k < spare % columns.size() ? 1 : 0);
            header->resizeSection(columns.at(k), needs.at(k) + share);
        }
    }

private:
    QTableWidget* table;  // owns the header, which owns this
    QWidget* viewport;    // compared with only: the table's while both live
    bool pending = false; // a fit after a change of values is on its way
};

} // namespace

void CommonKit::StretchColumnsOverTitles(QTableWidget* table)
{
    if (!table)
        return;
    auto* widths = dynamic_cast<TitleWidths*>(table->horizontalHeader()->findChild<QObject*>(
        QStringLiteral("TitleWidths"), Qt::FindDirectChildrenOnly));
    if (widths)
        widths->Fit();
    else
        new TitleWidths(table);
}

void CommonKit::WidenButtonMinimumsToTexts(QWidget* widget)
{
    if (!widget)
        return;
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        if (button->minimumWidth() > 0)
            button->setMinimumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
}

QImage CommonKit::GetGraphicsSceneImage(QGraphicsScene* scene)
{
    if (!scene)
        return QImage();
    const QRectF area = scene->sceneRect();
    const int width = static_cast<int>(area.width());
    const int height = static_cast<int>(area.height());
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    image.fill(Qt::white); // parts the scene does not paint

    constexpr int kWholeLimit = 32767; // the largest extent a painter renders in one go
    if (width <= kWholeLimit && height <= kWholeLimit) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter, QRectF(), area, Qt::KeepAspectRatio);
        return image;
    }

    constexpr int kTile = 16000;
    for (int row = 0; row < height; row += kTile) {
        for (int column = 0; column < width; column += kTile) {
            const int tileWidth = qMin(kTile, width - column);
            const int tileHeight = qMin(kTile, height - row);
            QImage tile(tileWidth, tileHeight, QImage::Format_RGB888);
            if (tile.isNull())
                continue;
            tile.fill(Qt::white);
            {
                QPainter painter(&tile);
                painter.setRenderHint(QPainter::Antialiasing);
                const QRectF source(area.x() + column, area.y() + row, tileWidth, tileHeight);
                scene->render(&painter, QRectF(0, 0, tileWidth, tileHeight), source, Qt::KeepAspectRatio);
            }
            const int bytes = tileWidth * 3;
            for (int y = 0; y < tileHeight; ++y)
                memcpy(image.scanLine(row + y) + static_cast<size_t>(column) * 3, tile.constScanLine(y),
                       bytes);
        }
    }
    return image;
}
