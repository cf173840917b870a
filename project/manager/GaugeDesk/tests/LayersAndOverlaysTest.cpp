// Layers, the manager registry, cursors, overlays and the tool plug-ins.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include "DeskTestSupport.h"
#include "GridGraphics.h"
#include "RulerGraphics.h"
#include "ScaleGraphics.h"

namespace {

// Checks how desks keep their layers, cursors and overlays, and how they share tools. The tool
// modes, the current plug-in and the list of desks are static in GaugeDesk, so a change made
// through one desk reaches the others. That is why the plug-ins are set up once for the suite and
// the tool mode is switched off after each test. Dot draws through a real press, and the tests
// then look at layer numbers, counts and value rows.
struct Layers : ::testing::Test
{
    static void SetUpTestSuite() { GaugeDesk::Init(); }
    void TearDown() override { GaugeDesk::SetGraphicsToolState(false); }
    // Draws one dot in the current layer (after the first press made layer 1).
    static CanvasShapes* Dot(DeskView& v, QPointF p)
    {
        // The tool mode is on only for the press, so callers can go on to hide, delete or select
        // without a drawing tool active. The dot remains the current graphic after the mode is
        // off.
        GaugeDesk::SetGraphicsToolState(true);
        GaugeDesk::SetGraphicsPlugin(CanvasShapes::DOT);
        v.Press(p);
        GaugeDesk::SetGraphicsToolState(false);
        return v.desk->GetCurrentGraphics();
    }
};

} // namespace

TEST_F(Layers, BackgroundAndCurrentLayerCannotBeHiddenOrDeleted)
{
    DeskView v;
    int changed = 0;
    // The view is the context object, so the connection ends with it. The sender is a singleton
    // that outlives the test, and the lambda refers to a local counter.
    QObject::connect(MeasureConfigManager::GetInstance(), &MeasureConfigManager::signalMeasureGraphicsListChanged,
                     v.view.get(), [&] { ++changed; });
    v.desk->SetLayerVisible(0, false);
    EXPECT_TRUE(v.desk->GetLayerProperty(0).visible);
    // The signal is sent even though the request was refused.
    EXPECT_EQ(changed, 1);
    v.desk->CreateLayer(QStringLiteral("A"));
    EXPECT_EQ(changed, 1); // creating a layer emits nothing
    v.desk->SetLayerVisible(1, false);
    EXPECT_TRUE(v.desk->GetLayerProperty(1).visible);
    v.desk->DeleteLayer(1);
    v.desk->DeleteLayer(0);
    EXPECT_EQ(v.desk->GetLayerCount(), 2);
    // One signal came from hiding layer 0, then one each from hiding layer 1 and the two refused
    // deletions: 1 + 3 = 4.
    EXPECT_EQ(changed, 4);
    EXPECT_TRUE(v.desk->SetLayerName(1, QStringLiteral("Renamed")));
    EXPECT_EQ(v.desk->GetLayerName(1), QStringLiteral("Renamed"));
}

TEST_F(Layers, DeletingALayerRenumbersTheLaterLayersAndTheirGraphics)
{
    DeskView v;
    Dot(v, {1, 1}); // layer 1
    v.desk->CreateLayer(QStringLiteral("Two"));
    Dot(v, {2, 2});
    v.desk->CreateLayer(QStringLiteral("Three"));
    CanvasShapes* third = Dot(v, {3, 3});
    // The current layer cannot be deleted, so the test moves off the later layers first.
    v.desk->SetCurrentLayer(1);
    ASSERT_EQ(v.desk->GetLayerCount(), 4);
    v.desk->DeleteLayer(2);
    ASSERT_EQ(v.desk->GetLayerCount(), 3);
    // Of layers 0 to 3, number 2 goes and "Three" moves from 3 to 2. The list position, the stored
    // index and the index in each graphic must change together, or the graphic would point past
    // the end of the list.
    EXPECT_EQ(v.desk->GetLayerName(2), QStringLiteral("Three"));
    EXPECT_EQ(v.desk->GetLayerProperty(2).index, 2);
    EXPECT_EQ(third->GetLayerIndex(), 2);
    // The dot of the deleted layer went with it; those of layers 1 and 3 remain.
    EXPECT_EQ(v.desk->GetGraphicsCount(), 2);
    QList<LAYER_PROPERTY> all;
    v.desk->GetAllLayerProperty(all);
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(all[1].current);
}

TEST_F(Layers, HiddenLayersAndUnfinishedGraphicsStayOutOfTheValueRows)
{
    DeskView v;
    Dot(v, {1, 1});
    v.desk->CreateLayer(QStringLiteral("Two"));
    Dot(v, {2, 2});
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::POLYGON);
    v.Press({10, 10}); // unfinished polygon in layer 2
    GaugeDesk::SetGraphicsToolState(false);
    // Layer 1 can only be hidden while another layer is current.
    v.desk->SetCurrentLayer(2);
    v.desk->SetLayerVisible(1, false);
    QList<QStringList> rows;
    v.desk->GetAllGraphicsDataInfo(rows);
    // The dot at (2, 2) is the only graphic that is both finished and in a shown layer. The count
    // and the flow data below still include all three.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][DATA_TYPE_X_COORDINATE], QStringLiteral("2.000"));
    EXPECT_EQ(v.desk->GetGraphicsCount(), 3);
    EXPECT_TRUE(v.desk->IsMeasureShowing());
    QList<METRICS_FLOW_DATA*> flows;
    v.desk->GetAllMetricsFlowData(flows);
    EXPECT_EQ(flows.size(), 3);
    v.desk->SetGraphicsTolerance(0, 0.25);
    // The list holds pointers to the desk's own data, so the new tolerance shows up without
    // fetching the list again.
    EXPECT_DOUBLE_EQ(flows[0]->tolerance, 0.25);
}

TEST_F(Layers, DeleteAllLayersKeepsGraphicsThatLandedInTheBackground)
{
    DeskView v;
    CanvasShapes* dot = Dot(v, {1, 1});
    v.desk->DeleteCurrentGraphics();
    v.desk->SetCurrentLayer(0);
    // The deleted dot was kept and comes back as the same object, but in the layer that is current
    // now, not in layer 1 where it was drawn.
    v.desk->UnDeleteGraphics(); // restores into the background layer
    EXPECT_EQ(dot->GetLayerIndex(), 0);
    v.desk->CreateLayer(QStringLiteral("More"));
    Dot(v, {5, 5});
    EXPECT_TRUE(v.desk->DeleteAllLayers());
    EXPECT_EQ(v.desk->GetLayerCount(), 1);
    // The dot at (5, 5) goes with its layer. The one in layer 0 stays, because the background is
    // not removed.
    EXPECT_EQ(v.desk->GetGraphicsCount(), 1);
    EXPECT_TRUE(v.desk->GetLayerProperty(0).current);
    EXPECT_FALSE(v.desk->IsGraphicsDrawChange());
}

TEST_F(Layers, DestroyedManagersLeaveTheRegistryAndTheCurrentSlot)
{
    // The size is compared with this starting value, since desks from elsewhere may already be
    // registered.
    const int before = GaugeDesk::GetGaugeDeskList().size();
    {
        DeskView v;
        Dot(v, {1, 1});
        GaugeDesk::SetCurrentGaugeDesk(v.desk.get());
        EXPECT_EQ(GaugeDesk::GetGaugeDeskList().size(), before + 1);
    }
    EXPECT_EQ(GaugeDesk::GetGaugeDeskList().size(), before);
    // The slot has to be cleared by the destructor, or it would keep pointing to a desk that no
    // longer exists.
    EXPECT_EQ(GaugeDesk::GetCurrentGaugeDesk(), nullptr);
}

TEST_F(Layers, ToolModesSetTheCursorOfEveryViewAndItem)
{
    DeskView a;
    DeskView b;
    CanvasShapes* dot = Dot(b, {4, 4});
    // Set once for the class, the mode must reach both views and also the existing dot, which has
    // a cursor of its own.
    GaugeDesk::SetGraphicsDeleteState(true);
    EXPECT_TRUE(GaugeDesk::IsMeasuring());
    EXPECT_EQ(a.view->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(b.view->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(dot->cursor().shape(), Qt::ForbiddenCursor);
    GaugeDesk::SetGraphicsDeleteState(false);
    EXPECT_FALSE(GaugeDesk::IsMeasuring());
    EXPECT_EQ(a.view->viewport()->cursor().shape(), Qt::ArrowCursor);
    GaugeDesk::SetGraphicsSelectState(true);
    // Created while the select mode is on, so it has to start with the open hand and not wait for
    // the next mode change.
    DeskView c; // a new view takes the cursor of the first manager's view
    EXPECT_EQ(c.desk->GetCursor().shape(), Qt::OpenHandCursor);
    GaugeDesk::SetGraphicsSelectState(false);
}

TEST_F(Layers, OverlaysJoinTheSceneAndFollowTheVisibilityFlags)
{
    DeskView v;
    v.desk->AddMeasureToolItem();
    EXPECT_EQ(v.desk->GetScaleGraphics()->scene(), v.scene);
    EXPECT_EQ(v.desk->GetRulerGraphics()->scene(), v.scene);
    EXPECT_EQ(v.desk->GetGridGraphics()->scene(), v.scene);
    GaugeDesk::ShowMeasureGrid(true);
    GaugeDesk::ShowMeasureScale(true);
    GaugeDesk::ShowMeasureRuler(false);
    EXPECT_TRUE(v.desk->GetGridGraphics()->isVisible());
    EXPECT_TRUE(v.desk->GetScaleGraphics()->isVisible());
    EXPECT_FALSE(v.desk->GetRulerGraphics()->isVisible());
    // No graphic has been drawn, so the visible overlays alone are enough for this to be true.
    EXPECT_TRUE(v.desk->IsMeasureShowing());
    v.desk->AddMeasureToolItem(); // again: still one of each in the scene
    int overlays = 0;
    for (QGraphicsItem* item : v.scene->items())
        overlays += dynamic_cast<ScaleGraphics*>(item) || dynamic_cast<GridGraphics*>(item)
                    || dynamic_cast<RulerGraphics*>(item);
    EXPECT_EQ(overlays, 3);
    // The ruler is already off. With these two off as well, nothing is left to show.
    GaugeDesk::ShowMeasureGrid(false);
    GaugeDesk::ShowMeasureScale(false);
    EXPECT_FALSE(v.desk->IsMeasureShowing());
    EXPECT_DOUBLE_EQ(v.desk->GetAutoScaleLength(), 50.0); // a twentieth of 800 px is 40: next step 50
}

TEST_F(Layers, PluginsAreLoadedOncePerToolAndChosenByType)
{
    QList<GraphicsPluginBase*>* plugins = GaugeDesk::GetGraphicsPluginsList();
    ASSERT_EQ(plugins->size(), CanvasShapes::GRAPHICS_TYPE_COUNT);
    GaugeDesk::Init();
    EXPECT_EQ(plugins->size(), CanvasShapes::GRAPHICS_TYPE_COUNT);
    QSet<int> types;
    for (GraphicsPluginBase* p : *plugins)
        types.insert(p->GetToolInfo().type);
    // The list length alone would not reveal a tool loaded twice in place of another; as many
    // distinct types as entries does.
    EXPECT_EQ(types.size(), CanvasShapes::GRAPHICS_TYPE_COUNT);

    DeskView v;
    v.desk->SetGraphicsPlugin(CanvasShapes::ELLIPSE);
    EXPECT_EQ(GaugeDesk::GetCurrentGraphicsPlugin()->GetToolInfo().type, int(CanvasShapes::ELLIPSE));
    v.desk->SetGraphicsPlugin(CanvasShapes::GRAPHICS_TYPE(99));
    // An unknown type leaves the previous tool selected instead of clearing it.
    EXPECT_EQ(GaugeDesk::GetCurrentGraphicsPlugin()->GetToolInfo().type, int(CanvasShapes::ELLIPSE));
    v.desk->SetCurrentGraphicsPlugin(-1);
    EXPECT_EQ(GaugeDesk::GetCurrentGraphicsPlugin(), nullptr);
    // This call takes a position in the plug-in list, whereas SetGraphicsPlugin takes a type. A
    // position of -1 means no tool.
    v.desk->SetCurrentGraphicsPlugin(0);
    EXPECT_EQ(GaugeDesk::GetCurrentGraphicsPlugin(), plugins->first());

    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    const QStringList names = v.desk->GetDataTypeNameList(config->GetGraphicsTypeName(CanvasShapes::RECTANGLE));
    EXPECT_EQ(names, (QStringList{config->GetDataTypeName(3), config->GetDataTypeName(4),
                                  config->GetDataTypeName(5), config->GetDataTypeName(6)}));
    EXPECT_TRUE(v.desk->GetDataTypeNameList(QStringLiteral("no such tool")).isEmpty());
}

TEST_F(Layers, SettingsFileSwitchesDataTypesOfAPluginOff)
{
    GraphicsPluginBase* rectangle = GaugeDesk::FindGraphicsPlugin(CanvasShapes::RECTANGLE);
    ASSERT_TRUE(rectangle);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    {
        // QSettings writes its changes at the latest when it is destroyed, so the inner scope
        // makes sure the file is complete before Init reads it.
        QSettings settings(dir + QStringLiteral("//GraphicsPluginBase.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("GraphicsPluginBase%1/DataType5").arg(rectangle->pluginNumber), false);
    }
    GaugeDesk::Init();
    // The number in the key is the data type: DataType5 switches off the perimeter and leaves the
    // area on.
    EXPECT_FALSE(rectangle->GetDataTypeMap()->value(DATA_TYPE_PERIMETER));
    EXPECT_TRUE(rectangle->GetDataTypeMap()->value(DATA_TYPE_AREA));
    // The plug-in is shared by the whole process, so both the file and the changed entry have to
    // be undone, or later tests would find rectangles without a perimeter.
    QFile::remove(dir + QStringLiteral("//GraphicsPluginBase.ini"));
    (*rectangle->GetDataTypeMap())[DATA_TYPE_PERIMETER] = true;
    GaugeDesk::Init();
    EXPECT_TRUE(rectangle->GetDataTypeMap()->value(DATA_TYPE_PERIMETER));
}

namespace {
// Answers two texts of the measurement manager, only in its own context.
class GaugeDeskGerman : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", and Qt goes on to the next translator or the
        // source text. A manager text looked up in another context would therefore stay English
        // and fail the test.
        if (qstrcmp(context, "GaugeDesk") != 0)
            return QString();
        if (qstrcmp(source, "Background") == 0)
            return QStringLiteral("Hintergrund");
        if (qstrcmp(source, "Layer") == 0)
            return QStringLiteral("Ebene");
        return QString();
    }
    // A QTranslator without a loaded file counts as empty; this one answers from code, so it has
    // to say otherwise.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST_F(Layers, LayerNamesAreTranslatedInTheManagersOwnContext)
{
    GaugeDeskGerman german;
    // Installed before the desk is made, because the desk names its background layer when it is
    // created.
    QCoreApplication::installTranslator(&german);
    {
        DeskView v;
        EXPECT_EQ(v.desk->GetLayerName(0), QStringLiteral("Hintergrund"));
        Dot(v, {1, 1}); // the first press makes layer 1
        // The two-digit number is added after the translated word, so the translator only has to
        // know "Layer".
        EXPECT_EQ(v.desk->GetLayerName(1), QStringLiteral("Ebene01"));
    }
    QCoreApplication::removeTranslator(&german);
}

namespace {
// A Qt message handler is a plain function and cannot capture a local list, so the lines are kept
// in this static one.
QStringList& LoggedLines()
{
    static QStringList lines;
    return lines;
}
void KeepLine(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    LoggedLines() << QString::fromLatin1(context.category) + " " + message;
}
} // namespace

TEST_F(Layers, DebugLinesGoToTheManagersCategoryAndFollowItsRule)
{
    LoggedLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepLine);
    { DeskView v; }
    // The first desk was made with the category on, this second one with its debug output off.
    // Exactly one matching line in total shows that the rule was obeyed.
    QLoggingCategory::setFilterRules(QStringLiteral("vistrand.gaugedesk.debug=false"));
    { DeskView v; }
    QLoggingCategory::setFilterRules(QString());
    // The rule and the handler are put back before the assertions, since a failing ASSERT leaves
    // the function at once.
    qInstallMessageHandler(previous);
    const QStringList mine = LoggedLines().filter(QStringLiteral("~GaugeDesk"));
    ASSERT_EQ(mine.size(), 1) << LoggedLines().join('\n').toStdString();
    EXPECT_TRUE(mine[0].startsWith(QStringLiteral("vistrand.gaugedesk [GaugeDesk.cpp:"))) << mine[0].toStdString();
}

// A desk may outlive its scene (the views and their scenes go with the main
// window, the coordinator's desks with the process): it then has no view, and
// the desks made after it, which take the first desk's cursor, do not touch
// the scene that is gone.
TEST(DeskLifetime, ADeskWhoseSceneIsGoneHasNoViewAndLaterDesksStillStart)
{
    auto first = std::make_unique<DeskView>(200, 150);
    // Moving the desk out leaves its place in the DeskView empty, so the reset below destroys the
    // view and scene but not the desk.
    std::unique_ptr<GaugeDesk> outliving = std::move(first->desk);
    ASSERT_TRUE(outliving->GetView());
    first.reset(); // the view and its scene are gone, the desk is not
    EXPECT_EQ(outliving->GetView(), nullptr);
    EXPECT_EQ(outliving->GetScene(), nullptr);
    // The older desk is still registered at this point, so the new one meets a desk without a view
    // when it looks for a cursor to take over.
    DeskView second(200, 150);
    EXPECT_EQ(second.desk->GetView(), second.view.get());
}
