/*
 * Deconvolves the current still image on a worker thread while a modal dialog holds the user. The
 * sliders write to SettingsHub at once, and the worker reads its parameters from there when it
 * starts. The Calculation button checks the memory, starts the worker and stays in the dialog's
 * event loop; the worker's finished signal then closes the dialog through
 * signalCloseProgressDialog and enables the pane again. A stop request goes to the document, not
 * to the thread, so a stopped run ends on the same path as a complete one.
 */
#include "ImageDeconvolutionUI.h"

#include "CommonKit.h"
#include "CustomSlider.h"
#include "ImageCalcingThd.h"
#include "ImageDocument.h"
#include "NamedWidget.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "ProgressDlg.h"
#include "SettingsHub.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

// The pane's form, built in code.
struct ImageDeconvolutionForm
{
    QGridLayout* gridLayout;
    QLabel* labelNumIters;
    CustomSlider* horizontalSliderNumIters;
    QLabel* labelValueNumIters;
    QLabel* labelKernelSize;
    CustomSlider* horizontalSliderKernelSize;
    QLabel* labelValueKernelSize;
    QPushButton* pushButtonCalc;
    QPushButton* pushButtonCancel;
    QPushButton* pushButtonApply;

    // Creates the widgets and the grid without a parent. The grid stays so until the constructor
    // passes it to SetFrameLayout. The names given here must match the on_ slots of the pane.
    void setupUi(QWidget* pane)
    {
        pane->setWindowTitle(ImageDeconvolutionUI::tr("Form"));
        gridLayout = new QGridLayout;
        gridLayout->setContentsMargins(0, 0, 0, 0);
        labelNumIters = Named(new QLabel(ImageDeconvolutionUI::tr("Iterations :")), "labelNumIters");
        horizontalSliderNumIters = Named(new CustomSlider(Qt::Horizontal), "horizontalSliderNumIters");
        labelValueNumIters = Named(new QLabel(QStringLiteral("3")), "labelValueNumIters");
        labelKernelSize = Named(new QLabel(ImageDeconvolutionUI::tr("Kernel Size :")), "labelKernelSize");
        horizontalSliderKernelSize = Named(new CustomSlider(Qt::Horizontal), "horizontalSliderKernelSize");
        horizontalSliderKernelSize->setSingleStep(2);
        // The kernel size for slider position 0; UpdateSettings replaces the text at the end of
        // the constructor.
        labelValueKernelSize = Named(new QLabel(QStringLiteral("7")), "labelValueKernelSize");
        labelNumIters->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labelKernelSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout->addWidget(labelNumIters, 0, 0);
        gridLayout->addWidget(horizontalSliderNumIters, 0, 1);
        gridLayout->addWidget(labelValueNumIters, 0, 2);
        gridLayout->addWidget(labelKernelSize, 1, 0);
        gridLayout->addWidget(horizontalSliderKernelSize, 1, 1);
        gridLayout->addWidget(labelValueKernelSize, 1, 2);
        auto* buttons = new QHBoxLayout;
        pushButtonCalc = Named(new QPushButton(ImageDeconvolutionUI::tr("Calculation")), "pushButtonCalc");
        pushButtonCancel = Named(new QPushButton(ImageDeconvolutionUI::tr("Reset")), "pushButtonCancel");
        pushButtonApply = Named(new QPushButton(ImageDeconvolutionUI::tr("Apply")), "pushButtonApply");
        buttons->addWidget(pushButtonCalc);
        buttons->addWidget(pushButtonCancel);
        buttons->addWidget(pushButtonApply);
        gridLayout->addLayout(buttons, 2, 0, 1, 3);
        // connectSlotsByName searches only the children of the pane, and a layout not yet
        // installed on a widget gives its widgets no parent. Without this loop the on_ slots would
        // stay unconnected.
        for (QWidget* widget : {static_cast<QWidget*>(labelNumIters), static_cast<QWidget*>(horizontalSliderNumIters),
                                static_cast<QWidget*>(labelValueNumIters), static_cast<QWidget*>(labelKernelSize),
                                static_cast<QWidget*>(horizontalSliderKernelSize),
                                static_cast<QWidget*>(labelValueKernelSize), static_cast<QWidget*>(pushButtonCalc),
                                static_cast<QWidget*>(pushButtonCancel), static_cast<QWidget*>(pushButtonApply)})
            widget->setParent(pane);
    }
};

namespace {

// An inclusive limit: an image of exactly 5,000,000 pixels is still allowed.
constexpr qint64 kMaxPixels = 5000000;

// One probe shared by all panes, created on first use, so it can be set before a pane exists.
ImageDeconvolutionUI::MemoryProbe& Probe()
{
    static ImageDeconvolutionUI::MemoryProbe probe;
    return probe;
}

void QueryMemory(qint64& total, qint64& available)
{
    // An empty std::function tests as false and so selects the system's query.
    if (Probe())
        Probe()(total, available);
    else
        CommonKit::GetSystemMemorySize(total, available);
}

} // namespace

void ImageDeconvolutionUI::SetMemoryProbe(MemoryProbe probe) { Probe() = std::move(probe); }

ImageDeconvolutionUI::ImageDeconvolutionUI(QWidget* parent)
    : DockShell(parent), ui(new ImageDeconvolutionForm), worker(new ImageCalcingThd)
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_DECONVOLUTION;
    {
        // A new range can move the value, for instance from 0 up to 3. Blocked, and done before
        // the slots are connected, so that such a move never overwrites the stored settings.
        const QSignalBlocker iterations(ui->horizontalSliderNumIters);
        const QSignalBlocker kernel(ui->horizontalSliderKernelSize);
        ui->horizontalSliderNumIters->setRange(3, 5);
        // These are positions, not sizes: position k means a kernel of 2k + 7, so 0 to 7 give the
        // odd sizes 7 to 21.
        ui->horizontalSliderKernelSize->setRange(0, 7);
    }
    ui->horizontalSliderNumIters->installEventFilter(this);
    ui->horizontalSliderKernelSize->installEventFilter(this);
    QMetaObject::connectSlotsByName(this);
    // finished is emitted from the worker's own thread, so Qt queues the slot to the GUI thread,
    // where it may touch widgets.
    connect(worker, &QThread::finished, this, &ImageDeconvolutionUI::slotCalcFinished);
    SetFrameLayout(ui->gridLayout, true);
    UpdateSettings();
}

ImageDeconvolutionUI::~ImageDeconvolutionUI()
{
    // The pane is going away, so the end of the run must no longer reach its slot.
    disconnect(worker, &QThread::finished, this, &ImageDeconvolutionUI::slotCalcFinished);
    // The worker is waited for: the engine is asked to stop first.
    if (worker->isRunning())
        if (PictureStore* store = CurrentImageDocument())
            store->StopDeconcolution();
    // Joins the thread, so the GUI thread blocks here until run returns.
    delete worker;
    delete ui;
}

void ImageDeconvolutionUI::UpdateSettings()
{
    // Unblocked, a changed slider would call its slot, which stores the value and calls this
    // method again.
    const QSignalBlocker iterations(ui->horizontalSliderNumIters);
    const QSignalBlocker kernel(ui->horizontalSliderKernelSize);
    const SettingsHub* settings = SettingsHub::GetInstance();
    ui->horizontalSliderNumIters->setValue(settings->GetInterationsNumber());
    ui->labelValueNumIters->setText(QString::number(settings->GetInterationsNumber()));
    ui->horizontalSliderKernelSize->setValue(settings->GetKernelSize());
    // The same formula as in ImageCalcingThd::run, and the two must stay in step: setting 3 shows
    // 13 and calculates with 13.
    ui->labelValueKernelSize->setText(QString::number(settings->GetKernelSize() * 2 + 7));
}

void ImageDeconvolutionUI::UpdatePanelDeck()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // A running calculation keeps the pane disabled until it ends.
    setEnabled(!worker->isRunning() && store->pixelModel->GetPixelCount() <= kMaxPixels);
}

void ImageDeconvolutionUI::on_horizontalSliderNumIters_valueChanged(int value)
{
    // Stored first and read back after, so slider and label show the value the hub holds.
    SettingsHub::GetInstance()->SetInterationsNumber(value);
    UpdateSettings();
}

void ImageDeconvolutionUI::on_horizontalSliderKernelSize_valueChanged(int value)
{
    SettingsHub::GetInstance()->SetKernelSize(value);
    UpdateSettings();
}

void ImageDeconvolutionUI::on_pushButtonCalc_clicked()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // The same code 6 goes to ResetCurImage and SetAdjustApply below.
    store->SetProcessType(6);
    setEnabled(false);
    qint64 total = 0, available = 0;
    QueryMemory(total, available);
    const QSize size = store->GetImageSize();
    const qint64 need = MemoryNeed(size.width(), size.height());
    // A query that leaves both values at 0 counts as too little memory. Otherwise 35 percent must
    // be free: of 16 GB in total, 5.6 GB.
    const bool enoughFree = total > 0 && double(available) >= 0.35 * double(total);
    // The second test depends on the image: 2000 x 2000 pixels need 1.44 billion bytes.
    if (!enoughFree || available < need) {
        NoticeBox::fade(this, tr("The memory resources is too high, can not to process deconvolution!"), 5.0);
        setEnabled(true);
        return;
    }
    // The queued finished call waits for an event loop, so even a run that ends at once closes the
    // dialog from within exec.
    worker->StartCalc();
    // The dialog is a child of the pane, which may be destroyed while exec runs. The QPointer is
    // then null and the delete below does nothing.
    QPointer<ProgressDlg> dialog = new ProgressDlg(tr("Calculating"), this);
    connect(this, &ImageDeconvolutionUI::signalCloseProgressDialog, dialog, &ProgressDlg::slotCloseProgressDialog);
    connect(dialog, &ProgressDlg::signalStopCalc, this, &ImageDeconvolutionUI::slotStopCalc);
    dialog->exec();
    delete dialog;
}

void ImageDeconvolutionUI::on_pushButtonCancel_clicked()
{
    if (PictureStore* store = CurrentImageDocument())
        store->ResetCurImage(6);
}

void ImageDeconvolutionUI::on_pushButtonApply_clicked()
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetAdjustApply(6);
}

// Runs after each end of the worker, whether the calculation was completed or stopped.
void ImageDeconvolutionUI::slotCalcFinished()
{
    emit signalCloseProgressDialog();
    setEnabled(true);
}

// Only asks the document to stop. The dialog is closed later, by slotCalcFinished, once the thread
// has ended.
void ImageDeconvolutionUI::slotStopCalc()
{
    // The run may have ended just before the request arrived; nothing is left to stop then.
    if (!worker->isRunning())
        return;
    if (PictureStore* store = CurrentImageDocument())
        store->StopDeconcolution();
    qCDebug(lcPanelDeck, "ImageDeconvolutionUI::sltStopCal");
}
