/*
 * Keeps the display-mode pane in step with SpectrumUIManager and draws the FVB band and the
 * multi-track lines over a small preview image. Control handlers write a setting to the manager,
 * and UpdateUI reads the settings back into the controls with their signals blocked, so a refresh
 * does not count as user input. The preview gets its images from LiveView by signal, while
 * WaveDesk announces new end points for the band. Each of the two overlays exists only while it is
 * needed: the slots create it on demand, then delete it and set its pointer to null.
 */
#include "DisplayModeUI.h"

#include "ui_DisplayModeUI.h"

#include "CommonKit.h"
#include "ConversionFormulaConfigDialog.h"
#include "DisplayModeUIManager.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "SettingsHub.h"
#include "SharpnessMeter.h"
#include "SpectrumPreviewView.h"
#include "SpectrumUIManager.h"
#include "TrackItems.h"
#include "WaveDesk.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>

#include <memory>
#include <vector>

DisplayModeUI::DisplayModeUI(QWidget* parent) : DockShell(parent), ui(new Ui::DisplayModeUI)
{
    ui->setupUi(this);
    paneType = PANE_DISPLAY_MODE;
    ui->pushButtonGeneral->setToolTip(tr("General View"));
    ui->pushButtonPhysics->setToolTip(tr("Physics View"));
    ui->pushButton2DWithPeak->setToolTip(tr("2D With Peak Labels View"));
    ui->pushButton2D->setToolTip(tr("2D View"));
    ui->pushButton3D->setToolTip(tr("3D View"));
    SetFrameLayout(ui->verticalLayoutUI, true);

    const int side = CommonKit::GetActualSize(30);
    const int icon = CommonKit::GetActualSize(25);
    for (QPushButton* button : {ui->pushButtonGeneral, ui->pushButtonPhysics, ui->pushButton2DWithPeak,
                                ui->pushButton2D, ui->pushButton3D}) {
        button->setFixedSize(side, side);
        button->setIconSize(QSize(icon, icon));
    }

    // The formulas are the user's own and as long as the user makes them:
    // the list takes the room its row leaves it instead of asking for its
    // longest formula (which pushed the pane wider than its page); the open
    // list still shows every formula whole.
    ui->comboBoxUnitRules->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->comboBoxUnitRules->setMinimumContentsLength(4);
    // The open image's formula comes with the file, up to 86 characters of
    // it: the label shows what its row has room for, with the whole formula
    // as its tool tip, and never widens the pane.
    ui->labelExpansionArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label's width is settled by the layout and changes with the pane, so the text is cut
    // anew on each resize event that the filter sees.
    ui->labelExpansionArea->installEventFilter(this);

    preview = new spectrumpanes::DrawViewBase(this);
    preview->setFixedSize(CommonKit::GetActualSize(320), CommonKit::GetActualSize(320));
    ui->horizontalLayoutThumbnail->addWidget(preview);
    // Stays hidden until UpdateUI or ShowPreviewForRefit finds a reason to show it.
    preview->hide();

    LiveView* live = LiveView::GetInstance();
    connect(live, &LiveView::signalPreviewImage, preview, &spectrumpanes::DrawViewBase::slotPaintPreview);
    connect(live, &LiveView::signalSetUpdatesEnabled, preview, &spectrumpanes::DrawViewBase::slotSetUpdatesEnabled);
    connect(WaveDesk::GetInstance(), &WaveDesk::SignalSpectralineFVB, this, &DisplayModeUI::SlotSpectralineFVB);
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    connect(spectrum, &SpectrumUIManager::SignalFVBOnFlagChanged, this, &DisplayModeUI::SlotFVBOnFlagChanged);
    connect(spectrum, &SpectrumUIManager::SignalMultiTrackOnFlagChanged, this,
            &DisplayModeUI::SlotMultiTrackOnFlagChanged);
    connect(spectrum, &SpectrumUIManager::signalDisplayModeChange, this, &DisplayModeUI::SlotUpdateUI);
    connect(spectrum, &SpectrumUIManager::signalDisplayModePropertyChange, this, &DisplayModeUI::SlotUpdateUI);
    connect(spectrum, &SpectrumUIManager::SignalUnitRulesChanged, this, &DisplayModeUI::SlotUpdateUI);
    // Both signals end in the same slot, which drops the band overlay; SlotSpectralineFVB builds a
    // new one when the band is wanted again.
    connect(spectrum, &SpectrumUIManager::SignalFVBModeAll, this, &DisplayModeUI::SlotFVBClose);
    connect(spectrum, &SpectrumUIManager::SignalFVBClose, this, &DisplayModeUI::SlotFVBClose);
    connect(spectrum, &SpectrumUIManager::SignalFVBSpeedingFlagChanged, this,
            &DisplayModeUI::SlotFVBSpeedingFlagChanged);
}

DisplayModeUI::~DisplayModeUI()
{
    // The overlays take their items out of the preview's scene, which lives
    // until the pane's children go. The pane base detaches from the hub.
    delete bandOverlay;
    // Either overlay may be null here, which delete accepts.
    delete trackOverlay;
    delete ui;
}

void DisplayModeUI::UpdatePanelDeck() { UpdateUI(); }

QGraphicsView* DisplayModeUI::Preview() const { return preview; }

void DisplayModeUI::slotUpdateUI() { UpdateUI(); }

// Differs from slotUpdateUI only in the case of its first letter; the connections made in the
// constructor use this one.
void DisplayModeUI::SlotUpdateUI() { UpdateUI(); }

void DisplayModeUI::on_pushButtonGeneral_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetDisplayModeGeneral();
    UpdateUI();
}

void DisplayModeUI::on_pushButtonPhysics_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetDisplayModePhysics();
    UpdateUI();
}

void DisplayModeUI::on_pushButton2DWithPeak_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetDisplayMode2DPeak();
    UpdateUI();
}

void DisplayModeUI::on_pushButton2D_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetDisplayMode2D();
    UpdateUI();
}

void DisplayModeUI::on_pushButton3D_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetDisplayMode3D();
    UpdateUI();
}

void DisplayModeUI::on_pushButtonAddConversation_clicked(bool)
{
    ConversionFormulaConfigDialog dialog(this);
    const int result = dialog.exec();
    // Runs whatever the result is, because the dialog stores its changes at once and closing it
    // takes nothing back.
    UpdateUI();
    if (result == QDialog::Accepted)
        ui->comboBoxUnitRules->setCurrentIndex(SpectrumUIManager::GetInstance()->GetSelectedConversationIndex());
}

void DisplayModeUI::on_comboBoxUnitRules_currentIndexChanged(int index)
{
    qCDebug(lcPanelDeck) << "DisplayModeUI::on_comboBoxUnitRules_currentIndexChanged index:" << index;
    if (index < 0)
        return; // the box was emptied: no entry to select
    SpectrumUIManager::GetInstance()->SetSelectedConversationIndex(index);
}

void DisplayModeUI::on_comboBoxAxis_currentIndexChanged(int index)
{
    SpectrumUIManager::GetInstance()->SetXAxisMode(index);
    // The axis mode decides whether the unit box is enabled, so the controls are read back.
    UpdateUI();
}

void DisplayModeUI::on_comboBoxUnit_currentIndexChanged(int index)
{
    SpectrumUIManager::GetInstance()->SetUnit(index);
    UpdateUI();
}

void DisplayModeUI::on_radioButtonHorizontal_clicked(bool) { SpectrumUIManager::GetInstance()->SetDirectionHorizontal(); }

void DisplayModeUI::on_radioButtonVertical_clicked(bool) { SpectrumUIManager::GetInstance()->SetDirectionVertical(); }

void DisplayModeUI::on_spinBobPeak_valueChanged(int value) { SpectrumUIManager::GetInstance()->SetPeakNumber(value); }

void DisplayModeUI::on_checkBoxApply_clicked(bool checked) { SpectrumUIManager::GetInstance()->SetImageExpansionAreaFlag(checked); }

// Redraws the FVB band when WaveDesk has new end points. In automatic mode the points are used as
// they come; in manual mode their x is kept and the limits set by the user replace their y. If
// neither case holds, the band stays as it was.
void DisplayModeUI::SlotSpectralineFVB()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // There is no band to draw while the mode covers all, FVB is off or speeding up is on. These
    // tests come before the overlay is created, so none appears in those states.
    if (spectrum->IsFVBModeAll() || !spectrum->GetFVBOnFlag() || spectrum->GetSpeedingUpFlag())
        return;
    QList<QPointF> points = WaveDesk::GetInstance()->GetEndPointList();
    if (points.isEmpty())
        return;
    // Created on first use and again after DiscardBandOverlay has set the pointer to null.
    if (!bandOverlay)
        bandOverlay = new SharpnessMeter(preview->Scene(), FOCUS_TRACKS);

    if (!spectrum->GetManualFlag() && spectrum->IsFVBModeAuto()) {
        bandOverlay->AddFVBInfo(points, false);
        // A rebuilt band has a new line object; an existing one is already
        // connected, and a unique connection keeps it at one.
        if (auto* line = qobject_cast<LineItem*>(bandOverlay->GetFVBLineObject())) {
            connect(spectrum, &SpectrumUIManager::SignalFVBManualFlagChanged, line, &LineItem::SlotFVBManualFlagChanged,
                    Qt::UniqueConnection);
            connect(spectrum, &SpectrumUIManager::SignalFVBOnFlagChanged, bandOverlay,
                    &SharpnessMeter::SlotFVBOnFlagChanged, Qt::UniqueConnection);
            connect(spectrum, &SpectrumUIManager::SignalFVBSpeedingFlagChanged, line,
                    &LineItem::SlotFVBSpeedingFlagChanged, Qt::UniqueConnection);
        }
    } else if (spectrum->GetManualFlag() && points.size() >= 2) {
        // With end points (0, 5) and (100, 9), top 20 and bottom 60, the band gets (0, 20) and
        // (100, 60). The size test above keeps both indexes in range, and the change stays in this
        // local list.
        points[0].setY(spectrum->GetTop());
        points[1].setY(spectrum->GetBottom());
        bandOverlay->AddFVBInfo(points, false);
    }
}

void DisplayModeUI::SlotFVBOnFlagChanged(bool on)
{
    // The preview serves both features: it is shown when FVB comes on without speeding up, and
    // also when FVB goes off while multi-track is still on. Otherwise it is hidden and reset.
    if ((on && !SpectrumUIManager::GetInstance()->GetSpeedingUpFlag()) || SpectrumUIManager::GetInstance()->GetMultiTrackOnFlag()) {
        ShowPreviewForRefit();
    } else {
        preview->hide();
        preview->ResetPreview(false);
    }
}

// Makes the track overlay follow the multi-track flag. Switching off deletes it; while the flag is
// on, each call hands the current track list to the overlay, creating it first if there is none.
void DisplayModeUI::SlotMultiTrackOnFlagChanged()
{
    if (!SpectrumUIManager::GetInstance()->GetMultiTrackOnFlag()) {
        if (trackOverlay) {
            trackOverlay->Clear();
            delete trackOverlay;
            trackOverlay = nullptr;
        }
    } else {
        if (!trackOverlay)
            trackOverlay = new SharpnessMeter(preview->Scene(), FOCUS_TRACKS);
        trackOverlay->AddMultiTrackInfo(SpectrumUIManager::GetInstance()->GetMultiTrackList());
    }
    // Multi-track also decides whether the 3D button is enabled and takes part in showing the
    // preview, so the controls follow.
    UpdateUI();
}

void DisplayModeUI::SlotFVBClose() { DiscardBandOverlay(); }

void DisplayModeUI::SlotFVBSpeedingFlagChanged(bool on)
{
    qCDebug(lcPanelDeck, "[DisplayModeUI::SlotFVBSpeedingFlagChanged]");
    if (!on) {
        // show() does nothing on a widget that is already visible; hiding it first makes the call
        // below a fresh show.
        preview->hide();
        ShowPreviewForRefit();
        return;
    }
    if (bandOverlay)
        bandOverlay->SetLineItemVisiable(false);
    // With speeding up on, SlotSpectralineFVB returns early, so the band is not rebuilt until the
    // flag goes off.
    DiscardBandOverlay();
}

void DisplayModeUI::ShowPreviewForRefit()
{
    // The size comes first, so that showing and resetting both work on a view of the size the
    // constructor gave it.
    preview->setFixedSize(CommonKit::GetActualSize(320), CommonKit::GetActualSize(320));
    preview->show();
    preview->ResetPreview(true);
}

// Safe to reach twice, from a close signal and from speeding up, since a call without a band
// returns at once.
void DisplayModeUI::DiscardBandOverlay()
{
    if (!bandOverlay)
        return;
    // The overlay clears itself while the preview's scene is still there.
    bandOverlay->Clear();
    delete bandOverlay;
    bandOverlay = nullptr;
}

bool DisplayModeUI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelExpansionArea && event->type() == QEvent::Resize)
        ShowExpansionText();
    // The event is passed on to the base class, so the label still handles its own resize.
    return DockShell::eventFilter(watched, event);
}

// Cuts the text to the label's width in pixels, with an ellipsis at its end. It starts from
// expansionText and not from the text on the label, so a wider label gets back the characters a
// narrow one lost.
void DisplayModeUI::ShowExpansionText()
{
    QLabel* label = ui->labelExpansionArea;
    const QString shown = label->fontMetrics().elidedText(expansionText, Qt::ElideRight, label->width());
    label->setText(shown);
    // The tool tip is set only when something was cut off; an empty one removes the tip left from
    // a narrower width.
    label->setToolTip(shown == expansionText ? QString() : expansionText);
}

// Rebuilds every control from the managers, whichever setting changed. The order matters within a
// box: it is emptied, filled and only then given its selection, because emptying it loses the
// current index.
void DisplayModeUI::UpdateUI()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    struct ViewButton {
        QPushButton* button;
        const char* name;
        bool checked;
    };
    const ViewButton buttons[] = {
        {ui->pushButtonGeneral, "pushButtonGeneral", spectrum->IsDisplayModeGeneral()},
        {ui->pushButtonPhysics, "pushButtonPhysics", spectrum->IsDisplayModePhysics()},
        {ui->pushButton2DWithPeak, "pushButton2DWithPeak", spectrum->IsDisplayMode2DPeak()},
        {ui->pushButton2D, "pushButton2D", spectrum->IsDisplayMode2D()},
        {ui->pushButton3D, "pushButton3D", spectrum->IsDisplayMode3D()},
    };
    // The blockers must live until the method returns, so they are held here and not in the loops.
    // Without them, clearing comboBoxAxis would run its handler with index -1, which would pass
    // that to SetXAxisMode and call this method again.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (const ViewButton& view : buttons)
        blockers.push_back(std::make_unique<QSignalBlocker>(view.button));
    for (QObject* control : std::initializer_list<QObject*>{
             ui->radioButtonHorizontal, ui->radioButtonVertical, ui->spinBobPeak, ui->comboBoxUnitRules,
             ui->comboBoxAxis, ui->comboBoxUnit, ui->checkBoxApply})
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    // The application style sheet picks each button's icon by object name:
    // "Checked" appended for the highlighted one. An own (empty) style sheet
    // makes the style apply again under the new name.
    for (const ViewButton& view : buttons) {
        view.button->setChecked(view.checked);
        // Built from the fixed name and not from the current one, so the suffix cannot pile up on
        // repeated refreshes: pushButton2D becomes pushButton2DChecked and goes back to
        // pushButton2D.
        view.button->setObjectName(QString::fromLatin1(view.name) +
                                   (view.checked ? QStringLiteral("Checked") : QString()));
        view.button->setStyleSheet(QString());
    }

    ui->widgetSet->setVisible(!spectrum->IsDisplayModeGeneral());
    ui->spinBobPeak->setEnabled(spectrum->IsDisplayMode2DPeak());
    const bool multiTrack = spectrum->GetMultiTrackOnFlag();
    const bool fvb = spectrum->GetFVBOnFlag();
    // The 3D view can be chosen only while multi-track is on.
    ui->pushButton3D->setEnabled(multiTrack);

    ui->comboBoxUnitRules->clear();
    ui->comboBoxUnitRules->addItems(spectrum->getConversationList());
    ui->comboBoxUnitRules->setCurrentIndex(spectrum->GetSelectedConversationIndex());

    ui->comboBoxAxis->clear();
    for (const QString& text : {tr("Pixel Number"), tr("Wavelength")}) {
        ui->comboBoxAxis->addItem(text);
        // The tool tip gives the entry in full where the box is too narrow for it.
        ui->comboBoxAxis->setItemData(ui->comboBoxAxis->count() - 1, text, Qt::ToolTipRole);
    }
    ui->comboBoxAxis->setCurrentIndex(spectrum->GetXAxisMode());

    const bool horizontal = spectrum->IsDirectionHorinzontal();
    ui->radioButtonHorizontal->setChecked(horizontal);
    ui->radioButtonVertical->setChecked(!horizontal);
    // FVB leaves the vertical direction unavailable; this disables the button but does not change
    // the stored direction.
    ui->radioButtonVertical->setEnabled(!fvb);

    ui->spinBobPeak->setValue(spectrum->GetPeakNumber());

    ui->comboBoxUnit->clear();
    ui->comboBoxUnit->addItems(spectrum->GetUnitList());
    // Mode 1 is the second axis entry, Wavelength. With mode 0, Pixel Number, the unit is still
    // shown but cannot be changed.
    ui->comboBoxUnit->setEnabled(spectrum->GetXAxisMode() == 1);
    ui->comboBoxUnit->setCurrentIndex(spectrum->GetUnit());

    preview->setVisible(fvb || multiTrack);

    DisplayModeUIManager* display = DisplayModeUIManager::GetInstance();
    const QString expansion = display->GetImageExpansionArea();
    const bool imageView = SettingsHub::GetInstance()->GetViewType() == SettingsHub::ImageView;
    // An empty formula never compiles, so only a non-empty one is offered.
    const bool expansionShown = !expansion.isEmpty() && imageView;
    ui->checkBoxApply->setVisible(expansionShown);
    ui->labelExpansionArea->setVisible(expansionShown);
    ui->checkBoxApply->setChecked(display->GetImageExpansionAreaFlag());
    // The prefix is added after the test for an empty formula; tested later, the text would never
    // be empty. While the label is hidden, its text is still kept current.
    expansionText = QStringLiteral("X= ") + expansion;
    ShowExpansionText();

    // The formula list is locked in one case: an image is being viewed and its own formula is
    // applied. In a live view, or with the box unchecked, the user's formulas can be chosen and
    // edited.
    const bool formulaFree = !imageView || !display->GetImageExpansionAreaFlag();
    ui->comboBoxUnitRules->setEnabled(formulaFree);
    ui->pushButtonAddConversation->setEnabled(formulaFree);
}
