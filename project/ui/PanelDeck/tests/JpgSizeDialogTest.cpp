// The "Jpg Config" dialog typed into like a user: the sizes stored for typed
// texts in pixel and percentage mode, the other field following with the
// aspect ratio kept, the validators of each basis, and no frame at all.
#include "camera/JpgImageSizeConfigureUI.h"

#include "JpegImageSizeManager.h"
#include "LiveView.h"
#include "PaneFixture.h"
#include "ShotStore.h"
#include "USBDeviceCore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

class JpgSizeDialogTest : public PaneFixture<Probe<USBDeviceCore>>
{
protected:
    JpgSizeDialogTest() : PaneFixture("orvek880:256x192") {}

    void SetUp() override
    {
        PaneFixture::SetUp();
        // The live record registered with the frame store: 256 x 192 once
        // the preview has run.
        ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
        ASSERT_EQ(QSize(256, 192), ShotStore::GetInstance()->CurrentFrameSize());
        Jpeg()->SetDefault();
    }

    static JpegImageSizeManager* Jpeg() { return JpegImageSizeManager::GetInstance(); }
    QLineEdit* Horizontal() { return Child<QLineEdit>(&dialog, "lineEditHorizontal"); }
    QLineEdit* Vertical() { return Child<QLineEdit>(&dialog, "lineEditVertical"); }
    void Click(const char* name) { Child<QAbstractButton>(&dialog, name)->click(); }
    // Replaces the field's text by typing `text` key by key.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    JpgImageSizeConfigureUI dialog;
};

TEST_F(JpgSizeDialogTest, TypedSizesAreStoredAsTheManagerKeepsThem)
{
    Click("radioButtonResize");
    struct Case {
        bool percentage;
        bool keepAspect;
        const char* field; // "H" or "V": the one typed into
        QString typed;
        QString horizontalShown;
        QString verticalShown;
        int storedWidth; // pixels or percent, as GetWidth answers
        int storedHeight;
    } cases[] = {
        // pixels: clamped to 8..10000 on a multiple of 4; the typed field keeps its text
        {false, false, "H", "1", "1", "192", 8, 192},
        {false, false, "H", "1001", "1001", "192", 1000, 192},
        {false, false, "V", "50", "1000", "50", 1000, 52},
        // kept ratio: the other field follows (256 x 192 frame)
        {false, true, "H", "400", "400", "300", 400, 300},
        {false, true, "V", "96", "128", "96", 128, 96},
        {false, true, "H", "1", "1", "8", 8, 8},
        // percentages: 1..200, both equal with the ratio kept
        {true, false, "H", "50", "50", "100", 50, 100},
        {true, true, "V", "50", "50", "50", 50, 50},
        {true, true, "H", "0", "0", "1", 1, 1},
    };
    for (const Case& c : cases) {
        Click(c.percentage ? "radioButtonPercentage" : "radioButtonPixel");
        auto* aspect = Child<QCheckBox>(&dialog, "checkBoxAspect");
        if (aspect->isChecked() != c.keepAspect)
            aspect->click();
        Type(QString(c.field) == "H" ? Horizontal() : Vertical(), c.typed);
        const QString where = c.typed + " in " + c.field + (c.percentage ? " %" : " px");
        EXPECT_EQ(c.horizontalShown, Horizontal()->text()) << where.toStdString();
        EXPECT_EQ(c.verticalShown, Vertical()->text()) << where.toStdString();
        EXPECT_EQ(c.storedWidth, Jpeg()->GetWidth(256)) << where.toStdString();
        EXPECT_EQ(c.storedHeight, Jpeg()->GetHeight(192)) << where.toStdString();
    }
}

TEST_F(JpgSizeDialogTest, EachBasisHasItsOwnValidatorAndDefaultLocksTheSizes)
{
    Click("radioButtonResize");
    Click("radioButtonPixel");
    Type(Horizontal(), "10001");
    EXPECT_EQ("1000", Horizontal()->text()) << "10001 pixels cannot be typed";
    Type(Horizontal(), "300");
    EXPECT_EQ("300", Horizontal()->text());
    Click("radioButtonPercentage");
    Type(Horizontal(), "300");
    EXPECT_EQ("30", Horizontal()->text()) << "300 % cannot be typed";
    EXPECT_EQ(30, Jpeg()->GetWidthPercentage());

    Click("radioButtonDefault");
    EXPECT_FALSE(Jpeg()->IsResize());
    for (const char* name : {"labelBasis", "radioButtonPercentage", "radioButtonPixel", "lineEditHorizontal",
                             "lineEditVertical", "checkBoxAspect", "labelHorizontal", "labelVertical"})
        EXPECT_FALSE(Child<QWidget>(&dialog, name)->isEnabled()) << name;
    Click("radioButtonResize");
    EXPECT_TRUE(Horizontal()->isEnabled());
}

TEST_F(JpgSizeDialogTest, KeepingTheRatioCopiesTheWidthToTheHeight)
{
    // A stored width of 800 pixels: ticking the box shows 800 in both
    // fields until the width is typed again.
    Jpeg()->SetResizeChecked(true);
    Jpeg()->SetPercentageResize(false);
    Jpeg()->SetWidthPixels(800);
    Jpeg()->SetHeightPixels(600);
    JpgImageSizeConfigureUI fresh;
    Child<QCheckBox>(&fresh, "checkBoxAspect")->click();
    EXPECT_EQ("800", Child<QLineEdit>(&fresh, "lineEditHorizontal")->text());
    EXPECT_EQ("800", Child<QLineEdit>(&fresh, "lineEditVertical")->text());
    Type(Child<QLineEdit>(&fresh, "lineEditHorizontal"), "800");
    EXPECT_EQ("600", Child<QLineEdit>(&fresh, "lineEditVertical")->text());
}

// The manager's size setters do not save; closing the dialog does, so a
// typed size is still there after a restart.
TEST_F(JpgSizeDialogTest, TypedSizesOutliveTheDialog)
{
    QTemporaryDir config;
    const QString path = config.filePath("camera.ini");
    Jpeg()->SetConfigPath(path);
    {
        JpgImageSizeConfigureUI typed;
        Child<QAbstractButton>(&typed, "radioButtonResize")->click();
        Child<QAbstractButton>(&typed, "radioButtonPixel")->click();
        Type(Child<QLineEdit>(&typed, "lineEditHorizontal"), "640");
        EXPECT_NE(640, QSettings(path, QSettings::IniFormat).value("JpegImageSizeManager/widthPixels").toInt());
    }
    EXPECT_EQ(640, QSettings(path, QSettings::IniFormat).value("JpegImageSizeManager/widthPixels").toInt());
    Jpeg()->SetConfigPath(QString());
}

// Before any frame the store's record is 0 x 0: the ratio cannot be kept,
// and nothing divides by zero.
TEST(JpgSizeDialogNoFrame, KeptRatioWithoutAFrameChangesOnlyTheTypedEdge)
{
    LiveView::GetInstance(); // registers its record, empty until a preview runs
    ASSERT_EQ(QSize(0, 0), ShotStore::GetInstance()->CurrentFrameSize());
    JpegImageSizeManager* jpeg = JpegImageSizeManager::GetInstance();
    jpeg->SetResizeChecked(true);
    jpeg->SetPercentageResize(false);
    jpeg->SetKeepAspectRatio(true);
    JpgImageSizeConfigureUI dialog;
    auto* horizontal = Child<QLineEdit>(&dialog, "lineEditHorizontal");
    auto* vertical = Child<QLineEdit>(&dialog, "lineEditVertical");
    EXPECT_EQ("0", horizontal->text()) << "the frame's own size, which is none";
    horizontal->selectAll();
    QTest::keyClicks(horizontal, "400");
    EXPECT_EQ(400, jpeg->GetWidthPixels(0));
    EXPECT_EQ("0", vertical->text());
    vertical->selectAll();
    QTest::keyClicks(vertical, "300");
    EXPECT_EQ(300, jpeg->GetHeightPixels(0));
    EXPECT_EQ("400", horizontal->text());
}

} // namespace
