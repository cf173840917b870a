#pragma once
// The placeholder surface and the axis scale of the 3D multi-track view.
#include "shellframe_export.h"

#include <qwtplot3d/qwt3d_function.h>
#include <qwtplot3d/qwt3d_scale.h>

// The surface z = 2 x y: it only gives the plot its domain, its z range and
// its axes (the plot draws lines only).
class SHELLFRAME_EXPORT Rosenbrock : public Qwt3D::Function
{
public:
    explicit Rosenbrock(Qwt3D::SurfacePlot& plot) : Qwt3D::Function(plot) {}
    double operator()(double x, double y) override { return 2.0 * x * y; }
};

// A linear scale whose labels undo the plot's scaling of an axis:
//   mode 1: value / factor, 'g' with 6 digits (the track number of the
//           series axis, whose positions are track x spacing);
//   mode 0: value x factor, 'e' without decimals (the counts of the z axis,
//           whose positions are counts / divisor);
//   other modes: the value, 'g' with 6 digits.
// A tick index past the major ticks has no label.
class SHELLFRAME_EXPORT CustomScale : public Qwt3D::LinearScale
{
public:
    CustomScale(double factor, int mode) : factor(factor), mode(mode) {}

    QString ticLabel(unsigned int idx) const override;
    Qwt3D::Scale* clone() const override { return new CustomScale(*this); }

    double GetFactor() const { return factor; }
    int GetMode() const { return mode; }

    // Major ticks for an interval (the axis does this when it draws).
    using Qwt3D::LinearScale::calculate;
    using Qwt3D::LinearScale::setLimits;
    using Qwt3D::LinearScale::setMajorLimits;
    using Qwt3D::LinearScale::setMajors;
    using Qwt3D::LinearScale::setMinors;
    const std::vector<double>& MajorValues() const { return majors_p; }

private:
    double factor;
    int mode;
};
