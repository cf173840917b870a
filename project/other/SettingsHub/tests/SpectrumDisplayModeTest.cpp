// Display mode, conversion formulas and converted areas of the spectrum views.
#include "TestEnv.h"

#include <DisplayModeUIManager.h>
#include <SettingsHub.h>
#include <UnitRules.h>

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {
QSettings SpectrumIni()
{
    // QSettings cannot be copied, so this return by value works because C++17 builds the object
    // straight in the caller.
    return QSettings(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
}
} // namespace

// The list in memory holds one entry more than the list in the file: the identity x sits at index
// 0 and is left out when saving. The stored index still counts it, so with 2*x selected the file
// holds one formula and index 1.
TEST(DisplayModeUIManager, FormulaListKeepsIdentityInFrontAndOutOfTheFile)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    EXPECT_EQ(m->getConversationList(), QStringList{"x"});
    m->AddConversation("2*x");
    EXPECT_EQ(m->getSelectedConversationIndex(), 1);
    EXPECT_EQ(UnitRules::getConversation(), QString("2*x"));
    QSettings s = SpectrumIni();
    EXPECT_EQ(s.value("DisplayModeUIManager/conversationList").toStringList(), QStringList{"2*x"});
    EXPECT_EQ(s.value("DisplayModeUIManager/selectedConversationIndex").toInt(), 1);

    m->LoadConfig();
    EXPECT_EQ(m->getConversationList(), (QStringList{"x", "2*x"}));

    m->DeleteConversation(0); // the identity stays
    EXPECT_EQ(m->getConversationList().size(), 2);
    EXPECT_EQ(m->getSelectedConversationIndex(), 1);
    m->DeleteConversation(2); // index == count: selects 0, removes nothing
    EXPECT_EQ(m->getConversationList().size(), 2);
    EXPECT_EQ(m->getSelectedConversationIndex(), 0);
    m->DeleteConversation(1);
    EXPECT_EQ(m->getConversationList(), QStringList{"x"});
}

// A false return has two meanings here. In pixel mode the output receives the plain pixel number,
// while a formula that does not compile leaves the output as it was, so a caller must set it
// beforehand.
TEST(DisplayModeUIManager, ConvertsOnePixelByModeAndFormula)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    SettingsHub::GetInstance()->SetCameraView();
    double v = -1.0;
    EXPECT_FALSE(m->Calculate(5, v)); // pixel mode
    EXPECT_DOUBLE_EQ(v, 5.0);

    m->SetXAxisMode(1);
    m->AddConversation("2*x");
    EXPECT_TRUE(m->Calculate(5, v));
    EXPECT_DOUBLE_EQ(v, 10.0);

    m->AddConversation("2*"); // does not compile: value untouched
    v = -7.0;
    EXPECT_FALSE(m->Calculate(5, v));
    EXPECT_DOUBLE_EQ(v, -7.0);

    // The still-image expansion formula wins in the image view, even in
    // pixel mode.
    m->SetXAxisMode(0);
    // The broken 2* is still the selected list formula, so 5 + 1000 = 1005 can come from the
    // expansion formula alone.
    m->SetImageExpansionArea("x+1000");
    m->SetImageExpansionAreaFlag(true);
    SettingsHub::GetInstance()->SetImageView();
    EXPECT_TRUE(m->Calculate(5, v));
    EXPECT_DOUBLE_EQ(v, 1005.0);
    SettingsHub::GetInstance()->SetCameraView();
    EXPECT_FALSE(m->Calculate(5, v));
    EXPECT_DOUBLE_EQ(v, 5.0);
}

TEST(DisplayModeUIManager, FormulaChecksAndConstantTermsNeverThrow)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"0.5*x+400", true}, {"3.2*x^2-0.5*x+400", true},
                          {"2*x^-1", true},    {"2*", false},
                          {"y+1", false},      {"x=3", false},
                          {"", false},         {"(x", false},
                          {"sin(x)+pi", true}, {"1,2", false}};
    for (const Case& c : cases) {
        QString t = c.text;
        EXPECT_EQ(m->IsValidConversation(&t), c.valid) << c.text;
    }
    // This one-shot form returns the number itself, so NaN is its sign of failure; the std::string
    // form of Calculate below reports failure by its return value.
    QString constant = "2^10";
    EXPECT_DOUBLE_EQ(m->CalculateConversation(&constant), 1024.0);
    QString bad = "x+1"; // no variables in the one-shot interpreter
    EXPECT_TRUE(std::isnan(m->CalculateConversation(&bad)));
    double v = 0.0;
    EXPECT_TRUE(m->Calculate(std::string("-0.5"), v));
    EXPECT_DOUBLE_EQ(v, -0.5);
    EXPECT_FALSE(m->Calculate(std::string("3*"), v));
    EXPECT_TRUE(m->Calculate(std::string("log(100)"), v));
    EXPECT_DOUBLE_EQ(v, 2.0); // the decimal logarithm, as before
}

TEST(DisplayModeUIManager, ConvertsThePreviewRangeWithOneCompiledFormula)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    // Bounds lose their fraction and the end is left out: 2.9 to 6.5 gives pixels 2, 3, 4 and 5,
    // hence 0.5*2+400 = 401 up to 402.5. Results are appended, so the -1 already in the vector
    // stays in front.
    m->SetNewArea(2.9, 6.5, 10, 12);
    m->AddConversation("0.5*x+400");
    QVector<double> values{-1.0};
    ASSERT_TRUE(m->Calculate(values));
    EXPECT_EQ(values, (QVector<double>{-1.0, 401.0, 401.5, 402.0, 402.5}));

    m->SetDirection(1);
    values.clear();
    ASSERT_TRUE(m->Calculate(values));
    EXPECT_EQ(values, (QVector<double>{405.0, 405.5}));

    m->AddConversation("x*");
    values.clear();
    EXPECT_FALSE(m->Calculate(values));
    EXPECT_TRUE(values.isEmpty());
}

TEST(DisplayModeUIManager, NewAreaEmitsConvertedRangesInOrder)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    // The lambdas below hold a reference to this list. It is declared before scope, so scope is
    // destroyed first and cuts the connections while the list still exists.
    QStringList order;
    QObject scope; // the connections end with the test: the manager outlives it
    QObject::connect(m, &DisplayModeUIManager::SignalChangeHShowValueRange, &scope,
                     [&](double a, double b) { order << QString("H %1 %2").arg(a).arg(b); });
    QObject::connect(m, &DisplayModeUIManager::SignalChangeVShowValueRange, &scope,
                     [&](double a, double b) { order << QString("V %1 %2").arg(a).arg(b); });
    QObject::connect(m, &DisplayModeUIManager::SignalChangeActualRange, &scope, [&](const QRectF& r, bool c) {
        order << QString("R %1 %2 %3 %4 %5").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).arg(c);
    });
    QObject::connect(m, &DisplayModeUIManager::SignalChangedActualSize, &scope,
                     [&](const QSize& s) { order << QString("S %1 %2").arg(s.width()).arg(s.height()); });
    m->SetNewArea(0, 100, 0, 50);
    EXPECT_EQ(order, (QStringList{"H 0 100", "V 0 50", "R 0 0 100 50 1", "S 100 50"}));

    // Cleared before the axis mode is set, so the two entries expected below also show that the
    // manager emits no range for the mode change by itself. The selection sends 2*0+1 = 1 and
    // 2*100+1 = 201, then 2*50+1 = 101, without repeating the raw rectangle and size.
    order.clear();
    m->SetXAxisMode(1);
    m->AddConversation("2*x+1"); // selection re-emits the converted ranges
    EXPECT_EQ(order, (QStringList{"H 1 201", "V 1 101"}));

    QSignalSpy h(m, &DisplayModeUIManager::SignalImageChangeHShowValueRange);
    m->CalculateImageArea(10, 20, 0, 0);
    ASSERT_EQ(h.count(), 1);
    EXPECT_DOUBLE_EQ(h[0][0].toDouble(), 21.0);
    EXPECT_DOUBLE_EQ(h[0][1].toDouble(), 41.0);
}

TEST(DisplayModeUIManager, TitleUnitsAndWhatPersists)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    EXPECT_EQ(m->GetTitleName(), QString("Pixel Number"));
    m->SetXAxisMode(1);
    EXPECT_EQ(m->GetTitleName(), QString("Wavelength(nm)"));
    m->SetUnit(1);
    EXPECT_EQ(m->GetTitleName(), QString("Wavelength(") + QChar(0xB5) + "m)");
    m->SetUnit(7);
    EXPECT_EQ(m->GetUnitString(), QString());

    m->SetDisplayMode3D();
    m->SetPeakNumber(4);
    m->SetDirection(1); // not saved by itself
    m->SaveConfig();
    QSettings s = SpectrumIni();
    EXPECT_EQ(s.value("DisplayModeUIManager/displayMode").toInt(), 4);
    // Both values are changed after the save, so LoadConfig has something to undo: the direction
    // returns to 1, the display mode stays general although 4 was written.
    m->SetDisplayModeGeneral();
    m->SetDirection(0);
    m->LoadConfig();
    EXPECT_TRUE(m->isDisplayModeGeneral()); // the mode is never read back
    EXPECT_EQ(m->GetPeakNumber(), 4);
    EXPECT_EQ(m->GetDirection(), 1);
}

TEST(DisplayModeUIManager, StoredIndexOutsideTheListMeansNoConversion)
{
    {
        // The file is filled before the manager is fetched, since the test makes no LoadConfig
        // call. Closing the block destroys s, which writes out its pending values.
        QSettings s = SpectrumIni();
        s.setValue("DisplayModeUIManager/conversationList", QStringList{"2*x"});
        s.setValue("DisplayModeUIManager/selectedConversationIndex", 9);
        s.setValue("DisplayModeUIManager/xAxisMode", 1);
    }
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    // With the identity in front the list has indices 0 and 1, so 9 falls back to 0. Axis mode 1
    // is then not enough for a conversion: Calculate returns false and hands 3 through.
    EXPECT_EQ(m->getSelectedConversationIndex(), 0);
    m->setSelectedConversationIndex(5);
    EXPECT_EQ(m->getSelectedConversationIndex(), 0);
    double v = 0.0;
    EXPECT_FALSE(m->Calculate(3, v));
    EXPECT_DOUBLE_EQ(v, 3.0);
}

// The acquisition thread and the GUI thread both set the anchor: it is kept
// as one atomic value, and both coordinates come back as set, signs included.
TEST(DisplayModeUIManager, TheAnchorPointComesBackWholeFromOneAtomicValue)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    // 70000 does not fit in 16 bits, and the negative values show that the sign of one coordinate
    // does not spill into the other when both share one value.
    for (const QPoint& p : {QPoint(0, 0), QPoint(2047, 511), QPoint(-1, -1), QPoint(-5, 70000), QPoint(123, -9)}) {
        m->SetAnchorPoint(p);
        EXPECT_EQ(p, m->GetAnchorPoint());
    }
}
