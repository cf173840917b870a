// Fuzzing harness: an annotation file a user loads onto an image view: the
// layers and graphics it describes are checked, built with the measuring
// tools' plug-ins and put into a scene of their own, which is then painted
// once and thrown away with the manager.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <memory>

#include "FuzzSupport.h"
#include "GaugeDesk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::EnsureApplication();
    static const bool plugins = (GaugeDesk::Init(), true);
    (void)plugins;
    const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.ini"));
    QGraphicsScene scene(0, 0, 320, 240);
    {
        GaugeDesk desk(&scene);
        QStringList messages;
        if (desk.LoadAllGraphics(path, &messages)) {
            QImage picture(320, 240, QImage::Format_ARGB32);
            QPainter painter(&picture);
            scene.render(&painter);
        }
        desk.DeleteAllLayers();
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray("[layer]\ncount=1\n")});
    return 0;
}
