#pragma once
// Plane geometry of the measuring tools, in scene units (y grows downward).
#include <QPointF>
#include <QVector>
#include <cmath>

namespace tool_geometry {

constexpr double kPi = 3.14159265358979323846;
// Slope of a vertical line: beyond the +-1e8 that the value texts show as infinity.
constexpr double kVerticalSlope = 1e12;

inline double Distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// Foot of the perpendicular from p onto the line through a and b (a when a == b).
inline QPointF Foot(const QPointF& a, const QPointF& b, const QPointF& p)
{
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    if (len2 < 1e-18)
        return a;
    const double t = ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / len2;
    return a + d * t;
}

// Direction of a -> b in degrees, counter-clockwise on the screen, in [0, 360).
inline double DirectionDegrees(const QPointF& a, const QPointF& b)
{
    double deg = std::atan2(a.y() - b.y(), b.x() - a.x()) * 180.0 / kPi;
    if (deg < 0)
        deg += 360.0;
    return deg >= 360.0 ? 0.0 : deg;
}

// Slope of a -> b with the screen's y axis pointing up; vertical lines give
// +-kVerticalSlope, a single point 0.
inline double Slope(const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x();
    const double dy = a.y() - b.y();
    if (std::abs(dx) < 1e-12)
        return dy > 0 ? kVerticalSlope : (dy < 0 ? -kVerticalSlope : 0.0);
    return dy / dx;
}

// Angle at vertex between the rays to a and b, in [0, 180] degrees.
inline double AngleAt(const QPointF& vertex, const QPointF& a, const QPointF& b)
{
    const QPointF u = a - vertex, v = b - vertex;
    const double nu = std::hypot(u.x(), u.y()), nv = std::hypot(v.x(), v.y());
    if (nu < 1e-12 || nv < 1e-12)
        return 0.0;
    double c = (u.x() * v.x() + u.y() * v.y()) / (nu * nv);
    c = std::max(-1.0, std::min(1.0, c));
    return std::acos(c) * 180.0 / kPi;
}

// Circle through three points; false (radius 0) when they are collinear.
inline bool Circumcircle(const QPointF& a, const QPointF& b, const QPointF& c, QPointF& centre,
                         double& radius)
{
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::abs(d) < 1e-9) {
        centre = a;
        radius = 0;
        return false;
    }
    const double a2 = a.x() * a.x() + a.y() * a.y();
    const double b2 = b.x() * b.x() + b.y() * b.y();
    const double c2 = c.x() * c.x() + c.y() * c.y();
    centre = QPointF((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                     (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    radius = Distance(centre, a);
    return true;
}

// Least-squares circle through points (algebraic fit); false when degenerate.
inline bool FitCircle(const QVector<QPointF>& pts, QPointF& centre, double& radius)
{
    const int n = pts.size();
    if (n < 3)
        return false;
    double mx = 0, my = 0;
    for (const QPointF& p : pts) {
        mx += p.x();
        my += p.y();
    }
    mx /= n;
    my /= n;
    double suu = 0, svv = 0, suv = 0, suuu = 0, svvv = 0, suvv = 0, svuu = 0;
    for (const QPointF& p : pts) {
        const double u = p.x() - mx, v = p.y() - my;
        suu += u * u;
        svv += v * v;
        suv += u * v;
        suuu += u * u * u;
        svvv += v * v * v;
        suvv += u * v * v;
        svuu += v * u * u;
    }
    const double det = suu * svv - suv * suv;
    if (std::abs(det) < 1e-12)
        return false;
    const double r1 = 0.5 * (suuu + suvv), r2 = 0.5 * (svvv + svuu);
    const double uc = (r1 * svv - r2 * suv) / det;
    const double vc = (r2 * suu - r1 * suv) / det;
    centre = QPointF(uc + mx, vc + my);
    radius = std::sqrt(uc * uc + vc * vc + (suu + svv) / n);
    return std::isfinite(radius);
}

inline double PathLength(const QVector<QPointF>& pts, bool closed)
{
    double sum = 0;
    for (int i = 1; i < pts.size(); ++i)
        sum += Distance(pts.at(i - 1), pts.at(i));
    if (closed && pts.size() > 2)
        sum += Distance(pts.last(), pts.first());
    return sum;
}

inline double PolygonArea(const QVector<QPointF>& pts)
{
    double twice = 0;
    for (int i = 0; i < pts.size(); ++i) {
        const QPointF& a = pts.at(i);
        const QPointF& b = pts.at((i + 1) % pts.size());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2.0;
}

// Ramanujan's approximation of an ellipse's perimeter from its semi-axes.
inline double EllipsePerimeter(double a, double b)
{
    const double h = (a + b) > 0 ? ((a - b) * (a - b)) / ((a + b) * (a + b)) : 0.0;
    return kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
}

} // namespace tool_geometry
