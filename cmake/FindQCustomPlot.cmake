# Finds QCustomPlot for Qt 5 (Debian: libqcustomplot-dev) and provides the
# imported target QCustomPlot::QCustomPlot. The package's own configuration
# file is used when present; otherwise the header and library are searched.
find_package(QCustomPlot CONFIG QUIET)
if(TARGET QCustomPlot::QCustomPlot)
  include(FindPackageHandleStandardArgs)
  find_package_handle_standard_args(QCustomPlot CONFIG_MODE)
  return()
endif()

find_path(QCustomPlot_INCLUDE_DIR qcustomplot.h)
find_library(QCustomPlot_LIBRARY NAMES QCustomPlot qcustomplot qcustomplot-qt5)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(QCustomPlot REQUIRED_VARS QCustomPlot_LIBRARY QCustomPlot_INCLUDE_DIR)
if(QCustomPlot_FOUND AND NOT TARGET QCustomPlot::QCustomPlot)
  add_library(QCustomPlot::QCustomPlot UNKNOWN IMPORTED)
  set_target_properties(QCustomPlot::QCustomPlot PROPERTIES
      IMPORTED_LOCATION ${QCustomPlot_LIBRARY}
      INTERFACE_INCLUDE_DIRECTORIES ${QCustomPlot_INCLUDE_DIR}
      INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::PrintSupport")
endif()
mark_as_advanced(QCustomPlot_INCLUDE_DIR QCustomPlot_LIBRARY)
