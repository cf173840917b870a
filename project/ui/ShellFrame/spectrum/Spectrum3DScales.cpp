/*
 * Turns a major tick's position into its label text.
 */
#include "Spectrum3DScales.h"

QString CustomScale::ticLabel(unsigned int idx) const
{
    if (idx >= majors_p.size())
        return QString("");
    const double value = majors_p[idx];
    if (mode == 1)
        return QString::number(value / factor, 'g', 6);
    // With factor 50, a tick at 200 reads 1e+04.
    if (mode == 0)
        return QString::number(value * factor, 'e', 0);
    return QString::number(value, 'g', 6);
}
