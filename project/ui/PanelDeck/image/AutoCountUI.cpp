/*
 * Runs the counting wizard by keeping the page in the slot and the step number in ObjectTally in
 * line with each other. The start button copies the main image into the compare document and
 * enters step 1; the pages then ask by signal to go on, go back or restart, and the slots here
 * switch the page and tell ObjectTally. A refresh also leads back to the start page and step 0.
 * The end of an automatic cut arrives separately as a notification and has to be matched against
 * the page and step of that moment.
 */
#include "AutoCountUI.h"

#include "ui_AutoCountUI.h"

#include "ImageSegmentUI.h"
#include "ObjectDataTypeSettingUI.h"
#include "ObjectDetectUI.h"
#include "RegionSelectionUI.h"

#include "Coordinator.h"
#include "ObjectTally.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "SignalHub.h"
#include "ViewRegistry.h"

#include <QComboBox>
#include <QSpinBox>
#include <QShowEvent>
#include <QTimer>

#include <opencv2/core.hpp>

AutoCountUI::AutoCountUI(QWidget* parent)
    : DockShell(parent),
      ui(new Ui::AutoCountUI),
      regionSelectionUI(new RegionSelectionUI),
      imageSegmentUI(new ImageSegmentUI),
      objectDetectUI(new ObjectDetectUI),
      objectDataTypeSettingUI(new ObjectDataTypeSettingUI)
{
    ui->setupUi(this);
    paneType = PANE_AUTO_COUNT;
    SetFrameLayout(ui->verticalLayout_3, true);
    // Must be set before the first switch: SwitchPage takes the current page out of the slot and
    // hides it without a null check.
    currentPage = ui->widgetStartCount;

    // The casts give the list one element type, since the four pages are of different classes.
    for (QWidget* page : {static_cast<QWidget*>(regionSelectionUI.get()), static_cast<QWidget*>(imageSegmentUI.get()),
                          static_cast<QWidget*>(objectDetectUI.get()),
                          static_cast<QWidget*>(objectDataTypeSettingUI.get())})
        page->hide();
    // The wheel scrolls the pane, not the segmentation levels.
    for (QSpinBox* box : imageSegmentUI->findChildren<QSpinBox*>())
        box->installEventFilter(this);
    for (QComboBox* box : imageSegmentUI->findChildren<QComboBox*>())
        box->installEventFilter(this);

    connect(regionSelectionUI.get(), &RegionSelectionUI::signalRestartCounting, this,
            &AutoCountUI::slotRestartCounting);
    connect(imageSegmentUI.get(), &ImageSegmentUI::signalRestartCounting, this, &AutoCountUI::slotRestartCounting);
    connect(objectDetectUI.get(), &ObjectDetectUI::signalRestartCounting, this, &AutoCountUI::slotRestartCounting);
    connect(objectDataTypeSettingUI.get(), &ObjectDataTypeSettingUI::signalRestartCounting, this,
            &AutoCountUI::slotRestartCounting);
    connect(regionSelectionUI.get(), &RegionSelectionUI::signalRegionSelectionUINext, this,
            &AutoCountUI::slotRegionSelectionUINext);
    connect(imageSegmentUI.get(), &ImageSegmentUI::signalImageSegmentUIBack, this,
            &AutoCountUI::slotImageSegmentUIBack);
    connect(imageSegmentUI.get(), &ImageSegmentUI::signalImageSegmentUINext, this,
            &AutoCountUI::slotImageSegmentUINext);
    connect(objectDetectUI.get(), &ObjectDetectUI::signalObjectDetectUIBack, this,
            &AutoCountUI::slotObjectDetectUIBack);
    connect(objectDetectUI.get(), &ObjectDetectUI::signalObjectDetectUINext, this,
            &AutoCountUI::slotObjectDetectUINext);
    connect(objectDataTypeSettingUI.get(), &ObjectDataTypeSettingUI::signalObjectDataTypeSettingUIBack, this,
            &AutoCountUI::slotObjectDataTypeSettingUIBack);
}

// The zero timer runs Prepare from the event loop once this handler has returned, so the pane's
// showing is not held up by it. It is asked for at each show, not just the first.
void AutoCountUI::showEvent(QShowEvent* event)
{
    DockShell::showEvent(event);
    // What counting needs whatever the picture (working memory, the number
    // font, the calibration) is set up when the user first opens the pane,
    // so that the first count does not wait for it and a session that never
    // counts does not pay for it.
    QTimer::singleShot(0, this, [] { ObjectTally::GetInstance()->Prepare(); });
}

AutoCountUI::~AutoCountUI()
{
    delete ui;
}

QWidget* AutoCountUI::StartPage() const
{
    return ui->widgetStartCount;
}

void AutoCountUI::SwitchPage(QWidget* from, QWidget* to)
{
    // Both are the same page when ShowStartPage runs while the start page is already in the slot,
    // as on a refresh before counting. The slot is then left as it is.
    if (from != to) {
        ui->verticalLayout->removeWidget(from);
        ui->verticalLayout->addWidget(to);
        // Taking a widget out of a layout neither hides it nor changes its parent, so without this
        // the old page would stay visible over the new one.
        from->hide();
    }
    to->show();
    currentPage = to;
}

void AutoCountUI::ShowStartPage()
{
    // A cut still running belongs to the counting left now: its result is
    // not taken over.
    objectDetectUI->ForgetAutoCut();
    SwitchPage(currentPage, ui->widgetStartCount);
    ObjectTally::GetInstance()->SetAutoCountStep(0);
}

void AutoCountUI::UpdatePanelDeck()
{
    PictureStore* document = Coordinator::GetInstance()->pictureStore;
    if (!document)
        return;
    regionSelectionUI->SetPictureStore(document);
    imageSegmentUI->SetPictureStore(document);
    objectDetectUI->SetPictureStore(document);
    objectDataTypeSettingUI->SetPictureStore(document);
    objectDataTypeSettingUI->slotUpdateUI();
    ShowStartPage();
    // Setting the box by code does not emit clicked, so the panes are not switched by this.
    ui->checkBoxDataTable->setChecked(DockShell::IsPaneVisible(PANE_AUTO_COUNT_TABLE));
}

void AutoCountUI::UpdateObserver(int message, void*)
{
    switch (message) {
    // Page and step alone are not enough. If the user starts a cut, restarts and comes back to the
    // detection page, both match again, but ShowStartPage has made the page forget the cut, so the
    // old result is dropped.
    case NotifyId::AutoCutFinished:
        // Only the detection page that started the cut takes its result: after
        // a restart the mask it was cut from is gone.
        if (currentPage == objectDetectUI.get() && objectDetectUI->IsAutoCutPending()
            && ObjectTally::GetInstance()->GetAutoCountStep() == 3)
            ObjectTally::GetInstance()->AutoCutFinished();
        else {
            qCDebug(lcPanelDeck, "an automatic cut ended after its counting was left: result dropped");
            ObjectTally::GetInstance()->AutoCutDropped();
        }
        // Comes after the test above, which still needs the pending state. Both outcomes pass
        // here, so a dropped result gives the cut controls back as well.
        objectDetectUI->ForgetAutoCut();
        objectDetectUI->SetCutControlsEnabled(true);
        break;
    case NotifyId::PaneConfigChanged:
    case NotifyId::ImageProcessingChanged:
        UpdatePanelDeck();
        break;
    default:
        break;
    }
}

// --- The step machine --------------------------------------------------------------------

void AutoCountUI::on_pushButtonStartCounting_clicked()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    SettingsHub* hub = SettingsHub::GetInstance();
    PictureStore* source = coordinator->mainPictureStore;
    PictureStore* copy = coordinator->comparePictureStore;
    // Counting needs a still image as source and a compare document to hold the copy. Without them
    // the step and the page stay as they are, and a compare view still open is left for the single
    // image view.
    if (!source || source->IsNonImage() || !copy) {
        if (hub->IsImageCompareView())
            hub->SetImageView();
        return;
    }
    ObjectTally* tally = ObjectTally::GetInstance();
    // The start page stands for step 0; a manager left elsewhere (by an
    // earlier console) would skip taking the new copy.
    tally->SetAutoCountStep(0);
    source->SetProcessType(9);
    tally->SetGraphicsScene(copy->GetScene());
    tally->SetOriginGraphicsScene(source->GetScene());
    cv::Mat matrix = source->pixelModel->GetMat();
    const QImage image = source->displayImage;
    copy->SetImage(QString(), &image, &matrix);
    // Read from the copy only after SetImage, so that the manager gets the pixel model the copy
    // holds for the new image.
    tally->SetPixelModel(copy->pixelModel);
    SwitchPage(currentPage, regionSelectionUI.get());
    // Follows the handing over of scenes and pixel model, because the manager takes the new copy
    // on the way from step 0 to step 1.
    tally->SetAutoCountStep(1);
    hub->SetImageCompareView();
}

// The page argument serves the log alone; a restart is carried out whichever page asks for it.
void AutoCountUI::slotRestartCounting(QWidget* page)
{
    if (page != currentPage)
        qCDebug(lcPanelDeck, "restart asked by a page not shown");
    ShowStartPage();
}

void AutoCountUI::slotRegionSelectionUINext()
{
    SwitchPage(currentPage, imageSegmentUI.get());
    // The step is set before the page is filled, so that IsRegionEmpty is asked of a manager
    // already in step 2.
    ObjectTally::GetInstance()->SetAutoCountStep(2);
    imageSegmentUI->ShowRegionEmpty(ObjectTally::GetInstance()->IsRegionEmpty());
    imageSegmentUI->ShowHistogram(0);
    imageSegmentUI->UpdateThreshold();
}

void AutoCountUI::slotImageSegmentUIBack()
{
    SwitchPage(currentPage, regionSelectionUI.get());
    // Going back uses Back instead of SetAutoCountStep. Its argument is the step of the page now
    // shown: 1 for the region page here, 2 for segmentation and 3 for detection in the other two
    // slots.
    ObjectTally::GetInstance()->Back(1);
}

void AutoCountUI::slotImageSegmentUINext()
{
    SwitchPage(currentPage, objectDetectUI.get());
    ObjectTally::GetInstance()->SetAutoCountStep(3);
}

void AutoCountUI::slotObjectDetectUIBack()
{
    SwitchPage(currentPage, imageSegmentUI.get());
    ObjectTally::GetInstance()->Back(2);
}

void AutoCountUI::slotObjectDetectUINext()
{
    SwitchPage(currentPage, objectDataTypeSettingUI.get());
    // Clears what an earlier pass may have left on the page. Done ahead of step 4, it cannot wipe
    // anything that the step change itself puts there.
    objectDataTypeSettingUI->ClearResultNotice();
    ObjectTally::GetInstance()->SetAutoCountStep(4);
}

void AutoCountUI::slotObjectDataTypeSettingUIBack()
{
    SwitchPage(currentPage, objectDetectUI.get());
    ObjectTally::GetInstance()->Back(3);
}

void AutoCountUI::on_checkBoxDataTable_clicked(bool checked)
{
    // One box switches both result panes, yet UpdatePanelDeck reads its state back from the table
    // pane alone.
    ViewRegistry::SetVisible(PANE_AUTO_COUNT_TABLE, checked);
    ViewRegistry::SetVisible(PANE_AUTO_COUNT_STATISTICS, checked);
}
