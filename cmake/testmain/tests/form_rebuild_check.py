#!/usr/bin/python3
"""Builds a small Qt library through vistrand_library() in a scratch project,
its form (.ui) in a subfolder as the panes keep theirs, then edits the form's
label and builds once, twice over: each single build after an edit must
compile the new text into the library (not leave the object that includes the
form's header for a second build), and a build with nothing edited must do
nothing. The build folder starts with a stale header of the form where
AUTOUIC wrote it (as a tree built before keeps it), which must not be used.

    form_rebuild_check.py CMAKE_MODULE_DIR CXX_COMPILER"""
import os
import sys
import tempfile

import scratch_build
from scratch_build import later, ninja, write

PROJECT = """cmake_minimum_required(VERSION 3.21)
project(FormRebuild CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets)
set(VISTRAND_BUILD_TESTS OFF)
set(VISTRAND_BUILD_BENCH OFF)
set(VISTRAND_UNITY_BUILD ON)
set(VISTRAND_UNITY_BATCH_SIZE 8)
include([==[{module_dir}/VistrandLibrary.cmake]==])
vistrand_library(FormProbe QT UNITY DEPS Qt5::Widgets)
"""

PANE_HEADER = """#pragma once
#include "formprobe_export.h"

#include <QWidget>

namespace Ui {
class ProbePane;
}

class FORMPROBE_EXPORT ProbePane : public QWidget
{
    Q_OBJECT
public:
    explicit ProbePane(QWidget* parent = nullptr);
    ~ProbePane() override;

private:
    Ui::ProbePane* ui;
};
"""

PANE_SOURCE = """#include "ProbePane.h"

#include "ui_ProbePane.h"

ProbePane::ProbePane(QWidget* parent) : QWidget(parent), ui(new Ui::ProbePane)
{
    ui->setupUi(this);
}

ProbePane::~ProbePane()
{
    delete ui;
}
"""

FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>ProbePane</class>
 <widget class="QWidget" name="ProbePane">
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="QLabel" name="label">
     <property name="text">
      <string>{text}</string>
     </property>
    </widget>
   </item>
  </layout>
 </widget>
 <resources/>
 <connections/>
</ui>
"""

STALE_HEADER = """#pragma once
#include <QLabel>
#include <QWidget>

namespace Ui {
class ProbePane
{
public:
    void setupUi(QWidget* pane) { new QLabel("Stale label", pane); }
};
}
"""


def library_holds(build, text):
    for folder, _, names in os.walk(build):
        for name in names:
            if name.startswith("libFormProbe.so"):
                with open(os.path.join(folder, name), "rb") as f:
                    return text.encode() in f.read()
    return False


def main():
    module_dir, compiler = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="vistrand-form-rebuild-") as scratch:
        source = os.path.join(scratch, "source")
        build = os.path.join(scratch, "build")
        panes = os.path.join(source, "panes")
        os.makedirs(panes)
        write(os.path.join(source, "CMakeLists.txt"), PROJECT.format(module_dir=module_dir))
        write(os.path.join(panes, "ProbePane.h"), PANE_HEADER)
        write(os.path.join(panes, "ProbePane.cpp"), PANE_SOURCE)
        form = os.path.join(panes, "ProbePane.ui")
        write(form, FORM.format(text="Probe label 0"))
        configure = scratch_build.configure(source, build, compiler)
        if configure.returncode != 0:
            print(configure.stdout)
            return 1
        stale = os.path.join(build, "FormProbe_autogen", "include")
        os.makedirs(stale, exist_ok=True)
        write(os.path.join(stale, "ui_ProbePane.h"), STALE_HEADER)
        wrong = 0
        for edit in range(3):
            text = "Probe label %d" % edit
            if edit:
                write(form, FORM.format(text=text))
                later(form, build)
            run = ninja(build)
            if run.returncode != 0 or not library_holds(build, text):
                wrong += 1
                print("FAIL one build after edit %d: %s\n%s" % (
                    edit, "exit status %d" % run.returncode if run.returncode
                    else "the library lacks the form's new text \"%s\"" % text, run.stdout))
            else:
                print("ok   one build after edit %d" % edit)
        if not scratch_build.idle_build_is_empty(build):
            wrong += 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
