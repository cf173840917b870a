// Whether a drawn dialog can be read: the contrast (WCAG 2 relative
// luminance) of each shown text of a label or a button against the
// background around it, and of each push button's edge against the
// dialog's background, measured on the dialog's own pixels.
#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace readable {

// WCAG 2 relative luminance and contrast ratio.
inline double RelativeLuminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

inline double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` of `image` have.
inline QRgb Dominant(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The strongest contrast of any pixel of `area` against `background`: the
// ink of a text (anti-aliased edges are lighter), the line of a frame.
inline double StrongestContrast(const QImage& image, const QRect& area, QRgb background)
{
    double strongest = 1.0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixel(x, y), background));
    return strongest;
}

// What is hard to read in the drawn `box`: each shown text of a label or
// button against the background around it, and each button's edge against
// the box's background.
inline QStringList Unreadable(QWidget* box)
{
    QStringList faults;
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb boxBackground = Dominant(image, image.rect());
    int texts = 0;
    for (QWidget* widget : box->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        ++texts;
        const QRect area(widget->mapTo(box, QPoint(0, 0)), widget->size());
        const QRgb background = Dominant(image, area);
        const double text_contrast = StrongestContrast(image, area, background);
        if (text_contrast < 4.5)
            faults << QString("%1 '%2': text contrast %3 against rgb(%4, %5, %6)")
                          .arg(widget->objectName(), text)
                          .arg(text_contrast, 0, 'f', 2)
                          .arg(qRed(background))
                          .arg(qGreen(background))
                          .arg(qBlue(background));
        if (qobject_cast<QPushButton*>(widget)) {
            // The edge: the outermost two pixel rows and columns of the button.
            double edge = 1.0;
            for (const QRect& side : {QRect(area.left(), area.top(), area.width(), 2),
                                      QRect(area.left(), area.bottom() - 1, area.width(), 2),
                                      QRect(area.left(), area.top(), 2, area.height()),
                                      QRect(area.right() - 1, area.top(), 2, area.height())})
                edge = std::max(edge, StrongestContrast(image, side, boxBackground));
            if (edge < 1.3)
                faults << QString("%1 '%2': no edge against the box (contrast %3)")
                              .arg(widget->objectName(), text)
                              .arg(edge, 0, 'f', 2);
        }
    }
    if (texts < 2)
        faults << QString("only %1 text(s) found in %2").arg(texts).arg(box->metaObject()->className());
    return faults;
}

} // namespace readable
