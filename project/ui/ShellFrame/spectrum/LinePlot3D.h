#pragma once
// The 3D plot of the multi-track view: a QwtPlot3D surface plot that also
// draws a list of 3D polylines in plot coordinates. Stock QwtPlot3D has no
// such lines, so they are added here:
//   - Line3D, an enrichment holding one polyline (width, smoothing, colour,
//     vertices); the plot can hold one as a template, which draws nothing
//     at the data's vertices;
//   - LinePlot3D::UpdateLines, which replaces the plot's line list and
//     rebuilds the plot's drawing;
//   - plot style 7 ("lines only"): the plot draws its lines and not the
//     surface of its data, which then only sets the domain, the z range and
//     the axes.
// The lines are drawn with the plot's own GL state (its transformation,
// scale and zoom). GUI thread only; legacy (compatibility) OpenGL through
// QGLWidget.
#include "shellframe_export.h"

#include <qwtplot3d/qwt3d_enrichment.h>
#include <qwtplot3d/qwt3d_surfaceplot.h>

#include <vector>

class SHELLFRAME_EXPORT Line3D : public Qwt3D::VertexEnrichment
{
public:
    Line3D() = default;
    Line3D(double width, bool smooth) : lineWidth(width), smoothing(smooth) {}

    Qwt3D::Enrichment* clone() const override { return new Line3D(*this); }
    void configure(double width, bool smooth)
    {
        lineWidth = width;
        smoothing = smooth;
    }
    void setLineColor(Qwt3D::RGBA color) { rgba = color; }
    void add(const Qwt3D::Triple& vertex) { points.push_back(vertex); }
    void clear() { points.clear(); }

    double width() const { return lineWidth; }
    bool smooth() const { return smoothing; }
    Qwt3D::RGBA color() const { return rgba; }
    const std::vector<Qwt3D::Triple>& vertices() const { return points; }

    // Draws the polyline (inside the plot's data drawing).
    void drawBegin() override;
    // The line is not tied to the data's vertices.
    void draw(Qwt3D::Triple const&) override {}

private:
    double lineWidth = 1.0;
    bool smoothing = false;
    Qwt3D::RGBA rgba{0, 0, 0, 1};
    std::vector<Qwt3D::Triple> points;
};

class SHELLFRAME_EXPORT LinePlot3D : public Qwt3D::SurfacePlot
{
    Q_OBJECT
public:
    // Plot style: the line list only, no data surface.
    static constexpr int kLinesOnly = 7;

    explicit LinePlot3D(QWidget* parent = nullptr);
    ~LinePlot3D() override;

    void SetLinesOnly() { setPlotStyle(Qwt3D::PLOTSTYLE(kLinesOnly)); }
    bool IsLinesOnly() const { return int(plotStyle()) == kLinesOnly; }

    // The plot shows exactly `lines` from now on; rebuilds the drawing.
    void UpdateLines(std::vector<Line3D> lines);
    const std::vector<Line3D>& Lines() const { return lineList; }

protected:
    void createData() override;

private:
    std::vector<Line3D> lineList;
};
