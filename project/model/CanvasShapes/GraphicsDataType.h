#pragma once
// Measured quantities. A value is also the column of that quantity in a data
// row of GRAPHICS_DATA_COLUMNS columns (column 0 holds the graphics type).
enum GRAPHICS_DATA_TYPE : int {
    DATA_TYPE_NAME = 1,
    DATA_TYPE_LENGTH = 2,
    DATA_TYPE_WIDTH = 3,
    DATA_TYPE_HEIGHT = 4,
    DATA_TYPE_PERIMETER = 5,
    DATA_TYPE_AREA = 6,
    DATA_TYPE_RADIUS = 7,
    DATA_TYPE_DIAMETER = 8,
    DATA_TYPE_ANGLE = 9,
    DATA_TYPE_SLOPE = 10,
    DATA_TYPE_DISTANCE = 11,
    DATA_TYPE_LONG_AXIS = 12,
    DATA_TYPE_SHORT_AXIS = 13,
    DATA_TYPE_ECCENTRICITY = 14,
    DATA_TYPE_X_COORDINATE = 15,
    DATA_TYPE_Y_COORDINATE = 16,
    DATA_TYPE_ROUNDNESS = 17,
};

constexpr int GRAPHICS_DATA_COLUMNS = 18;
