// A graphic written into an annotation file and read back: the keys, their
// values as an independent INI reader sees them, and the round trip.
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "DataGraphics.h"

namespace {

// A graphic with a text, as the text tool has.
class TextShape : public CanvasShapes
{
public:
    TextShape() : CanvasShapes(CanvasShapes::TEXT) {}
    // Saving and loading reach the text only through this pair of overrides, because the base
    // class knows nothing of m_text. A tool with a text must override both, or its text is lost on
    // the round trip.
    QString GetText() override { return m_text; }
    void SetText(const QString& text) override { m_text = text; }
    QString m_text;
};

// The values differ from field to field, so a pen or colour stored under the wrong key shows up in
// the comparisons.
GRAPHICS_DRAW_PROPERTY LineLook()
{
    GRAPHICS_DRAW_PROPERTY look;
    look.graphicsPen = QPen(QColor(10, 200, 30), 6, Qt::DashLine);
    look.ctrlPointPen = QPen(QColor(1, 2, 3), 2);
    look.graphicsBrush = QBrush(QColor(4, 5, 6), Qt::Dense3Pattern);
    look.ctrlPointBrush = QBrush(QColor(7, 8, 9));
    look.linkLineColor = QColor(11, 12, 13);
    return look;
}

// The half transparent brush checks that alpha survives as well, and the bold font that more than
// family and size is kept.
GRAPHICS_DATA_DRAW_PROPERTY LabelLook()
{
    GRAPHICS_DATA_DRAW_PROPERTY look;
    look.pen = QPen(QColor(250, 0, 0), 2, Qt::DotLine);
    look.brush = QBrush(QColor(0, 0, 250, 128), Qt::SolidPattern);
    look.font = QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    look.noBackground = false;
    return look;
}

// Reads one INI file with Python's configparser and prints "section/key=value"
// lines for the given keys.
QString ReadIni(const QString& path, const QStringList& keys)
{
    // QSettings turns the first part of a key into the section and joins the rest with
    // backslashes, so "layer1/graphics0/type" is looked up as graphics0\type in [layer1]. The
    // optionxform setting keeps the case of keys, which configparser would otherwise lower, and a
    // raw parser leaves percent signs alone.
    const char* script = R"(
import configparser, sys
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(sys.argv[1], encoding='utf-8')
for key in sys.argv[2:]:
    section, option = key.split('/', 1)
    print(key + '=' + ini.get(section, option.replace('/', '\\'), fallback='<missing>'))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, path} + keys);
    // A start failure, a timeout after 60 seconds or a script error yields a text that cannot
    // equal the expected lines, so the test fails and shows Python's message.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

TEST(Persistence, ALineWritesItsKeysUnderItsLayerAndGraphicNumber)
{
    TestView view(400, 300);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.ini"));
    {
        CanvasShapes line(CanvasShapes::LINE);
        view.scene->addItem(&line);
        // The layer index becomes part of every key, so it has to be set before saving.
        line.SetLayerIndex(1);
        line.SetDrawProperty(LineLook(), LabelLook());
        // The number -1 means that the given name is used as it stands.
        line.SetGraphicsName(QStringLiteral("L1"), -1);
        line.AddAllCtrlPoint({QPointF(10, 20), QPointF(110, 20)});
        // The label's corner is stored with its look, and the half unit shows that it is not
        // rounded to whole numbers.
        line.GetDataGraphics()->Move(QPointF(30.5, 40));
        QSettings settings(path, QSettings::IniFormat);
        line.SaveGraphics(settings, 0);
        // Python reads the file from another process, so the values must be on disk and not just
        // in the settings object.
        settings.sync();
        // Type, name and point count make 3, the points 2, the line's colour, width and style 3,
        // and the label 8. A new key has to be added to this sum.
        EXPECT_EQ(settings.allKeys().size(), 3 + 2 + 3 + 8);
        EXPECT_EQ(settings.value("layer1/graphics0/controlPoint1").toPointF(), QPointF(110, 20));
        EXPECT_EQ(settings.value("layer1/graphicsDrawProperty0/color").value<QColor>(), QColor(10, 200, 30));
        EXPECT_EQ(settings.value("layer1/dataDrawProperty0/topLeft").toPointF(), QPointF(30.5, 40));
        EXPECT_EQ(settings.value("layer1/dataDrawProperty0/Font").value<QFont>(), LabelLook().font);
        EXPECT_FALSE(settings.contains("layer1/graphics0/text")); // a line has no text
        // A scene owns the items added to it, while this one lives on the stack, so it is taken
        // back before it goes out of scope.
        view.scene->removeItem(&line);
    }
    const QString read = ReadIni(path, {"layer1/graphics0/type", "layer1/graphics0/name",
                                        "layer1/graphics0/controlPointNumber", "layer1/graphicsDrawProperty0/width",
                                        "layer1/graphicsDrawProperty0/style", "layer1/dataDrawProperty0/PenWidth",
                                        "layer1/dataDrawProperty0/PenStyle", "layer1/dataDrawProperty0/BrushStyle",
                                        "layer1/dataDrawProperty0/NoBackground"});
    // Types and styles are stored as plain enum numbers: DashLine is 2, DotLine 3 and SolidPattern
    // 1. Renumbering the graphic types would therefore change the meaning of files already
    // written.
    EXPECT_EQ(read, QStringLiteral("layer1/graphics0/type=2\n"
                                   "layer1/graphics0/name=L1\n"
                                   "layer1/graphics0/controlPointNumber=2\n"
                                   "layer1/graphicsDrawProperty0/width=6\n"
                                   "layer1/graphicsDrawProperty0/style=2\n"
                                   "layer1/dataDrawProperty0/PenWidth=2\n"
                                   "layer1/dataDrawProperty0/PenStyle=3\n"
                                   "layer1/dataDrawProperty0/BrushStyle=1\n"
                                   "layer1/dataDrawProperty0/NoBackground=false\n"));
}

TEST(Persistence, SavingAndLoadingGivesTheSameGraphicPenTextAndLabel)
{
    TestView view(400, 300);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("round.ini")), QSettings::IniFormat);

    TextShape saved;
    view.scene->addItem(&saved);
    saved.SetLayerIndex(3);
    saved.SetDrawProperty(LineLook(), LabelLook());
    saved.SetGraphicsName(QStringLiteral("Note"), -1);
    saved.SetText(QStringLiteral("mitochondrion, 2nd"));
    saved.AddAllCtrlPoint({QPointF(50, 60)});
    saved.GetDataGraphics()->Move(QPointF(70, 80));
    // The second argument is the graphic's number within its layer, so these keys start with
    // layer3/graphics4. The values are read back below through the same settings object, which
    // needs no sync.
    saved.SaveGraphics(settings, 4);

    TextShape loaded;
    view.scene->addItem(&loaded);
    GRAPHICS_DRAW_PROPERTY before;
    // The control point pen and the link line colour are not in the file. Giving them unusual
    // values first shows that loading leaves them alone.
    before.ctrlPointPen = QPen(Qt::magenta, 3);
    before.linkLineColor = Qt::cyan;
    loaded.SetDrawProperty(before, GRAPHICS_DATA_DRAW_PROPERTY());
    // Loading builds its keys from the layer index, so without the same index as the saved graphic
    // it would find nothing and read defaults.
    loaded.SetLayerIndex(3);
    loaded.LoadGraphics(settings, 4);

    EXPECT_EQ(loaded.GetGraphicsType(), CanvasShapes::TEXT);
    EXPECT_EQ(loaded.GetGraphicsName(), QStringLiteral("Note"));
    EXPECT_EQ(loaded.GetText(), QStringLiteral("mitochondrion, 2nd"));
    EXPECT_EQ(loaded.GetControlPoints(), QVector<QPointF>{QPointF(50, 60)});
    // Loading restores the points only. The graphic is neither checked nor finished by it, so a
    // caller that needs either state must set it.
    EXPECT_FALSE(loaded.IsControlPointsChecked());
    EXPECT_FALSE(loaded.IsFinished());
    const GRAPHICS_DRAW_PROPERTY look = loaded.GetGraphicsDrawProperty();
    EXPECT_EQ(look.graphicsPen.width(), 6);
    EXPECT_EQ(look.graphicsPen.style(), Qt::DashLine);
    EXPECT_EQ(look.graphicsPen.color(), QColor(10, 200, 30));
    EXPECT_EQ(look.ctrlPointPen, before.ctrlPointPen); // not stored: what the caller set
    EXPECT_EQ(look.linkLineColor, before.linkLineColor);
    const GRAPHICS_DATA_DRAW_PROPERTY label = loaded.GetDataDrawProperty();
    EXPECT_EQ(label.pen, LabelLook().pen);
    EXPECT_EQ(label.brush, LabelLook().brush);
    EXPECT_EQ(label.font, LabelLook().font);
    EXPECT_FALSE(label.noBackground);
    EXPECT_EQ(loaded.GetDataGraphics()->GetDisplayRect().topLeft(), QPointF(70, 80));

    // Loading again without clearing appends the points a second time.
    loaded.LoadGraphics(settings, 4);
    // One point from each load makes two, so a caller that reloads a graphic has to clear its
    // points first.
    EXPECT_EQ(loaded.GetControlPoints().size(), 2);
    view.scene->removeItem(&saved);
    view.scene->removeItem(&loaded);
}

TEST(Persistence, MissingAndDamagedKeysReadAsDefaults)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("damaged.ini")), QSettings::IniFormat);
    // The type comes from the file, not from the constructor: 6 is read back as a rectangle.
    settings.setValue("layer2/graphics0/type", 6);
    settings.setValue("layer2/graphics0/controlPoint0", QPointF(1, 1)); // no count: not read
    // From here on each value is out of range or of the wrong kind, one for each way a stored
    // number can be damaged.
    settings.setValue("layer2/graphicsDrawProperty0/width", -4);
    settings.setValue("layer2/graphicsDrawProperty0/style", 99);
    settings.setValue("layer2/dataDrawProperty0/BrushStyle", 1000);
    // Text that is not a number converts to 0, which is the value of Qt::NoPen.
    settings.setValue("layer2/dataDrawProperty0/PenStyle", "dashed");

    CanvasShapes graphic;
    graphic.SetLayerIndex(2);
    graphic.LoadGraphics(settings, 0);
    EXPECT_EQ(graphic.GetGraphicsType(), CanvasShapes::RECTANGLE);
    EXPECT_TRUE(graphic.GetGraphicsName().isEmpty());
    EXPECT_TRUE(graphic.GetControlPoints().isEmpty());
    const GRAPHICS_DRAW_PROPERTY look = graphic.GetGraphicsDrawProperty();
    // A negative width becomes 0 and is not taken as its absolute value 4.
    EXPECT_EQ(look.graphicsPen.width(), 0);
    // The unknown style 99 ends as no line at all, not as a solid one.
    EXPECT_EQ(look.graphicsPen.style(), Qt::NoPen);
    // With no colour key the result is an invalid QColor, which is not the same as black.
    EXPECT_FALSE(look.graphicsPen.color().isValid());
    const GRAPHICS_DATA_DRAW_PROPERTY label = graphic.GetDataDrawProperty();
    EXPECT_EQ(label.brush.style(), Qt::NoBrush);
    EXPECT_EQ(label.pen.style(), Qt::NoPen);
    EXPECT_FALSE(label.noBackground);
    // Without a stored corner the label goes to the origin, even though this graphic is in no
    // scene.
    EXPECT_EQ(graphic.GetDataGraphics()->GetDisplayRect().topLeft(), QPointF(0, 0));
}
