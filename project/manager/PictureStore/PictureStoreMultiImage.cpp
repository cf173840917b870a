// The multi-image mode of the still-image document: the user chooses
// several images (file strip or file view), the bar over the view shows how
// many and offers Run and Cancel, and the merge runs on a worker with a
// progress dialog; its result opens as a new unsaved image.
#include "PictureStore.h"

#include "MultiImageRun.h"
#include "NoticeBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>

namespace {

// A view destroyed since it connected leaves a null pointer here, which the cast turns into null
// and the loop passes over.
QWidget* FirstViewWidget(const QList<QPointer<QObject>>& views)
{
    for (const QPointer<QObject>& view : views)
        if (auto* widget = qobject_cast<QWidget*>(view.data()))
            return widget;
    return nullptr;
}

} // namespace

// Values outside 0 to 3 leave the mode as it is. Every other mode change comes through here,
// including the Cancel button, Escape and the end of a successful merge.
void PictureStore::SetAdvancedProcessType(int type)
{
    if (type < 0 || type > 3)
        return;
    advancedProcessType = type;
    if (type == multiimage::kNone) {
        // Leaving the mode cancels whatever it had started.
        if (multiImageRun)
            multiImageRun->Cancel();
        // The run was only asked to stop: the object stays until MultiImageRunEnded collects it,
        // so a new run is refused until then.
        if (multiImageBar)
            multiImageBar->hide();
        return;
    }
    ShowMultiImageBar();
}

void PictureStore::SetMultiImageSelection(const QStringList& paths)
{
    multiImageSelection = paths;
    UpdateMultiImageBar();
}

QString PictureStore::MultiImageModeTitle() const
{
    switch (advancedProcessType) {
    case multiimage::kFocusStack:
        return tr("EDF");
    case multiimage::kHighDynamicRange:
        return tr("HDR");
    case multiimage::kStitching:
        return tr("Image Stitching");
    default:
        return QString();
    }
}

QWidget* PictureStore::GetMultiImageBar() const
{
    return multiImageBar;
}

// Builds the bar on first use and afterwards reuses it, refreshing its texts each time a mode is
// chosen.
void PictureStore::ShowMultiImageBar()
{
    QWidget* view = FirstViewWidget(drawViews);
    // The bar is a child of the view it covers, so when another view has become the first one it
    // is built anew there.
    if (multiImageBar && multiImageBar->parentWidget() != view) {
        delete multiImageBar;
        multiImageBar = nullptr;
    }
    if (!multiImageBar) {
        // Over the top left corner of the view; a window of its own when
        // no view is connected.
        auto* bar = new QFrame(view);
        bar->setObjectName(QStringLiteral("frameMultiImage"));
        bar->setFrameShape(QFrame::StyledPanel);
        bar->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(bar);
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("labelMultiImage"));
        auto* run = new QPushButton(tr("Run"), bar);
        run->setObjectName(QStringLiteral("pushButtonMultiImageRun"));
        auto* cancel = new QPushButton(tr("Cancel"), bar);
        cancel->setObjectName(QStringLiteral("pushButtonMultiImageCancel"));
        row->addWidget(label);
        row->addWidget(run);
        row->addWidget(cancel);
        connect(run, &QPushButton::clicked, this, [this] { RunMultiImage(); });
        connect(cancel, &QPushButton::clicked, this, &PictureStore::CancelMultiImage);
        // Escape cancels while the bar is shown.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), bar);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, &PictureStore::CancelMultiImage);
        multiImageBar = bar;
    }
    UpdateMultiImageBar();
    multiImageBar->move(8, 8);
    multiImageBar->show();
    multiImageBar->raise();
}

// Finds the label and button by the object names given in ShowMultiImageBar; the names must stay
// the same in both places. Run is disabled for as long as a run object exists.
void PictureStore::UpdateMultiImageBar()
{
    if (!multiImageBar)
        return;
    if (auto* label = multiImageBar->findChild<QLabel*>(QStringLiteral("labelMultiImage")))
        label->setText(MultiImageModeTitle() + QStringLiteral(" - ") +
                       tr("Images chosen: %1").arg(multiImageSelection.size()));
    if (auto* run = multiImageBar->findChild<QPushButton*>(QStringLiteral("pushButtonMultiImageRun")))
        run->setEnabled(!multiImageRun);
    multiImageBar->adjustSize();
}

void PictureStore::CancelMultiImage()
{
    SetAdvancedProcessType(multiimage::kNone);
}

// Stays true after a cancel until the worker has ended and MultiImageRunEnded has released it.
bool PictureStore::IsMultiImageRunning() const
{
    return bool(multiImageRun);
}

// file matters only for the problems that name an image. The title comes from the current mode, so
// this has to be called before the mode is left.
void PictureStore::TellMultiImageProblem(int problem, const QString& file)
{
    using multiimage::Problem;
    QString text;
    switch (Problem(problem)) {
    case Problem::TooFew:
        text = tr("Please choose two or more than two images.");
        break;
    case Problem::SizeMismatch:
        text = tr("Image size mismatch. Please reselect the same size image.");
        break;
    case Problem::Unreadable:
        text = tr("The image %1 cannot be read.").arg(file);
        break;
    case Problem::MixedKinds:
        text = tr("The images differ in bit depth or colour. Please choose images of one kind.");
        break;
    case Problem::TooSmall:
        text = tr("The images are too small: each side needs at least 32 pixels.");
        break;
    case Problem::StitchingBusy:
        text = tr("Live stitching is running. Please stop it first.");
        break;
    case Problem::NotJoined:
        text = tr("The image %1 has no overlap with the images before it and cannot be joined.").arg(file);
        break;
    default:
        text = tr("The images could not be merged.");
        break;
    }
    multiImageMessage = text;
    NoticeBox::about(DialogParent(), MultiImageModeTitle(), text);
}

// True means the merge has started, not that it succeeded; the outcome follows through
// signalMultiImageFinished. A call during a run or outside a mode is refused silently, while fewer
// than two images brings up a message.
bool PictureStore::RunMultiImage()
{
    if (multiImageRun || advancedProcessType == multiimage::kNone)
        return false;
    if (multiImageSelection.size() < 2) {
        TellMultiImageProblem(int(multiimage::Problem::TooFew), QString());
        return false;
    }
    multiImageMessage.clear();
    multiImageRun = std::make_unique<MultiImageRun>(advancedProcessType, multiImageSelection, true);
    auto* progress = new QProgressDialog(tr("Merging the images..."), tr("Cancel"), 0, 100, DialogParent());
    progress->setObjectName(QStringLiteral("progressMultiImage"));
    progress->setWindowTitle(MultiImageModeTitle());
    progress->setWindowModality(Qt::WindowModal);
    // Without these two settings the dialog would reset and hide itself on reaching 100, although
    // the worker may still be busy. MultiImageRunEnded removes it instead.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    multiImageProgress = progress;
    MultiImageRun* run = multiImageRun.get();
    // All connections are made before start(), so that even a very short run cannot finish
    // unnoticed.
    connect(run, &MultiImageRun::progressChanged, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, run, &MultiImageRun::Cancel, Qt::DirectConnection);
    connect(run, &QThread::finished, this, &PictureStore::MultiImageRunEnded);
    progress->show();
    UpdateMultiImageBar();
    run->start();
    return true;
}

// Runs on the manager's thread once the worker has finished. The check ignores a late notice that
// arrives when the run is already gone or another is still working.
void PictureStore::MultiImageRunEnded()
{
    if (!multiImageRun || !multiImageRun->isFinished())
        return;
    // The outcome is taken out first because reset() destroys the run. The run must also be gone
    // before UpdateMultiImageBar, or the Run button would stay disabled.
    const multiimage::Outcome outcome = multiImageRun->TakeOutcome();
    multiImageRun.reset();
    if (multiImageProgress)
        multiImageProgress->deleteLater();
    multiImageProgress = nullptr;
    UpdateMultiImageBar();
    if (outcome.cancelled) {
        emit signalMultiImageFinished(false);
        return;
    }
    if (!outcome.Done()) {
        // Nothing changes: the mode and the selection stay for another try.
        TellMultiImageProblem(int(outcome.problem), outcome.file);
        emit signalMultiImageFinished(false);
        return;
    }
    // The mode is left before the result opens; no run exists any more, so this only hides the bar
    // and cancels nothing.
    SetAdvancedProcessType(multiimage::kNone);
    // A local matrix header supplies the non-const pointer the slot takes. The slot clones the
    // pixels, so this one may go out of scope afterwards.
    cv::Mat image = outcome.image;
    slotNewImageCopy(&image);
    emit signalMultiImageFinished(true);
}
