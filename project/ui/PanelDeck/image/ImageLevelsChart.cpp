/*
 * Builds the histogram pane in code and ties its controls to the current image document. Nearly
 * every control slot follows one path: it writes one setting to the document, then UpdateHistogram
 * reads everything back, so the controls and the chart show what the document holds. That refresh
 * runs with the signals of the level fields and the range box blocked, otherwise refilling them
 * would write to the document again. An export goes another way: the GUI thread fills the pending
 * record, starts the save thread, and sltSave writes the record on that thread.
 */
#include "ImageLevelsChart.h"

#include "CommonKit.h"
#include "HistogramCsvWriter.h"
#include "ImageConfigManager.h"
#include "ImageDocument.h"
#include "LevelsChart.h"
#include "NamedWidget.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SaveFileDialog.h"
#include "SaveThread.h"
#include "SignalHub.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pane's scroll box: it asks its page for the whole height its content
// wants, so that on a side page (which scrolls by itself) the chart and
// every statistics row stay in sight together instead of being hidden in a
// small box of their own on a low screen.
class HistogramScrollBox : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Only the height is raised; the width stays the scroll area's own. Content that wants 400
    // pixels in a frame 1 pixel wide gives a hint of at least 402.
    QSize minimumSizeHint() const override
    {
        QSize hint = QScrollArea::minimumSizeHint();
        if (widget())
            hint.setHeight(std::max(hint.height(), widget()->sizeHint().height() + 2 * frameWidth()));
        return hint;
    }

protected:
    // QScrollArea::setWidget installs the scroll area as an event filter on its content, so no
    // installEventFilter call is needed here. updateGeometry makes the surrounding layout ask for
    // minimumSizeHint again. The event still has to go on to the base class, which follows the
    // content's resizing through this same filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The content's own layout changed (texts, fonts): its height too.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

// The pane's form, built in code on the pane itself.
struct ImageLevelsChartForm
{
    // These pointers own nothing: the widgets belong to the pane's widget tree, so deleting the
    // form frees only the struct.
    QScrollArea* scrollArea;
    // Left empty by setupUi; the pane's constructor puts the chart in it.
    QVBoxLayout* verticalLayoutChart;
    QSpinBox* spinBoxLeft;
    QLabel* labelRange;
    QPushButton* pushButtonZoomIn;
    QPushButton* pushButtonZoomOut;
    QComboBox* comboBoxShowRange;
    QSpinBox* spinBoxRight;
    QPushButton* pushButtonRGB;
    QPushButton* pushButtonR;
    QPushButton* pushButtonG;
    QPushButton* pushButtonB;
    QPushButton* pushButtonAuto;
    QPushButton* pushButtonApply;
    QPushButton* pushButtonDefaultLevel;
    QGroupBox* groupBox;
    QPushButton* pushButtonExport;
    // The five statistics labels are filled in this order from the document's list, and the export
    // takes their texts in the same order.
    QLabel* labelCounts;
    QLabel* labelMininum;
    QLabel* labelMaxinum;
    QLabel* labelMean;
    QLabel* labelStdDev;

    // The names given to the widgets must match the on_<name>_<signal> slots of the pane, because
    // connectSlotsByName pairs them by object name. A renamed widget would lose its slot with no
    // more than a warning at run time.
    void setupUi(QWidget* pane)
    {
        pane->setWindowTitle(ImageLevelsChart::tr("Form"));
        auto* top = new QHBoxLayout(pane);
        top->setContentsMargins(0, 0, 0, 0);
        scrollArea = Named<QScrollArea>(new HistogramScrollBox(pane), "scrollArea");
        // The content follows the width of the viewport, so the chart grows and shrinks with the
        // pane.
        scrollArea->setWidgetResizable(true);
        // The chart with its buttons beside it, the range row and the
        // statistics below them: a side page is too narrow for all of them
        // side by side.
        auto* contents = new QWidget;
        auto* rows = new QVBoxLayout(contents);
        auto* columns = new QHBoxLayout;
        rows->addLayout(columns);

        verticalLayoutChart = new QVBoxLayout;
        auto* rangeRow = new QHBoxLayout;
        spinBoxLeft = Named(new QSpinBox, "spinBoxLeft");
        // A first limit only: each refresh sets the maxima anew from the depth of the image.
        spinBoxLeft->setMaximum(255);
        labelRange = Named(new QLabel(ImageLevelsChart::tr("Range :")), "labelRange");
        pushButtonZoomIn = Named(new QPushButton, "pushButtonZoomIn");
        pushButtonZoomOut = Named(new QPushButton, "pushButtonZoomOut");
        comboBoxShowRange = Named(new QComboBox, "comboBoxShowRange");
        spinBoxRight = Named(new QSpinBox, "spinBoxRight");
        // The maximum has to be raised before the value is set: a spin box ends at 99 by default
        // and would cut 255 down to that.
        spinBoxRight->setMaximum(255);
        spinBoxRight->setValue(255);
        // The black and white level fields under the chart's two ends, the
        // range controls centred below them: in one row they need more than
        // a side page is wide on a laptop screen (1366 x 768).
        auto* levelRow = new QHBoxLayout;
        levelRow->addWidget(spinBoxLeft);
        levelRow->addStretch();
        levelRow->addWidget(spinBoxRight);
        rangeRow->addStretch();
        for (QWidget* widget : {static_cast<QWidget*>(labelRange), static_cast<QWidget*>(pushButtonZoomIn),
                                static_cast<QWidget*>(pushButtonZoomOut), static_cast<QWidget*>(comboBoxShowRange)})
            rangeRow->addWidget(widget);
        rangeRow->addStretch();
        // The chart takes the room its buttons leave: a narrow chart crowds
        // its axis labels into each other.
        columns->addLayout(verticalLayoutChart, 1);

        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(3);
        pushButtonRGB = Named(new QPushButton(ImageLevelsChart::tr("RGB")), "pushButtonRGB");
        pushButtonR = Named(new QPushButton(ImageLevelsChart::tr("R")), "pushButtonR");
        pushButtonG = Named(new QPushButton(ImageLevelsChart::tr("G")), "pushButtonG");
        pushButtonB = Named(new QPushButton(ImageLevelsChart::tr("B")), "pushButtonB");
        for (QPushButton* button : {pushButtonRGB, pushButtonR, pushButtonG, pushButtonB}) {
            // The buttons are checkable but not exclusive among themselves; UpdateHistogram sets
            // all four from the selected channel. A click on the channel already chosen unchecks
            // its button for a moment, and the refresh checks it again.
            button->setCheckable(true);
            buttons->addWidget(button);
        }
        pushButtonRGB->setChecked(true);
        pushButtonAuto = Named(new QPushButton(ImageLevelsChart::tr("Auto")), "pushButtonAuto");
        pushButtonApply = Named(new QPushButton(ImageLevelsChart::tr("Apply")), "pushButtonApply");
        pushButtonDefaultLevel = Named(new QPushButton(ImageLevelsChart::tr("Default")), "pushButtonDefaultLevel");
        buttons->addWidget(pushButtonAuto);
        buttons->addWidget(pushButtonApply);
        buttons->addStretch();
        buttons->addWidget(pushButtonDefaultLevel);
        columns->addLayout(buttons);
        // The level and range rows under the chart and its buttons: beside
        // the buttons they would be wider than a side page.
        rows->addLayout(levelRow);
        rows->addLayout(rangeRow);

        groupBox = Named(new QGroupBox, "groupBox");
        groupBox->setMinimumWidth(180);
        auto* statistics = new QGridLayout(groupBox);
        pushButtonExport = Named(new QPushButton(ImageLevelsChart::tr("Export Pixel Value")), "pushButtonExport");
        statistics->addWidget(pushButtonExport, 0, 0, 1, 2);
        // QT_TRANSLATE_NOOP only marks the texts for the translation files; the tr call in the
        // loop looks them up. Its context must stay the class name whose tr is used, or the
        // captions remain untranslated.
        const char* captions[] = {QT_TRANSLATE_NOOP("ImageLevelsChart", "Count :"),
                                  QT_TRANSLATE_NOOP("ImageLevelsChart", "Min :"),
                                  QT_TRANSLATE_NOOP("ImageLevelsChart", "Max :"),
                                  QT_TRANSLATE_NOOP("ImageLevelsChart", "Mean :"),
                                  QT_TRANSLATE_NOOP("ImageLevelsChart", "StdDev :")};
        // Addresses of the form's fields, so that the loop can create each label and store it in
        // its field. The captions, fields and names must keep the same order.
        QLabel** values[] = {&labelCounts, &labelMininum, &labelMaxinum, &labelMean, &labelStdDev};
        const char* names[] = {"labelCounts", "labelMininum", "labelMaxinum", "labelMean", "labelStdDev"};
        for (int i = 0; i < 5; ++i) {
            statistics->addWidget(new QLabel(ImageLevelsChart::tr(captions[i])), i + 1, 0);
            *values[i] = Named(new QLabel, names[i]);
            statistics->addWidget(*values[i], i + 1, 1);
        }
        rows->addWidget(groupBox);

        // The scroll area takes ownership of the content here and starts watching its events.
        scrollArea->setWidget(contents);
        top->addWidget(scrollArea);
    }
};

namespace {

// The narrowest range offered: the range list ends here and zooming in stops here.
constexpr int kLowestShownBits = 4;

} // namespace

// The form comes first because the chart is inserted into one of its layouts and the slots are
// linked by the names of its widgets.
ImageLevelsChart::ImageLevelsChart(QWidget* parent) : DockShell(parent), ui(new ImageLevelsChartForm)
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_HISTOGRAM;
    SetBlockSignal(true);
    chart = new LevelsChart(this); // connects its gamma handle to slotSetGamma
    ui->verticalLayoutChart->insertWidget(0, chart);
    connect(chart, &LevelsChart::sglSetLeftValue, this, &ImageLevelsChart::slotSetLeftValue);
    connect(chart, &LevelsChart::sglSetRightValue, this, &ImageLevelsChart::slotSetRightValue);
    const int size = CommonKit::GetActualSize(25);
    for (QPushButton* zoom : {ui->pushButtonZoomIn, ui->pushButtonZoomOut}) {
        zoom->setIconSize(QSize(size, size));
        zoom->setFixedHeight(size);
    }
    // Without keyboard tracking a typed level arrives once, when the entry is finished. Otherwise
    // typing 120 would set 1, 12 and 120 in turn, with a refresh rewriting the field between the
    // digits.
    ui->spinBoxLeft->setKeyboardTracking(false);
    ui->spinBoxRight->setKeyboardTracking(false);
    ui->groupBox->setStyleSheet(QStringLiteral(
        "QGroupBox{margin-top:0px;} QGroupBox:title {margin-top:0px;} QGroupBox {padding-top:2px;}"));
    for (QWidget* control : {static_cast<QWidget*>(ui->spinBoxLeft), static_cast<QWidget*>(ui->spinBoxRight),
                             static_cast<QWidget*>(ui->comboBoxShowRange)})
        control->installEventFilter(this);
    SetBlockSignal(false);
    // Links the on_... slots to the form's widgets; it must run once only, as a second run would
    // call each slot twice per signal.
    QMetaObject::connectSlotsByName(this);

    saveThread = new SaveThread;
    // The direct connection runs sltSave in the thread that emits the signal. The pane lives in
    // the GUI thread, so an automatic connection would queue the call there and the file would be
    // written on the GUI thread.
    connect(saveThread, &SaveThread::signalSave, this, &ImageLevelsChart::sltSave, Qt::DirectConnection);
    SetLayoutSpacing();
    connect(ImageConfigManager::GetInstance(), &ImageConfigManager::signalGammaChanged, this,
            &ImageLevelsChart::slotUpdateUI);
}

// The thread goes first because sltSave reads the pending record, a member of this pane. Deleting
// the chart by hand also takes it out of its parent's child list, so it is not deleted a second
// time with the pane.
ImageLevelsChart::~ImageLevelsChart()
{
    delete saveThread; // waits for an export that still writes
    delete chart;
    delete ui;
}

bool ImageLevelsChart::IsExporting() const { return saveThread->isRunning(); }

// Covers the controls whose change signals write to the document. The channel buttons need no
// blocking: setChecked does not emit clicked, the signal their slots listen to. Calls do not nest:
// one call with false unblocks, however many blocked before.
void ImageLevelsChart::SetBlockSignal(bool block)
{
    ui->comboBoxShowRange->blockSignals(block);
    ui->spinBoxLeft->blockSignals(block);
    ui->spinBoxRight->blockSignals(block);
}

void ImageLevelsChart::UpdatePanelDeck() { UpdateHistogram(); }

void ImageLevelsChart::UpdateObserver(int id, void*)
{
    if (id == NotifyId::ImageProcessingChanged && CurrentImageDocument())
        UpdateHistogram();
}

// Reads the whole state of the pane back from the document. With no document it returns at once
// and leaves the last values on show. Blocking has to span everything up to the last setValue,
// since clearing the range box alone would already call its slot and change the shown range.
void ImageLevelsChart::UpdateHistogram()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    PixelModel* model = store->pixelModel;
    SetBlockSignal(true);

    // An image with one channel counts as gray: the first button is relabelled and the three
    // colour buttons are hidden.
    const bool colour = model->GetChannels() >= 2;
    const int channel = model->GetSelectedChannel();
    ui->pushButtonRGB->setText(colour ? tr("RGB") : tr("Gray"));
    // Channel 0 stands for the whole image, then 1 is blue, 2 green and 3 red; the curve colour
    // below and the button slots use the same numbers.
    ui->pushButtonRGB->setChecked(channel == 0);
    ui->pushButtonR->setChecked(channel == 3);
    ui->pushButtonG->setChecked(channel == 2);
    ui->pushButtonB->setChecked(channel == 1);
    for (QPushButton* button : {ui->pushButtonR, ui->pushButtonG, ui->pushButtonB})
        button->setVisible(colour);

    const bool eightBit = model->GetDepth() == CV_8U;
    chart->Set16bitDataTag(model->GetDepth() == CV_16U);
    ui->comboBoxShowRange->clear();
    // An 8-bit image gets five entries, 8bit down to 4bit; a deeper one gets thirteen, from 16bit
    // down.
    for (int bits = eightBit ? 8 : 16; bits >= kLowestShownBits; --bits)
        ui->comboBoxShowRange->addItem(QStringLiteral("%1bit").arg(bits));
    // Selects by text, so the entry must be spelt exactly as in the loop above. If no entry
    // matches, the first and widest one stays selected.
    ui->comboBoxShowRange->setCurrentText(QStringLiteral("%1bit").arg(store->showBit));

    // The maxima must be set before the levels further down, or a 16-bit level such as 3000 would
    // be cut to the old limit of 255. The left field ends one below the right one, which keeps the
    // top value for the white level.
    ui->spinBoxLeft->setMaximum(eightBit ? 254 : 65534);
    ui->spinBoxRight->setMaximum(eightBit ? 255 : 65535);
    qCDebug(lcPanelDeck, "ImageLevelsChart::UpdateHistogram");

    QColor colourOfCurve = Qt::gray;
    if (channel == 1)
        colourOfCurve = Qt::blue;
    else if (channel == 2)
        colourOfCurve = Qt::green;
    else if (channel == 3)
        colourOfCurve = Qt::red;
    int min = 0, max = 0;
    int* counts = store->GetHistogramData(min, max);
    qCDebug(lcPanelDeck, "hist min =%d, hist max = %d", min, max);
    chart->SetHistogramData(counts, min, max, eightBit ? 8 : 16, colourOfCurve, store->showBit);

    ui->spinBoxLeft->setValue(model->GetLeftLevel());
    ui->spinBoxRight->setValue(model->GetRightLevel());
    chart->SetLeftVal(model->GetLeftLevel());
    chart->SetRightVal(model->GetRightLevel());

    // The document keeps gamma in hundredths: a stored 125 is shown as 1.25. slotSetGamma converts
    // the other way.
    chart->SetGammaRange(0.01f, 2.0f, float(store->GetAdjustParameter().gamma.value / 100.0), true);
    chart->update();

    const QStringList statistics = store->GetStaticsDataList();
    // A shorter list leaves the labels with their former texts and guards the five accesses by
    // index.
    if (statistics.size() >= 5) {
        QLabel* labels[] = {ui->labelCounts, ui->labelMininum, ui->labelMaxinum, ui->labelMean, ui->labelStdDev};
        for (int i = 0; i < 5; ++i)
            labels[i]->setText(statistics.at(i));
    }
    SetBlockSignal(false);
}

// Refreshes even without a document, where UpdateHistogram simply returns.
void ImageLevelsChart::SetChannel(int channel)
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetSelectedChannel(channel);
    UpdateHistogram();
}

void ImageLevelsChart::on_pushButtonRGB_clicked() { SetChannel(0); }
void ImageLevelsChart::on_pushButtonR_clicked() { SetChannel(3); }
void ImageLevelsChart::on_pushButtonG_clicked() { SetChannel(2); }
void ImageLevelsChart::on_pushButtonB_clicked() { SetChannel(1); }

void ImageLevelsChart::on_pushButtonAuto_clicked()
{
    if (PictureStore* store = CurrentImageDocument())
        store->CalculateAutoLevel();
    UpdateHistogram();
}

void ImageLevelsChart::on_spinBoxLeft_valueChanged(int value) { slotSetLeftValue(value); }
void ImageLevelsChart::on_spinBoxRight_valueChanged(int value) { slotSetRightValue(value); }

// Reached both from the chart's left handle and from the left spin box; the refresh then brings
// the other one into line.
void ImageLevelsChart::slotSetLeftValue(int value)
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    store->SetLeftLevel(value);
    UpdateHistogram();
}

void ImageLevelsChart::slotSetRightValue(int value)
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    store->SetRightLevel(value);
    UpdateHistogram();
}

void ImageLevelsChart::on_pushButtonDefaultLevel_clicked()
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetDefaultLevels();
    UpdateHistogram();
}

void ImageLevelsChart::on_comboBoxShowRange_currentIndexChanged(int)
{
    // The range is read from the text, not from the index, because the list starts at 8 or 16
    // depending on the image. "12bit" splits into "12" and an empty part, giving 12; an empty box
    // gives an empty first part and is ignored.
    const QStringList parts = ui->comboBoxShowRange->currentText().split(QStringLiteral("bit"));
    PictureStore* store = CurrentImageDocument();
    if (!store || parts.isEmpty() || parts.first().isEmpty())
        return;
    store->SetShowBit(parts.first().toInt());
    UpdateHistogram();
}

void ImageLevelsChart::on_pushButtonZoomIn_clicked()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // Zooming in shows one bit less and stops at the lowest range: from 4, the larger of 3 and 4
    // is 4 again.
    store->SetShowBit(std::max(store->showBit - 1, kLowestShownBits));
    UpdateHistogram();
}

void ImageLevelsChart::on_pushButtonZoomOut_clicked()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // Zooming out adds one bit up to the actual depth of the image: at a depth of 12, the smaller
    // of 13 and 12 keeps 12.
    store->SetShowBit(std::min(store->showBit + 1, store->GetActualDepth()));
    UpdateHistogram();
}

void ImageLevelsChart::on_pushButtonApply_clicked()
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetAdjustApply(10);
}

void ImageLevelsChart::slotSetGamma(float gamma)
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // Stored in hundredths, so 1.25 becomes 125; smaller fractions are cut off.
    store->SetGammaVal(int(gamma * 100));
    // The change is announced to the observers instead of refreshing here; UpdateObserver answers
    // this same id with a refresh.
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
}

void ImageLevelsChart::slotUpdateUI() { UpdateHistogram(); }

void ImageLevelsChart::on_pushButtonExport_clicked()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    if (saveThread->isRunning()) {
        qCInfo(lcPanelDeck, "ImageLevelsChart: an export is still being written; this one is not done");
        return;
    }
    const QString path = SaveFileDialog::GetSaveFileName(this, tr("save"), QDir::currentPath() + "/" + "histogram" + ".csv",
                                                         QStringLiteral("csv File(*.csv)"));
    // A null path means that no file was chosen. The thread is asked again because an export may
    // have started while the dialog was open, and filling the record now would change it under the
    // thread reading it.
    if (path.isNull() || saveThread->isRunning())
        return;
    exportPath = path;
    // Everything sltSave reads is stored before the thread starts. The statistics are copied as
    // texts because widgets may not be touched from another thread.
    pending.path = path;
    pending.statistics = QStringList{ui->labelCounts->text(), ui->labelMininum->text(), ui->labelMaxinum->text(),
                                     ui->labelMean->text(), ui->labelStdDev->text()};
    int count = 0;
    pending.values = store->GetAllGrayValue(count);
    pending.size = store->GetImageSize();
    saveThread->SetSaveRequest(true);
    saveThread->start(QThread::InheritPriority);
}

void ImageLevelsChart::sltSave()
{
    // Three rows precede the values: the captions, the statistics taken from the labels in the
    // same order, and a heading for the pixel values.
    const QList<QStringList> header{
        {tr("Counts"), tr("Minimum"), tr("Maximum"), tr("Mean"), tr("StdDev")},
        pending.statistics,
        {tr("Pixel Value")}};
    // A failed write is only logged, since this runs outside the GUI thread, where no message box
    // may be opened.
    if (!HistogramCsvWriter::Write(pending.path, header, pending.values.constData(), pending.values.size(),
                                   pending.size.width(), pending.size.height()))
        qCWarning(lcPanelDeck, "ImageLevelsChart: the histogram export to %s failed", qUtf8Printable(pending.path));
    pending.values = QVector<double>(); // the memory goes back at once
}
