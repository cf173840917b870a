#pragma once
// The display of the GL drawing benchmarks: without one the program runs
// itself again under xvfb-run (Mesa's llvmpipe), and Qt is set to the xcb
// platform with a GL 2.1 compatibility context.
#include <QByteArray>
#include <QSurfaceFormat>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

// Returns when a display is there; otherwise replaces this process by
// `xvfb-run -a <program> <args>` and exits with 2 when that cannot start.
inline void EnsureBenchDisplay(int argc, char** argv)
{
    if (std::getenv("DISPLAY") || std::getenv("VISTRAND_GL_UNDER_XVFB"))
        return;
    setenv("VISTRAND_GL_UNDER_XVFB", "1", 1);
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                            const_cast<char*>("-screen 0 1280x1100x24")};
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    std::fprintf(stderr, "xvfb-run is missing and there is no display\n");
    std::exit(2);
}

// Before the QApplication exists.
inline void UseBenchGL()
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
}
