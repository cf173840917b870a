#pragma once
// Records of automatic counting: the features of one object and the look of
// the counted objects.
#include <QColor>
#include <QFont>

struct parResult
{
    double area = 0.0;      // absolute contour area
    double perimeter = 0.0; // closed contour length
    float diameter = 0.0f;  // mean of the fitted ellipse's axes
    float centerX = 0.0f;
    float centerY = 0.0f;
    float longAxis = 0.0f;
    float shortAxis = 0.0f;
    float direction = 0.0f; // angle of the minimum-area rectangle, degrees
    double roundness = 0.0; // 4 pi area / perimeter^2, at most 1
    int integral = 0;       // sum of the grey values, saturated to the int range
    double stdDev = 0.0;
    double meanGray = 0.0;
    int maxGray = 0;
    int minGray = 0;
};

struct TARGET_DRAW_PROPERTY
{
    QFont font;
    QColor fontColor;
    QColor targetColor;
    int contourWidth = 1;
    int precision = 3;
};
