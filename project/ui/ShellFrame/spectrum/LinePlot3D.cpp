// The polyline enrichment and the line list of the 3D plot.
#include "LinePlot3D.h"

#include <utility>

namespace {

void Strip(const std::vector<Qwt3D::Triple>& points)
{
    glBegin(GL_LINE_STRIP);
    for (const Qwt3D::Triple& p : points)
        glVertex3d(p.x, p.y, p.z);
    glEnd();
}

} // namespace

void Line3D::drawBegin()
{
    if (points.size() < 2)
        return;
    // Compiled into the plot's display list: the attributes come back
    // after the line.
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(GLfloat(lineWidth));
    glColor4d(rgba.r, rgba.g, rgba.b, rgba.a);
    glDisable(GL_LINE_SMOOTH);
    Strip(points);
    if (smoothing) {
        // A spectrum has more vertices than its line has pixels. Drawn
        // smooth alone, each of those short segments covers a pixel only in
        // part (Mesa's software line smoothing leaves such a line faint):
        // the solid pass above gives the core, this pass the soft edges
        // over it at the same depth.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_LINE_SMOOTH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        Strip(points);
    }
    glPopAttrib();
}

LinePlot3D::LinePlot3D(QWidget* parent) : Qwt3D::SurfacePlot(parent) {}

LinePlot3D::~LinePlot3D() = default;

void LinePlot3D::UpdateLines(std::vector<Line3D> lines)
{
    lineList = std::move(lines);
    for (Line3D& line : lineList)
        line.assign(*this);
    updateData();
    updateGL();
}

void LinePlot3D::createData()
{
    if (!IsLinesOnly()) {
        Qwt3D::SurfacePlot::createData();
        return;
    }
    for (Line3D& line : lineList)
        line.drawBegin();
}
