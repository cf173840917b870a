"""Steps the build checks share: writing a scratch project's files, giving an
edited file a later time than the build before, configuring and building it
with ninja."""
import os
import subprocess


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def later(path, build):
    """Gives the edited file `path` a modification time after every file of
    the build before (a coarse file system clock could give it the same)."""
    newest = max(os.stat(os.path.join(folder, name)).st_mtime_ns
                 for folder, _, names in os.walk(build) for name in names)
    if os.stat(path).st_mtime_ns <= newest:
        os.utime(path, ns=(newest + 1000000, newest + 1000000))


def configure(source, build, compiler):
    return subprocess.run(["cmake", "-S", source, "-B", build, "-G", "Ninja",
                           "-DCMAKE_CXX_COMPILER=" + compiler, "-DCMAKE_BUILD_TYPE=Debug"],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def ninja(build):
    return subprocess.run(["ninja", "-C", build], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)


def idle_build_is_empty(build):
    """A build with nothing edited must do nothing: prints the verdict and
    returns whether it held."""
    idle = ninja(build)
    if idle.returncode != 0 or "no work to do" not in idle.stdout:
        print("FAIL build with nothing edited:\n" + idle.stdout)
        return False
    print("ok   build with nothing edited")
    return True
