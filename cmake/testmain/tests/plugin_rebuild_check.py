#!/usr/bin/python3
"""Builds a small Qt plug-in through vistrand_plugin_moc() in a scratch
project, then edits its source and builds it again, twice: each build after
an edit must run moc and the compiler again and succeed (the dependency file
of the moc step must never name the step's own output, or ninja stops on a
dependency cycle), a build with nothing edited must do nothing and an
edited header the plug-in includes must run moc again.

    plugin_rebuild_check.py CMAKE_MODULE_DIR CXX_COMPILER"""
import os
import sys
import tempfile

import scratch_build
from scratch_build import later, ninja, write

PROJECT = """cmake_minimum_required(VERSION 3.21)
project(PluginRebuild CXX)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
include([==[{module_dir}/VistrandPluginMoc.cmake]==])
add_library(ProbePlugin MODULE ${{CMAKE_CURRENT_SOURCE_DIR}}/ProbePlugin.cpp)
target_include_directories(ProbePlugin PRIVATE ${{CMAKE_CURRENT_SOURCE_DIR}}/include)
vistrand_plugin_moc(ProbePlugin ${{CMAKE_CURRENT_SOURCE_DIR}}/ProbePlugin.cpp)
target_link_libraries(ProbePlugin PRIVATE Qt5::Core)
"""

INTERFACE = """#pragma once
#include <QtPlugin>
class ProbeInterface
{
public:
    virtual ~ProbeInterface() = default;
    virtual int Value() const = 0;
};
Q_DECLARE_INTERFACE(ProbeInterface, "org.vistrand.ProbeInterface/1.0")
"""

PLUGIN = """// edit {edit}
#include "ProbeInterface.h"

#include <QObject>

class ProbePlugin : public QObject, public ProbeInterface
{{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.vistrand.ProbeInterface/1.0")
    Q_INTERFACES(ProbeInterface)
public:
    int Value() const override {{ return {edit}; }}
}};

#include "ProbePlugin.moc"
"""


def main():
    module_dir, compiler = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="vistrand-plugin-rebuild-") as scratch:
        source = os.path.join(scratch, "source")
        build = os.path.join(scratch, "build")
        os.makedirs(os.path.join(source, "include"))
        write(os.path.join(source, "CMakeLists.txt"), PROJECT.format(module_dir=module_dir))
        write(os.path.join(source, "include", "ProbeInterface.h"), INTERFACE)
        plugin = os.path.join(source, "ProbePlugin.cpp")
        write(plugin, PLUGIN.format(edit=0))
        configure = scratch_build.configure(source, build, compiler)
        if configure.returncode != 0:
            print(configure.stdout)
            return 1
        wrong = 0
        for edit in range(3):
            if edit:
                write(plugin, PLUGIN.format(edit=edit))
                later(plugin, build)
            run = ninja(build)
            ran_moc = "moc ProbePlugin" in run.stdout
            if run.returncode != 0 or not ran_moc:
                wrong += 1
                print("FAIL build after edit %d: %s\n%s" % (edit, "exit status %d" % run.returncode
                                                          if run.returncode else "moc did not run", run.stdout))
            else:
                print("ok   build after edit %d" % edit)
        # Nothing edited: nothing to do.
        if not scratch_build.idle_build_is_empty(build):
            wrong += 1
        # A changed header the plug-in includes runs moc again.
        header_file = os.path.join(source, "include", "ProbeInterface.h")
        write(header_file, INTERFACE + "// edited\n")
        later(header_file, build)
        header = ninja(build)
        if header.returncode != 0 or "moc ProbePlugin" not in header.stdout:
            wrong += 1
            print("FAIL build after a header edit:\n" + header.stdout)
        else:
            print("ok   build after a header edit")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
