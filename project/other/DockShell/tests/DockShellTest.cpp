// The pane base: title table, pane list, frame building, visibility slot,
// wheel filter and observer role.
#include "CommonKit.h"
#include "DockShell.h"
#include "SignalHub.h"
#include "TitleBar.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A pane as the control-pane library builds one: type first, then the frame.
class TestPane : public DockShell
{
public:
    // The base constructor has already listed the pane with type PANE_NONE. The type must be set
    // before SetFrameLayout, which looks up the title by it.
    explicit TestPane(int type, QWidget* parent = nullptr) : DockShell(parent) { paneType = type; }

    // Both overrides only record their arguments in call order, so a test can check how often and
    // with what the base called them.
    void DoSetVisible(bool visible) override { hookCalls.append(visible); }
    void UpdateObserver(int message, void*) override { messages.append(message); }

    QList<bool> hookCalls;
    QList<int> messages;
};

} // namespace

TEST(DockShellTitles, TableHasAllTypesWithTheSharedTitles)
{
    EXPECT_EQ(DockShell::GetTitle(0), QString());
    EXPECT_TRUE(DockShell::GetTitle(0).isEmpty());
    for (int type = 1; type < DockShell::PaneTypeCount; ++type)
        EXPECT_FALSE(DockShell::GetTitle(type).isEmpty()) << type;
    // Valid types end at 74, so 75 and -1 are the nearest values outside the table; the lookup
    // answers them with an empty string.
    EXPECT_TRUE(DockShell::GetTitle(DockShell::PaneTypeCount).isEmpty());
    EXPECT_TRUE(DockShell::GetTitle(-1).isEmpty());

    // Each pair holds the repeated type first and then the type whose title it shares.
    const std::pair<int, int> repeats[] = {{10, 1}, {32, 14}, {40, 15}, {66, 61}, {73, 25}};
    for (const auto& [type, original] : repeats)
        EXPECT_EQ(DockShell::GetTitle(type), DockShell::GetTitle(original)) << type;

    const std::pair<int, const char*> rows[] = {
        {1, "Measure Tool"},     {8, "Calibration Table"},   {14, "Basic"},
        {15, "Pseudo Color"},    {22, "Filter/Extract/Inverse Color"},
        {25, "Property"},        {31, "Camera Status"},      {43, "Histogram(Live)"},
        {49, "Dark Field/Fluorescence Imaging"},             {58, "Rollingshutter Control"},
        {61, "Display Mode"},    {67, "Full Vertical Binning"},
        {72, "Step and Glue"},   {74, "Subtract Background"},
    };
    for (const auto& [type, title] : rows)
        EXPECT_EQ(DockShell::GetTitle(type), QString::fromLatin1(title)) << type;

    // Only the five repeats share a title.
    QSet<QString> distinct;
    for (int type = 1; type < DockShell::PaneTypeCount; ++type)
        distinct.insert(DockShell::GetTitle(type));
    // 74 titled types less the 5 repeats leave 69 different titles.
    EXPECT_EQ(distinct.size(), DockShell::PaneTypeCount - 1 - 5);
}

namespace {

// One pane title in another language.
class TitleTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, so the other titles keep their
    // source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Measure Tool") == 0 ? QStringLiteral("Messwerkzeug")
                                                                                          : QString();
    }
    // Qt sends no language change event for an empty translator, and one without a loaded file
    // counts as empty. Without this override the title table would never be marked stale.
    bool isEmpty() const override { return false; }
};

} // namespace

// Titles follow the installed translation: a main window built after another
// language was installed shows that language, not the one of the first start.
TEST(DockShellTitles, TitlesFollowTheInstalledTranslation)
{
    // This lookup makes sure the table is built and the application is being watched before the
    // language changes.
    EXPECT_EQ(DockShell::GetTitle(1), QStringLiteral("Measure Tool"));
    TitleTranslator translator;
    // The language change event is delivered within this call. The watch only marks the table
    // stale; the next GetTitle builds it anew.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(DockShell::GetTitle(1), QStringLiteral("Messwerkzeug"));
    EXPECT_EQ(DockShell::GetTitle(10), QStringLiteral("Messwerkzeug")) << "the repeat of type 1";
    // Removal sends the same event, so the table returns to the source texts and later tests are
    // not affected.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(DockShell::GetTitle(1), QStringLiteral("Measure Tool"));
}

// IsPaneVisible walks the pane list in order of construction and returns the flag of the first
// pane with the type. It reads the stored flag and not the state of the widget, so no pane has to
// be shown here.
TEST(DockShellPaneList, FirstPaneOfATypeAnswersAndFramedPanesAreNotListed)
{
    EXPECT_FALSE(DockShell::IsPaneVisible(31));

    auto first = std::make_unique<TestPane>(DockShell::PANE_MEASURE_DATA);
    auto second = std::make_unique<TestPane>(DockShell::PANE_MEASURE_DATA);
    // The second pane still has its default flag of true, so the false answer can only come from
    // the first.
    first->SetVisible(false);
    EXPECT_FALSE(DockShell::IsPaneVisible(6));
    first->SetVisible(true);
    second->SetVisible(false);
    EXPECT_TRUE(DockShell::IsPaneVisible(6));

    // Once the first is gone the second answers.
    first.reset();
    EXPECT_FALSE(DockShell::IsPaneVisible(6));
    EXPECT_EQ(DockShell::PaneList().count(second.get()), 1);
    second.reset();
    EXPECT_FALSE(DockShell::IsPaneVisible(6));

    // The pane becomes the owner of this frame and deletes it in its destructor, so the test does
    // not.
    auto* content = new QFrame;
    DockShell framed(content, DockShell::PANE_CALIBRATION_TABLE, nullptr);
    EXPECT_EQ(framed.GetFrame(), content);
    EXPECT_EQ(framed.GetPanelDeckTitle(), QStringLiteral("Calibration Table"));
    // The flag of the framed pane is true by default; the answer is false because this constructor
    // does not enter the pane in the list.
    EXPECT_FALSE(DockShell::IsPaneVisible(8));
    EXPECT_FALSE(DockShell::PaneList().contains(&framed));
    EXPECT_EQ(framed.findChildren<TitleBar*>().size(), 1);
}

TEST(DockShellFrame, MarginsAndTitleStripFollowTheTitleChoice)
{
    struct Row { bool withTitle; int top; int titleBars; };
    // Without a strip the content keeps a scaled top margin of 30; below a strip 2 unscaled pixels
    // are enough.
    const Row rows[] = {{false, CommonKit::GetActualSize(30), 0}, {true, 2, 1}};
    for (const Row& row : rows) {
        TestPane pane(DockShell::PANE_SCALE);
        EXPECT_TRUE(pane.IsFrameVisible()); // no frame yet
        EXPECT_EQ(pane.GetFrame(), nullptr);
        // Created without a parent; SetFrameLayout installs it on the content frame, which owns it
        // from then on.
        auto* layout = new QVBoxLayout;
        layout->addWidget(new QLabel(QStringLiteral("content")));
        pane.SetFrameLayout(layout, row.withTitle);

        ASSERT_NE(pane.GetFrame(), nullptr);
        EXPECT_EQ(pane.GetFrame()->layout(), layout);
        const QMargins margins = layout->contentsMargins();
        const int side = CommonKit::GetActualSize(15);
        EXPECT_EQ(margins, QMargins(side, row.top, side, 2)) << row.withTitle;
        EXPECT_EQ(layout->spacing(), CommonKit::GetActualSize(4));
        EXPECT_EQ(pane.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        // The outer layout starts with spacing 0, but SetFrameLayout ends by applying the scaled
        // spacing to the whole pane, so that value is what remains.
        EXPECT_EQ(pane.layout()->spacing(), CommonKit::GetActualSize(4));

        const auto bars = pane.findChildren<TitleBar*>();
        ASSERT_EQ(bars.size(), row.titleBars);
        if (row.withTitle) {
            EXPECT_EQ(bars[0]->Title(), QStringLiteral("Scale"));
            EXPECT_EQ(bars[0]->minimumHeight(), CommonKit::GetActualSize(60));
            EXPECT_EQ(bars[0]->maximumHeight(), CommonKit::GetActualSize(60));
            // The strip comes before the content frame.
            EXPECT_EQ(pane.layout()->indexOf(bars[0]), 0);
            EXPECT_EQ(pane.layout()->indexOf(pane.GetFrame()), 1);
        }
    }
}

TEST(DockShellFrame, FormLayoutInstalledOnThePaneMovesIntoTheFrame)
{
    TestPane pane(DockShell::PANE_RULER);
    // A widget holds one layout at a time. SetFrameLayout therefore has to move this one to the
    // content frame before it can install its own outer layout on the pane.
    auto* form = new QVBoxLayout(&pane); // as a form set up on the pane does
    auto* label = new QLabel(QStringLiteral("content"));
    form->addWidget(label);
    ASSERT_EQ(pane.layout(), form);
    pane.SetFrameLayout(form, true);
    ASSERT_NE(pane.GetFrame(), nullptr);
    EXPECT_EQ(pane.GetFrame()->layout(), form);
    // Moving a layout to another widget also reparents the widgets it manages; otherwise the label
    // would remain a direct child of the pane.
    EXPECT_EQ(label->parentWidget(), pane.GetFrame());
    ASSERT_NE(pane.layout(), nullptr);
    EXPECT_NE(pane.layout(), form);
    EXPECT_EQ(pane.layout()->indexOf(pane.GetFrame()), 1);
    EXPECT_EQ(form->contentsMargins().top(), 2);
}

TEST(DockShellFrame, VisibleSignalTogglesTheFrameAndCallsTheHook)
{
    TestPane pane(DockShell::PANE_GRID);
    auto* layout = new QVBoxLayout;
    pane.SetFrameLayout(layout, true);
    // A child counts as visible only while its window is shown, so without this call
    // IsFrameVisible would be false from the start.
    pane.show();
    EXPECT_TRUE(pane.IsFrameVisible());

    // SetFrameLayout made the connection. Sender and receiver are the same object in one thread,
    // so the slot has run by the time emit returns: it switches the frame first and then calls
    // DoSetVisible.
    emit pane.sglSetVisible(false);
    EXPECT_FALSE(pane.IsFrameVisible());
    emit pane.sglSetVisible(true);
    EXPECT_TRUE(pane.IsFrameVisible());
    EXPECT_EQ(pane.hookCalls, (QList<bool>{false, true}));
    // The flag the pane list reads is independent of the widgets.
    EXPECT_TRUE(pane.IsVisible());
}

TEST(DockShellWheel, FilteredControlIgnoresTheWheel)
{
    TestPane pane(DockShell::PANE_EXPOSURE);
    auto* layout = new QVBoxLayout;
    auto* filtered = new QSpinBox;
    auto* plain = new QSpinBox;
    // The start value lies in the middle of the range, so a step in either direction would show.
    for (QSpinBox* box : {filtered, plain}) {
        box->setRange(0, 100);
        box->setValue(50);
        layout->addWidget(box);
    }
    // The pane does not filter its controls by itself; a control is covered once the pane is
    // installed as its event filter.
    filtered->installEventFilter(&pane);
    pane.SetFrameLayout(layout, false);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));

    auto roll = [](QSpinBox* box) {
        const QPoint centre = box->rect().center();
        // The angle of 120 is one notch of a common wheel, turned away from the user.
        QWheelEvent event(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &event);
    };
    roll(filtered);
    roll(plain);
    EXPECT_EQ(filtered->value(), 50);
    EXPECT_NE(plain->value(), 50); // the same event does move an unfiltered box
}

TEST(DockShellObserver, PaneReceivesHubNotificationsWhileAlive)
{
    // Kept outside the block, because the pane and its message list are gone when the count is
    // checked.
    int received = 0;
    {
        TestPane pane(DockShell::PANE_CURSOR);
        GlobalNotifyObserver(NotifyId::RepaintMeasureViews, nullptr);
        // Counting this one id keeps the check independent of other messages the pane may have
        // recorded.
        received = pane.messages.count(NotifyId::RepaintMeasureViews);
    }
    EXPECT_EQ(received, 1);
    // A destroyed pane has detached itself: this must not reach freed memory.
    GlobalNotifyObserver(NotifyId::RepaintMeasureViews, nullptr);
}
