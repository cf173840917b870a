# Finds QwtPlot3D for Qt 5 (Debian: libqwtplot3d-qt5-dev) and provides the
# imported target QwtPlot3D::QwtPlot3D. Its headers are included as
# <qwtplot3d/...>; it draws through QGLWidget with legacy OpenGL.
find_path(QwtPlot3D_INCLUDE_DIR qwtplot3d/qwt3d_plot.h)
find_library(QwtPlot3D_LIBRARY NAMES qwtplot3d-qt5 qwtplot3d)
find_package(OpenGL QUIET)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(QwtPlot3D REQUIRED_VARS QwtPlot3D_LIBRARY QwtPlot3D_INCLUDE_DIR OPENGL_FOUND)
if(QwtPlot3D_FOUND AND NOT TARGET QwtPlot3D::QwtPlot3D)
  add_library(QwtPlot3D::QwtPlot3D UNKNOWN IMPORTED)
  set_target_properties(QwtPlot3D::QwtPlot3D PROPERTIES
      IMPORTED_LOCATION ${QwtPlot3D_LIBRARY}
      INTERFACE_INCLUDE_DIRECTORIES ${QwtPlot3D_INCLUDE_DIR}
      INTERFACE_LINK_LIBRARIES "Qt5::OpenGL;OpenGL::GL")
endif()
mark_as_advanced(QwtPlot3D_INCLUDE_DIR QwtPlot3D_LIBRARY)
