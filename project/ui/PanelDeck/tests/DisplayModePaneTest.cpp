// The display mode pane and its conversion formula dialog: the character
// filter and formula check of the dialog, the refresh rules of the pane, the
// live preview with its fit, and the FVB band drawn from live detections of
// the simulated spectrograph camera through the acquisition loop.
#include "spectrum/ConversionFormulaConfigDialog.h"
#include "spectrum/DisplayModeUI.h"

#include "DisplayModeUIManager.h"
#include "FileSaveManager.h"
#include "PanelDeck.h"
#include "SettingsHub.h"
#include "SharpnessMeter.h"
#include "TrackItems.h"
#include "Soon.h"
#include "SpectrumPaneFixture.h"
#include "WaveDesk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <mutex>

namespace {

// Returns the entries in their order, so a comparison covers both content and order.
QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Looked for inside the message's text, so the message may hold more than this sentence.
const QString kInvalid = "Conversation formula is invalid.";

TEST(ConversionFormulaDialog, FiltersChecksAddsAndDeletesFormulas)
{
    ConversionFormulaConfigDialog dialog;
    dialog.show();
    EXPECT_EQ("Conversion Formula Config", dialog.FrameTitle());
    auto* text = Child<QTextEdit>(&dialog, "textEdit");
    auto* formulas = Child<QComboBox>(&dialog, "comboBoxUnitRules");
    auto* add = Child<QPushButton>(&dialog, "pushButtonAdd");
    auto* remove = Child<QPushButton>(&dialog, "pushButtonDelete");
    // The dialog edits the list held by this shared manager, so the test checks both the box and
    // the manager.
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // The plain "x" is there from the start, and it can't be deleted: the button is disabled while
    // it is selected.
    ASSERT_EQ(QStringList{"x"}, Items(formulas));
    EXPECT_FALSE(remove->isEnabled());

    // A character outside the formula alphabet puts the last accepted text back.
    text->setFocus();
    QTest::keyClicks(text, "2*x");
    // The filter goes by single characters and by case: "X" is refused although "x" is allowed,
    // and "e" is refused although the letters of "sin" pass.
    for (const char* typed : {"e", "X"}) {
        QTest::keyClicks(text, typed);
        EXPECT_EQ("2*x", text->toPlainText()) << typed;
    }

    // The formula must compile and use x.
    for (const char* formula : {"2*3", ""}) {
        text->setPlainText(formula);
        EXPECT_TRUE(MessageOf([add] { add->click(); }).contains(kInvalid)) << formula;
        EXPECT_EQ(QStringList{"x"}, spectrum->getConversationList()) << formula;
        EXPECT_EQ(formula, text->toPlainText()) << "the text stays";
    }

    text->setPlainText("sin(x)*2+0.5");
    EXPECT_TRUE(MessageOf([add] { add->click(); }).isEmpty());
    EXPECT_EQ((QStringList{"x", "sin(x)*2+0.5"}), Items(formulas));
    // A formula just added becomes the selected one, here index 1 behind "x".
    EXPECT_EQ(1, spectrum->GetSelectedConversationIndex());
    EXPECT_EQ(1, formulas->currentIndex());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_TRUE(remove->isEnabled());
    // A refused character in the emptied box brings back the last accepted text.
    QTest::keyClicks(text, "e");
    // The emptying after "Add" does not count as accepted text; otherwise the box would go back to
    // being empty.
    EXPECT_EQ("sin(x)*2+0.5", text->toPlainText());

    for (const char* formula : {"x+1", "x*2", "x/3"}) {
        text->setPlainText(formula);
        add->click();
    }
    ASSERT_EQ(5, formulas->count());
    // The list is now x, sin(x)*2+0.5, x+1, x*2, x/3, so index 3 is x*2. Deleting it closes the
    // gap and puts the selection back on index 0.
    formulas->setCurrentIndex(3);
    EXPECT_EQ(3, spectrum->GetSelectedConversationIndex());
    remove->click();
    EXPECT_EQ((QStringList{"x", "sin(x)*2+0.5", "x+1", "x/3"}), Items(formulas));
    EXPECT_EQ(0, spectrum->GetSelectedConversationIndex());
    EXPECT_EQ("x", formulas->currentText());
    EXPECT_FALSE(remove->isEnabled()) << "x is selected";
}

TEST(SpectrumPaneFactories, TheDisplayModePreviewIsOurOwnView)
{
    QWidget parent;
    // The preview is our own class, not the main window's view of that name.
    auto* display = static_cast<DisplayModeUI*>(PanelDeck::GetDisplayModeUI(&parent));
    // The meta-object gives the class of the object itself with its namespace, so a view of the
    // same short name from elsewhere would not match.
    EXPECT_STREQ("spectrumpanes::DrawViewBase", display->Preview()->metaObject()->className());
}

class DisplayModePaneTest : public SpectrumPaneTest<DisplayModeUI>
{
protected:
    DisplayModePaneTest() : SpectrumPaneTest(&PanelDeck::GetDisplayModeUI) {}

    QGraphicsView* Preview() const { return pane->Preview(); }
    // The preview's state, read through its meta-object.
    int ImageWidth() const { return Preview()->property("imageWidth").toInt(); }
    // Read by name, so a renamed property doesn't fail to compile: it gives an invalid value,
    // which toInt turns into 0.
    int ImageHeight() const { return Preview()->property("imageHeight").toInt(); }
    bool RefitPending() const { return Preview()->property("refitPending").toBool(); }
    // Asks whether the preview would show if the pane did, so the answer doesn't depend on the
    // pane itself being on screen.
    bool PreviewShown() const { return Preview()->isVisibleTo(pane.get()); }
};

TEST_F(DisplayModePaneTest, RefreshFollowsModeAxisDirectionAndView)
{
    // General: the whole settings block is hidden; the button shows checked.
    EXPECT_TRUE(Spectrum()->IsDisplayModeGeneral());
    EXPECT_TRUE(Find<QWidget>("widgetSet")->isHidden());
    // The button of the active mode is found under a name ending in "Checked" and the others under
    // the plain name. The lookups are therefore repeated after each change of mode.
    EXPECT_TRUE(Find<QPushButton>("pushButtonGeneralChecked")->isChecked());

    Find<QPushButton>("pushButton2DWithPeak")->click();
    EXPECT_TRUE(Spectrum()->IsDisplayMode2DPeak());
    EXPECT_FALSE(Find<QWidget>("widgetSet")->isHidden());
    EXPECT_TRUE(Find<QSpinBox>("spinBobPeak")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("pushButton2DWithPeakChecked")->isChecked());
    EXPECT_FALSE(Find<QPushButton>("pushButtonGeneral")->isChecked());
    Find<QSpinBox>("spinBobPeak")->setValue(7);
    EXPECT_EQ(7, Spectrum()->GetPeakNumber());

    Find<QPushButton>("pushButton2D")->click();
    EXPECT_TRUE(Find<QPushButton>("pushButton2DChecked")->isChecked());
    EXPECT_FALSE(Find<QSpinBox>("spinBobPeak")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("pushButton3D")->isEnabled());
    // The 3D mode is offered only with multi-track on, and the button has to follow the flag with
    // no refresh called here.
    Spectrum()->SetMultiTrackOnFlag(true);
    EXPECT_TRUE(Find<QPushButton>("pushButton3D")->isEnabled());
    Find<QPushButton>("pushButton3D")->click();
    EXPECT_TRUE(Find<QPushButton>("pushButton3DChecked")->isChecked());
    // With 3D active the 2D button is back to its plain name, so nothing is left under the checked
    // one.
    EXPECT_EQ(0, pane->findChildren<QPushButton*>("pushButton2DChecked").size());

    // Axis: wavelength enables the unit box.
    auto* axis = Find<QComboBox>("comboBoxAxis");
    EXPECT_EQ((QStringList{"Pixel Number", "Wavelength"}), Items(axis));
    EXPECT_EQ("Wavelength", axis->itemData(1, Qt::ToolTipRole).toString());
    EXPECT_FALSE(Find<QComboBox>("comboBoxUnit")->isEnabled());
    axis->setCurrentIndex(1);
    EXPECT_EQ(1, Spectrum()->GetXAxisMode());
    EXPECT_TRUE(Find<QComboBox>("comboBoxUnit")->isEnabled());
    EXPECT_EQ(Spectrum()->GetUnitList(), Items(Find<QComboBox>("comboBoxUnit")));
    axis->setCurrentIndex(0);
    EXPECT_FALSE(Find<QComboBox>("comboBoxUnit")->isEnabled());

    // Direction: vertical cannot be chosen under FVB.
    Find<QRadioButton>("radioButtonVertical")->click();
    EXPECT_FALSE(Spectrum()->IsDirectionHorinzontal());
    // Switched on while vertical is still the chosen direction; the pane disables that button, and
    // the horizontal one remains usable to leave it.
    Spectrum()->SetFVBOnFlag(1);
    EXPECT_FALSE(Find<QRadioButton>("radioButtonVertical")->isEnabled());
    Find<QRadioButton>("radioButtonHorizontal")->click();
    EXPECT_TRUE(Spectrum()->IsDirectionHorinzontal());
    EXPECT_TRUE(Find<QRadioButton>("radioButtonHorizontal")->isChecked());

    // The open image's formula: offered in the image view only; applying it
    // locks the formula choice.
    DisplayModeUIManager::GetInstance()->SetImageExpansionArea("x*0.5+400");
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Find<QCheckBox>("checkBoxApply")->isHidden());
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageView);
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Find<QCheckBox>("checkBoxApply")->isHidden());
    auto* formula = Find<QLabel>("labelExpansionArea");
    // Waited for because the text is fitted to its row after the refresh and not within it.
    EXPECT_SOON(formula->text() == "X= x*0.5+400", 2000) << qPrintable(formula->text());
    EXPECT_TRUE(formula->toolTip().isEmpty());
    // A formula as long as a file holds (86 characters) is cut to the room
    // of its row, whole in the tool tip; the pane asks for no more width.
    const int narrowest = pane->minimumSizeHint().width();
    const QString longest = "x*0.000123456789+400.123456789-x*x*0.0000001234567+x*x*x*0.000000000012345678+0.5*x+10";
    ASSERT_EQ(86, longest.size());
    DisplayModeUIManager::GetInstance()->SetImageExpansionArea(longest);
    pane->UpdatePanelDeck();
    // Lets the pending layout and the fitting of the text run before sizes are read.
    QTest::qWait(50);
    EXPECT_EQ(narrowest, pane->minimumSizeHint().width());
    // The last character is the ellipsis, U+2026, put where the text was cut.
    EXPECT_TRUE(formula->text().startsWith("X= x*0.000") && formula->text().endsWith(QChar(0x2026)))
        << qPrintable(formula->text());
    EXPECT_LE(formula->sizeHint().width(), formula->width());
    EXPECT_EQ("X= " + longest, formula->toolTip());
    // Back to the short formula, which must appear whole again and so shows that the cut is worked
    // out anew each time.
    DisplayModeUIManager::GetInstance()->SetImageExpansionArea("x*0.5+400");
    pane->UpdatePanelDeck();
    EXPECT_SOON(formula->text() == "X= x*0.5+400", 2000) << qPrintable(formula->text());
    Find<QCheckBox>("checkBoxApply")->click();
    EXPECT_TRUE(DisplayModeUIManager::GetInstance()->GetImageExpansionAreaFlag());
    EXPECT_FALSE(Find<QComboBox>("comboBoxUnitRules")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("pushButtonAddConversation")->isEnabled());
    SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Find<QCheckBox>("checkBoxApply")->isHidden());
    // The choice is free again although "Apply" was clicked before, because the open image's
    // formula locks it in the image view only.
    EXPECT_TRUE(Find<QComboBox>("comboBoxUnitRules")->isEnabled());
    EXPECT_TRUE(pane->IsSupport());

    // "..." opens the formula dialog.
    EXPECT_EQ("ConversionFormulaConfigDialog", ClassOfDialogOpenedBy(Find<QPushButton>("pushButtonAddConversation")));
}

TEST_F(DisplayModePaneTest, PreviewShowsWhileFVBOrMultiTrackIsOnAndFitsTheImage)
{
    LiveView* live = LiveView::GetInstance();
    QImage square(2048, 2048, QImage::Format_Grayscale8);
    square.fill(90);
    EXPECT_FALSE(PreviewShown());
    // The test sends the live view's signal itself, from its own thread, so the pane has dealt
    // with the image when the next line runs. The width of 800 is what the preview holds before it
    // has taken any image.
    emit live->signalPreviewImage(square);
    EXPECT_EQ(800, ImageWidth()) << "dropped while neither mode is on";

    Spectrum()->SetFVBOnFlag(1);
    ASSERT_TRUE(PreviewShown());
    EXPECT_EQ(QSize(320, 320), Preview()->size());
    // The preview's container must have room for the full starting size, or the view would be
    // clipped.
    ASSERT_GE(Preview()->parentWidget()->width(), 320);
    ASSERT_GE(Preview()->parentWidget()->height(), 320);
    emit live->signalPreviewImage(square);
    // The image is fitted to 300 pixels: 300 / 2048 is about 0.146, and 2048 times that is the 300
    // x 300 to which the view shrinks.
    EXPECT_DOUBLE_EQ(300.0 / 2048, Preview()->transform().m11());
    EXPECT_DOUBLE_EQ(300.0 / 2048, Preview()->transform().m22());
    EXPECT_EQ(QSize(300, 300), Preview()->size());
    EXPECT_EQ(QRectF(0, 0, 2048, 2048), Preview()->sceneRect());

    // Speeding up hides the preview; switching it off shows it again.
    Spectrum()->SetSpeedingUpFlag(true);
    EXPECT_FALSE(PreviewShown());
    pane->UpdatePanelDeck();
    EXPECT_TRUE(PreviewShown()) << "the refresh looks at FVB only";
    // The flag is already on here, yet setting it again has to reach the pane and hide the preview
    // that the refresh brought back.
    Spectrum()->SetSpeedingUpFlag(true);
    EXPECT_FALSE(PreviewShown());
    Spectrum()->SetSpeedingUpFlag(false);
    EXPECT_TRUE(PreviewShown());
    // The next image will be fitted afresh instead of keeping the old scale.
    EXPECT_TRUE(RefitPending());

    Spectrum()->SetFVBOnFlag(0);
    EXPECT_FALSE(PreviewShown());
    Spectrum()->SetMultiTrackOnFlag(true);
    EXPECT_TRUE(PreviewShown());
    ASSERT_TRUE(pane->TrackOverlay());
    // Switching multi-track on creates the overlay with one track; switching it off below removes
    // the overlay altogether.
    EXPECT_EQ(1, pane->TrackOverlay()->MultiTrackItems().size());
    Spectrum()->SetMultiTrackOnFlag(false);
    EXPECT_FALSE(PreviewShown());
    EXPECT_FALSE(pane->TrackOverlay());

    // An empty image under the track shade: scale 1, the plain background,
    // the scene keeps its rectangle; the next image refits.
    Spectrum()->SetMultiTrackOnFlag(true);
    emit live->signalPreviewImage(square);
    ASSERT_TRUE(pane->TrackOverlay());
    emit live->signalPreviewImage(QImage());
    EXPECT_DOUBLE_EQ(1.0, Preview()->transform().m11());
    EXPECT_EQ(Qt::SolidPattern, Preview()->scene()->backgroundBrush().style());
    EXPECT_EQ(QRectF(0, 0, 2048, 2048), Preview()->sceneRect());
    EXPECT_TRUE(RefitPending());
    // Called by name through the meta-object. The scale of 0.5 must not last: the refit is still
    // pending from the empty image, so the next image goes back to 300 / 2048.
    QMetaObject::invokeMethod(Preview(), "slotSetScaleFactor", Q_ARG(double, 0.5)); // the class is not exported
    EXPECT_DOUBLE_EQ(0.5, Preview()->transform().m11());
    emit live->signalPreviewImage(square);
    EXPECT_DOUBLE_EQ(300.0 / 2048, Preview()->transform().m11());
}

// Connections of `signal` (a signature) of the spectrum facade, from Qt's
// own dump of the object's connections.
int ConnectionsOf(const QByteArray& signal)
{
    // Both are static because the message handler is a plain function pointer: its lambda can't
    // capture, but it can use statics. The mutex is needed since other threads may log while the
    // handler is installed.
    static std::mutex mutex;
    static QStringList lines;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Drops the lines of the previous call, which the static list still holds.
        lines.clear();
    }
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        std::lock_guard<std::mutex> lock(mutex);
        lines << text;
    });
    // Qt writes the dump as debug messages, so it passes through the handler above; the previous
    // handler is put back straight afterwards.
    SpectrumUIManager::GetInstance()->dumpObjectInfo();
    qInstallMessageHandler(previous);
    std::lock_guard<std::mutex> lock(mutex);
    int count = 0;
    bool inSignal = false;
    // The dump names a signal on one line and lists its receivers on the lines below, an arrow for
    // a slot and "<functor" for a lambda. Lines are counted from the wanted header to the next
    // header or the section on incoming signals, so a header followed by two receivers gives 2.
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("signal:"))
            inSignal = trimmed == "signal: " + QString::fromLatin1(signal);
        else if (trimmed.startsWith("SIGNALS IN"))
            inSignal = false;
        else if (inSignal && (trimmed.startsWith("-->") || trimmed.startsWith("<functor")))
            ++count;
    }
    return count;
}

TEST_F(DisplayModePaneTest, LiveDetectionsDrawOneBandConnectedOnce)
{
    // Counted before FVB is switched on, so that the band's own connections can be told apart from
    // those the pane already has.
    const int manual = ConnectionsOf("SignalFVBManualFlagChanged(bool)");
    const int on = ConnectionsOf("SignalFVBOnFlagChanged(bool)");
    const int speeding = ConnectionsOf("SignalFVBSpeedingFlagChanged(bool)");
    // If the dump could not be read, the counts would be 0 and the comparison at the end would
    // pass without showing anything.
    ASSERT_GT(on, 0) << "the pane's own connection is seen";

    QObject receiver;
    int detections = 0;
    QObject::connect(WaveDesk::GetInstance(), &WaveDesk::SignalSpectralineFVB, &receiver, [&] { ++detections; });
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    Spectrum()->SetFVBModeAuto();
    Spectrum()->SetFVBOnFlag(1);
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    // Several detections are needed, because a band connected anew by each one would show only
    // from the second on. The image width tells that a camera frame has reached the preview as
    // well.
    ASSERT_SOON(detections >= 3 && ImageWidth() == kWidth, 30000);
    LiveView::GetInstance()->StopPreview();
    // Delivers what the preview still had queued, so nothing changes the band while it is checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(kHeight, ImageHeight());
    ASSERT_TRUE(pane->BandOverlay());
    ASSERT_EQ(1, pane->BandOverlay()->LineItems().size());
    // Exactly one connection more than before, however many detections arrived.
    EXPECT_EQ(manual + 1, ConnectionsOf("SignalFVBManualFlagChanged(bool)"));
    EXPECT_EQ(on + 1, ConnectionsOf("SignalFVBOnFlagChanged(bool)"));
    EXPECT_EQ(speeding + 1, ConnectionsOf("SignalFVBSpeedingFlagChanged(bool)"));

    // The three panes with the band over the spectrograph image, for a person
    // to look at (under Xvfb with VISTRAND_SCREENSHOT_DIR set).
    Spectrum()->SetDisplayMode2DPeak();
    QWidget desk;
    auto* row = new QHBoxLayout(&desk);
    // These two panes belong to the desk and are deleted with it.
    row->addWidget(PanelDeck::GetFVBUI(&desk));
    row->addWidget(PanelDeck::GetMultiTrackUI(&desk));
    for (auto* shell : desk.findChildren<DockShell*>())
        shell->UpdatePanelDeck();
    pane->setParent(&desk);
    row->addWidget(pane.get());
    WriteScreenshot(&desk, "spectrum-panes");
    // Taken out again before the desk is destroyed: the fixture owns the pane, and a desk that
    // still had it as a child would delete it too.
    pane->setParent(nullptr);

    // Manual rows move the band to the typed top and bottom.
    Spectrum()->SetManualFlag(true);
    Spectrum()->SetTop(120);
    Spectrum()->SetBottom(380);
    // The preview has stopped and sends no more detections, so the slot is called directly to draw
    // the band from the typed rows.
    QMetaObject::invokeMethod(pane.get(), "SlotSpectralineFVB");
    ASSERT_EQ(1, pane->BandOverlay()->LineItems().size());
    EXPECT_EQ(120, pane->BandOverlay()->LineItems().first()->Top().y());
    EXPECT_EQ(380, pane->BandOverlay()->LineItems().first()->Bottom().y());

    // FVB off discards the band and its connections.
    Spectrum()->SetFVBOnFlag(0);
    EXPECT_FALSE(pane->BandOverlay());
    // Back to the counts from before FVB was on, so switching it on and off repeatedly leaves no
    // connections behind.
    EXPECT_EQ(manual, ConnectionsOf("SignalFVBManualFlagChanged(bool)"));
    EXPECT_EQ(on, ConnectionsOf("SignalFVBOnFlagChanged(bool)"));
}

} // namespace
