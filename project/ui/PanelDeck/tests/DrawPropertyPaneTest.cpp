// The drawing property pane and its name prefix editor: rows edited through
// their editors store their fields with the pane's conversions, restyle the
// current graphic and save the style files; the Name row follows the
// selection; "Apply to All" and "Default"; the notifications it follows.
#include "StylePaneFixture.h"

#include "CommonKit.h"
#include "GraphicsDataDrawPropertyManager.h"
#include "GraphicsDrawPropertyManager.h"
#include "PanelDeck.h"
#include "measure/DrawPropertyUI.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// Each test drives a live pane by row key, then looks at up to three places where an edit can
// land: the style managers, the current graphic and the text the row shows. The managers and the
// Coordinator are singletons, so tests change the style behind the pane's back or point it at
// another view, then refresh it by UpdatePanelDeck or a notification. The two Stored helpers
// return copies: a changed copy counts only once it is handed back to its manager. Within a test
// the steps build on each other, since a later expectation often includes what an earlier edit
// stored.
GRAPHICS_DRAW_PROPERTY StoredShape()
{
    return GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
}
GRAPHICS_DATA_DRAW_PROPERTY StoredLabel()
{
    return GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty();
}

// Adds the pane to the fixture's two views. It is built after the base set-up and destroyed before
// the base tear-down, so the fixture's objects exist for as long as the pane does.
class DrawPropertyPane : public StylePaneTest
{
protected:
    void SetUp() override
    {
        StylePaneTest::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so without this check
        // the pane would be built on a half-made fixture.
        if (HasFatalFailure())
            return;
        // The pane is created without a parent, so the unique_ptr is its sole owner. The cast
        // gives null if the factory returns another type, and the assertion then stops the test.
        pane.reset(qobject_cast<DrawPropertyUI*>(PanelDeck::GetDrawPropertyUI(nullptr)));
        ASSERT_TRUE(pane);
        pane->show();
        pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        // Ends drawing mode even if a test stopped halfway, since the tool state is global and
        // would carry over into the next test.
        GaugeDesk::SetGraphicsToolState(false);
        pane.reset();
        StylePaneTest::TearDown();
    }

    // A finished graphic of `type` drawn on `on`, made the current one there.
    CanvasShapes* Draw(MeasureView* on, CanvasShapes::GRAPHICS_TYPE type, QPointF from, QPointF to)
    {
        // The graphics present before the stroke are noted, because DrawLine returns nothing: the
        // new graphic is the one of this type that is not in the list.
        const QList<CanvasShapes*> before = on->Graphics(type);
        GaugeDesk::SetGraphicsPlugin(type);
        GaugeDesk::SetGraphicsToolState(true);
        on->DrawLine(from, to);
        GaugeDesk::SetGraphicsToolState(false);
        for (CanvasShapes* graphic : on->Graphics(type))
            if (!before.contains(graphic)) {
                // Selected explicitly, so the last graphic drawn on a view is the one that edits
                // in the pane restyle.
                on->Desk()->SetCurrentGraphics(graphic);
                return graphic;
            }
        // Records the failure without ending the test; callers have to check for the null that
        // follows.
        ADD_FAILURE() << "nothing drawn";
        return nullptr;
    }
    QPushButton* ModifyButton() const
    {
        for (QPushButton* button : pane->GetPropertyBrowser()->findChildren<QPushButton*>())
            if (button->text() == "Modify")
                return button;
        return nullptr;
    }

    std::unique_ptr<DrawPropertyUI> pane;
};

// The width row stores a code, not the number it displays: entries 1 to 5 stand for themselves,
// while "10" is stored as 6 and "15" as 7, their places in the list.
TEST_F(DrawPropertyPane, LineWidthAndStyleStoreTheirCodes)
{
    EXPECT_EQ("1", Shown(pane.get(), "GrpLWidth"));
    EXPECT_EQ("Solid Line", Shown(pane.get(), "GrpLStyle"));
    EXPECT_EQ(QStringList({"1", "2", "3", "4", "5", "10", "15"}), Entries(pane.get(), "GrpLWidth"));
    struct Case
    {
        const char* key;
        const char* entry;
        int width;
        Qt::PenStyle style;
    };
    // The cases run on one shared style, so each row also states what the previous one left
    // behind: "Dot Line" expects width 4 from the case before it, and the final "15" still expects
    // the DashDotDot style. Reordering them changes the expected values.
    const Case cases[] = {{"GrpLWidth", "10", 6, Qt::SolidLine},
                          {"GrpLWidth", "4", 4, Qt::SolidLine},
                          {"GrpLStyle", "Dot Line", 4, Qt::DotLine},
                          {"GrpLStyle", "DashDotDot Line", 4, Qt::DashDotDotLine},
                          {"GrpLWidth", "15", 7, Qt::DashDotDotLine}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.entry);
        Choose(pane.get(), c.key, c.entry);
        EXPECT_EQ(c.width, StoredShape().graphicsPen.width());
        EXPECT_EQ(c.style, StoredShape().graphicsPen.style());
        // The refresh makes the row show what is stored, which checks the conversion back from
        // code to entry.
        pane->UpdatePanelDeck();
        EXPECT_EQ(c.entry, Shown(pane.get(), c.key));
    }
    // The same conversion without the editor: code 6 is put straight into the manager while the
    // row still shows "15", so "10" can only come from the refresh.
    GRAPHICS_DRAW_PROPERTY stored = StoredShape();
    stored.graphicsPen.setWidth(6);
    GraphicsDrawPropertyManager::GetInstance()->SetGraphicsDrawProperty(stored);
    pane->UpdatePanelDeck();
    EXPECT_EQ("10", Shown(pane.get(), "GrpLWidth"));
}

TEST_F(DrawPropertyPane, AnEditRestylesTheSelectedLineAndSavesTheStyleFiles)
{
    // Drawn first so that it is no longer current when the edits start; it serves as the graphic
    // that must stay unchanged.
    CanvasShapes* other = Draw(view.get(), CanvasShapes::LINE, {50, 300}, {250, 300});
    CanvasShapes* line = Draw(view.get(), CanvasShapes::LINE, {50, 100}, {250, 100});
    ASSERT_TRUE(line && other);
    pane->UpdatePanelDeck();
    // Created after the drawing and the refresh, so the count covers just the six edits below, one
    // notification each.
    NotifyRecorder posted;
    ChooseColour(pane.get(), "GrpColor", QColor(0, 128, 255));
    Choose(pane.get(), "GrpLWidth", "5");
    ChooseColour(pane.get(), "MeaBDColor", QColor(10, 20, 30));
    ChooseColour(pane.get(), "LinkLineColor", QColor(40, 50, 60));
    RowEditor<QCheckBox>(pane.get(), "NoBackground")->click();
    ChooseFont(pane.get(), "MeaFontProp", QFont(QStringLiteral("DejaVu Sans"), 17));
    EXPECT_EQ(6, posted.Count(NotifyId::DrawPropertyChanged));

    EXPECT_EQ(QColor(0, 128, 255), line->GetGraphicsDrawProperty().graphicsPen.color());
    EXPECT_EQ(5, line->GetGraphicsDrawProperty().graphicsPen.width());
    EXPECT_EQ(QColor(40, 50, 60), line->GetGraphicsDrawProperty().linkLineColor);
    EXPECT_EQ(QColor(10, 20, 30), line->GetDataDrawProperty().pen.color());
    EXPECT_EQ(17, line->GetDataDrawProperty().font.pointSize());
    EXPECT_NE(QColor(0, 128, 255), other->GetGraphicsDrawProperty().graphicsPen.color()) << "only the current one";

    // Both style files hold the new look, as another run reads them.
    QSettings shape(CommonKit::GetConfigurePath("GraphicsDrawPropertyManager"), QSettings::IniFormat);
    EXPECT_EQ(5, shape.value("Graphics/width").toInt());
    EXPECT_EQ(QColor(0, 128, 255), shape.value("Graphics/color").value<QColor>());
    EXPECT_EQ(QColor(40, 50, 60), shape.value("linkLineColor").value<QColor>());
    // The measurement label has a style file of its own: the MeaBDColor, NoBackground and
    // MeaFontProp edits land here, the line's pen and link colour in the file above.
    QSettings label(CommonKit::GetConfigurePath("graphicsDataDrawProperty"), QSettings::IniFormat);
    EXPECT_EQ(QColor(10, 20, 30), label.value("Data/PenColor").value<QColor>());
    EXPECT_FALSE(label.value("Data/NoBackground").toBool());
    EXPECT_EQ("DejaVu Sans", label.value("Data/Font").value<QFont>().family());
}

TEST_F(DrawPropertyPane, TheNameRowFollowsTheSelectionAndRenamesTheCurrentGraphic)
{
    CanvasShapes* calibration = Draw(view.get(), CanvasShapes::CALIBRATION, {100, 100}, {300, 100});
    ASSERT_TRUE(calibration);
    // The pane is refreshed through the notification here, not by a direct UpdatePanelDeck.
    GlobalNotifyObserver(NotifyId::GraphicsSelectionChanged, nullptr);
    EXPECT_FALSE(RowEditor<QLineEdit>(pane.get(), "GrpName")->isEnabled()) << "a calibration keeps its name";
    EXPECT_EQ(calibration->GetGraphicsName(), Shown(pane.get(), "GrpName"));

    CanvasShapes* line = Draw(view.get(), CanvasShapes::LINE, {50, 200}, {250, 200});
    GlobalNotifyObserver(NotifyId::GraphicsSelectionChanged, nullptr);
    auto* name = RowEditor<QLineEdit>(pane.get(), "GrpName");
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(line->GetGraphicsName(), name->text());
    QSignalSpy listChanged(MeasureConfigManager::GetInstance(),
                           &MeasureConfigManager::signalMeasureGraphicsListChanged);
    // Every keystroke renames the graphic at once, so typing G, a, p gives three list changes,
    // passing through "G" and "Ga".
    Type(pane.get(), "GrpName", "Gap", false);
    EXPECT_EQ("Gap", line->GetGraphicsName());
    EXPECT_EQ("Gap", view->Desk()->GetCurrentGraphicsName());
    EXPECT_EQ(3, listChanged.count()) << "one per key";
    EXPECT_EQ("Gap", name->text());

    // The second view has no graphic: the row is open and empty.
    Coordinator::GetInstance()->sheetWriter = second->writer.get();
    pane->UpdatePanelDeck();
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ("", name->text());
}

TEST_F(DrawPropertyPane, ANameTypedWithNothingSelectedIsRefusedAndTheRowClosed)
{
    QString message;
    auto* name = RowEditor<QLineEdit>(pane.get(), "GrpName");
    QSignalSpy listChanged(MeasureConfigManager::GetInstance(),
                           &MeasureConfigManager::signalMeasureGraphicsListChanged);
    // The refusal is a modal box that blocks the key click, so its answer has to be supplied along
    // with the action. A single box is expected: clearing the rejected letter must not raise a
    // second one.
    const QStringList seen =
        RunWithModals([&] { QTest::keyClicks(name, "X"); }, {Answer(0, &message)});
    EXPECT_EQ(1, seen.size());
    EXPECT_TRUE(message.contains("No graphics has been selected. The Graphics name can't be edited."))
        << message.toStdString();
    EXPECT_EQ("", name->text());
    EXPECT_FALSE(name->isEnabled()) << "until the next refresh";
    EXPECT_EQ(0, listChanged.count()) << "emptying the row is no rename";
    pane->UpdatePanelDeck();
    EXPECT_TRUE(name->isEnabled());
}

TEST_F(DrawPropertyPane, ApplyToAllRestylesTheGraphicsOfBothScenes)
{
    CanvasShapes* here = Draw(view.get(), CanvasShapes::LINE, {50, 100}, {250, 100});
    CanvasShapes* there = Draw(second.get(), CanvasShapes::LINE, {50, 100}, {250, 100});
    ASSERT_TRUE(here && there);
    Coordinator::GetInstance()->sheetWriter = nullptr; // no current view: the style alone changes
    pane->UpdatePanelDeck();
    ChooseColour(pane.get(), "GrpColor", QColor(200, 0, 200));
    Choose(pane.get(), "GrpLWidth", "3");
    // Shows that the edits had not reached the graphic yet, so the colours checked after the click
    // come from "Apply to All".
    EXPECT_NE(QColor(200, 0, 200), here->GetGraphicsDrawProperty().graphicsPen.color());
    Child<QPushButton>(pane.get(), "pushButtonApplyAll")->click();
    for (CanvasShapes* graphic : {here, there}) {
        EXPECT_EQ(QColor(200, 0, 200), graphic->GetGraphicsDrawProperty().graphicsPen.color());
        EXPECT_EQ(3, graphic->GetGraphicsDrawProperty().graphicsPen.width());
    }
    // Points the Coordinator at the first view again before the fixture is torn down.
    Coordinator::GetInstance()->sheetWriter = view->writer.get();
}

TEST_F(DrawPropertyPane, GlobalRowsSetTheMeasurementSettingsAndDefaultResetsThem)
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    QSignalSpy precision(config, &MeasureConfigManager::signalPrecisionChanged);
    Choose(pane.get(), "Precision", "5");
    EXPECT_EQ(5, config->GetDataPrecision());
    EXPECT_EQ(1, precision.count());
    struct Case
    {
        const char* key;
        std::function<bool()> stored;
    };
    const Case cases[] = {{"ShowName", [config] { return config->IsGraphicsNameVisible(); }},
                          {"ShowDataTypeName", [config] { return config->IsDataTypeNameVisible(); }},
                          {"ShowLineColor", [config] { return config->IsLinkLineVisible(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The starting value is read, not assumed, so the check is that one click flips the
        // setting whichever way it stood.
        const bool was = c.stored();
        RowEditor<QCheckBox>(pane.get(), c.key)->click();
        EXPECT_EQ(!was, c.stored());
    }

    // A saved metrics-flow template is a file: Default keeps it listed.
    QDir().mkpath(MeasureConfigManager::MetricsFlowFolder());
    // The process id keeps test runs going on at the same time from sharing a template file.
    const QString kept = QStringLiteral("kept_%1").arg(QCoreApplication::applicationPid());
    QFile templateFile(MeasureConfigManager::MetricsFlowFolder() + "/" + kept + ".ini");
    ASSERT_TRUE(templateFile.open(QIODevice::WriteOnly));
    templateFile.close();
    config->RefreshMetricsFlowTemplateNameList();
    // Without the name in the list beforehand, finding it after Default would prove nothing.
    ASSERT_TRUE(config->GetMetricsFlowTemplateNameList().contains(kept));

    CanvasShapes* line = Draw(view.get(), CanvasShapes::LINE, {50, 100}, {250, 100});
    ChooseColour(pane.get(), "GrpColor", QColor(1, 2, 3));
    Child<QPushButton>(pane.get(), "pushButtonDefault")->click();
    EXPECT_TRUE(config->GetMetricsFlowTemplateNameList().contains(kept));
    templateFile.remove();
    EXPECT_EQ(3, config->GetDataPrecision());
    EXPECT_EQ("3", Shown(pane.get(), "Precision"));
    EXPECT_FALSE(config->IsGraphicsNameVisible());
    EXPECT_EQ("False", Shown(pane.get(), "ShowName"));
    EXPECT_EQ(QColor(255, 190, 0), StoredShape().graphicsPen.color());
    EXPECT_EQ(QColor(255, 190, 0), line->GetGraphicsDrawProperty().graphicsPen.color()) << "the current graphic too";
    EXPECT_EQ("1", Shown(pane.get(), "GrpLWidth"));
}

TEST_F(DrawPropertyPane, Notifications0And6And17RefreshThePane)
{
    struct Case
    {
        int id;
        bool refreshes;
    };
    const Case cases[] = {{NotifyId::DrawPropertyChanged, false},   {NotifyId::CurrentCalibrationChanged, false},
                          {NotifyId::DataLabelPropertyEdited, true}, {NotifyId::GraphicsSelectionChanged, true},
                          {NotifyId::DrawPropertiesReloaded, true}};
    // The widths run 2, 3, 4, 5, 1, so each differs from what the row shows when a refresh is due.
    // They stay within 1 to 5, where the code and the displayed text agree; 6 would be shown as
    // "10".
    int width = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString before = Shown(pane.get(), "GrpLWidth");
        GRAPHICS_DRAW_PROPERTY stored = StoredShape();
        stored.graphicsPen.setWidth(width);
        GraphicsDrawPropertyManager::GetInstance()->SetGraphicsDrawProperty(stored);
        GlobalNotifyObserver(c.id, nullptr);
        EXPECT_EQ(c.refreshes ? QString::number(width) : before, Shown(pane.get(), "GrpLWidth"));
        width = width % 5 + 1;
    }
}

TEST_F(DrawPropertyPane, ThePrefixEditorShowsReadOnlyNamesAndStoresAPrefixAtOnce)
{
    QPushButton* modify = ModifyButton();
    ASSERT_TRUE(modify) << "the Name Prefix row's button";
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    const QString lineName = config->GetGraphicsTypeName(CanvasShapes::LINE);
    // Filled while the dialog is open and compared after it closes, to show that a prefix is
    // stored on the edit itself and not on closing.
    QString storedWhileOpen;
    QString dataPrefixWhileOpen;
    const QStringList seen = RunWithModals([modify] { modify->click(); }, {[&](QDialog* dialog) {
        auto* graphics = dialog->findChild<QTableWidget*>("tableWidgetGraphicsName");
        auto* data = dialog->findChild<QTableWidget*>("tableWidgetDataTypeName");
        ASSERT_TRUE(graphics && data);
        for (QTableWidget* table : {graphics, data}) {
            ASSERT_EQ(2, table->columnCount());
            EXPECT_EQ("Name", table->horizontalHeaderItem(0)->text());
            EXPECT_EQ("Prefix", table->horizontalHeaderItem(1)->text());
            EXPECT_GT(table->rowCount(), 1);
            for (int row = 0; row < table->rowCount(); ++row) {
                EXPECT_FALSE(table->item(row, 0)->flags() & Qt::ItemIsEditable);
                EXPECT_TRUE(table->item(row, 1)->flags() & Qt::ItemIsEditable);
            }
        }
        // The row is looked up by its name, so the test does not depend on the table's order.
        int lineRow = -1;
        for (int row = 0; row < graphics->rowCount(); ++row)
            if (graphics->item(row, 0)->text() == lineName)
                lineRow = row;
        ASSERT_GE(lineRow, 0);
        graphics->item(lineRow, 1)->setText("Seg");
        storedWhileOpen = config->GetGraphicsNamePrefix(CanvasShapes::LINE);
        // Row number and type number differ in this table: the first row holds the prefix of data
        // type 2.
        data->item(0, 1)->setText("Len");
        dataPrefixWhileOpen = config->GetDataTypeNamePrefix(2);
        // The read-only flag stops the user but not setText, which still signals a changed item;
        // the editor must not take a change in the name column for a prefix.
        graphics->item(lineRow, 0)->setText("Renamed"); // by program: no prefix change
        // Closed by rejecting, yet "Seg" is expected to remain: cancelling does not undo a prefix.
        dialog->reject();
    }});
    EXPECT_EQ(QStringList({"NamePrefixModifyDialog"}), seen);
    EXPECT_EQ("Seg", storedWhileOpen);
    EXPECT_EQ("Len", dataPrefixWhileOpen);
    EXPECT_EQ("Seg", config->GetGraphicsNamePrefix(CanvasShapes::LINE));
    EXPECT_EQ(lineName, config->GetGraphicsTypeName(CanvasShapes::LINE));
}

} // namespace
