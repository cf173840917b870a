// Axis steps and the axes of the 3D multi-track view.
#include "Spectrum3DDrawViewBase.h"

#include "LinePlot3D.h"
#include "Spectrum3DScales.h"

#include <algorithm>
#include <cmath>

// Sets up the axes of the 3D view around a coarse function surface that supplies the domain and z
// range. ComputeAxisSteps picks a y spacing between tracks and a divisor that scales counts down,
// and BuildAxes lays out the domain, labels and scales in these units. Anything else drawn in the
// plot has to use the same two steps to line up with the axes.
Spectrum3DDrawViewBase::AxisSteps Spectrum3DDrawViewBase::ComputeAxisSteps(int firstTrackWidth, int minimum,
                                                                           int maximum)
{
    AxisSteps steps;
    // A twentieth of the track, at least 20, rounded down to its leading
    // digit (102 gives 100).
    const int c = std::max(firstTrackWidth / 20, 20);
    int unit = 1;
    while (unit * 10 <= c)
        unit *= 10;
    steps.spacing = c - c % unit;
    // Widened before subtracting, because the difference of two int values can exceed the int
    // range.
    const long long spread = (long long)maximum - (long long)minimum;
    // A spread of 5,000,000 gives a divisor of 1000; anything up to 2,500,000 gives the minimum of
    // 500, so the divisor is never 0.
    steps.divisor = int(std::max<long long>(spread / 5000, 500));
    return steps;
}

void Spectrum3DDrawViewBase::BuildAxes(const QRectF& firstTrack, int trackCount, int minimum, int maximum)
{
    const int width = int(std::lround(firstTrack.width()));
    const AxisSteps steps = ComputeAxisSteps(width, minimum, maximum);
    // Fewer than 5 tracks still get room for 5: 3 tracks at a spacing of 100 make a y extent of
    // 500.
    const int n = std::clamp(trackCount, 5, kMaxTracks);
    const double yExtent = double(n) * steps.spacing;
    // The division is done in whole numbers, so z counts complete divisor steps: 1234 with a
    // divisor of 500 gives 2.
    const double zMin = double(minimum / steps.divisor);
    // A flat spectrum still gets a z range.
    const double zMax = std::max(double(maximum / steps.divisor) * 1.1, zMin + 1.0);

    ForgetAxes();
    function = new Rosenbrock(*plot);
    function->setMesh(5, 5);
    function->setDomain(0, width, 0, yExtent);
    function->setMinZ(zMin);
    function->setMaxZ(zMax);
    // Mesh, domain and z limits have to be set before this call, which samples the function with
    // them and loads the result into the plot.
    function->create();

    Qwt3D::CoordinateSystem* axes = plot->coordinates();
    axes->setGridLines(false, false, Qwt3D::LEFT);
    for (Qwt3D::Axis& axis : axes->axes)
        axis.setMajors(5);

    Qwt3D::Axis& x = axes->axes[Qwt3D::X1];
    Qwt3D::Axis& y = axes->axes[Qwt3D::Y1];
    Qwt3D::Axis& z = axes->axes[Qwt3D::Z1];
    x.setLabelString(tr("Pixel Number"));
    y.setLabelString(tr("Series Position"));
    z.setLabelString(tr("Counts"));
    for (Qwt3D::Axis* axis : {&x, &y, &z})
        axis->setLabelFont(QStringLiteral("Segoe UI"), 12);
    x.setMajors(5);
    y.setMajors(5);

    x.setLabelPosition(Qwt3D::Triple(width, -200, 0), Qwt3D::BottomLeft);
    y.setLabelPosition(Qwt3D::Triple(-1000, yExtent / 2, 0), Qwt3D::CenterRight);
    z.setLabelPosition(Qwt3D::Triple(0, yExtent, double((maximum - minimum) / steps.divisor) / 2),
                       Qwt3D::CenterRight);

    // The series axes label track numbers, the z axes counts.
    for (int a : {Qwt3D::Y1, Qwt3D::Y2, Qwt3D::Y3, Qwt3D::Y4})
        axes->axes[size_t(a)].setScale(new CustomScale(steps.spacing, 1));
    for (int a : {Qwt3D::Z1, Qwt3D::Z2, Qwt3D::Z3, Qwt3D::Z4})
        axes->axes[size_t(a)].setScale(new CustomScale(steps.divisor, 0));

    for (Qwt3D::Axis* axis : {&x, &y, &z})
        axis->setNumberFont(QStringLiteral("Segoe UI"), 12);

    plot->setCoordinateStyle(Qwt3D::BOX);
    // The view returns to this fixed angle, zoom and scale whenever the axes are built, replacing
    // an earlier rotation.
    plot->setRotation(20, 0, 32);
    plot->setZoom(0.9);
    plot->setScale(1, 1, 1);
}
