#!/usr/bin/env python3
"""Keeps the translation catalogues Vistrand_<suffix>.ts of this folder.

The translations are written in one table per catalogue, tables/<name>.tsv,
three tab-separated columns: context, source text, translation. An empty
context gives the translation of the source text in every context; a row with
a context name gives that context its own translation. Line breaks, tabs and
backslashes inside a text are written \\n, \\t and \\\\.

  catalogue.py texts                  distinct source texts, with their contexts
  catalogue.py missing NAME...        source texts a table has no translation for
  catalogue.py apply [NAME...]        writes the tables into the catalogues
  catalogue.py check [--lupdate EXE --sources LIST] [FILE.ts...]
                                      checks catalogues (all of this folder when
                                      none is named); with --lupdate the
                                      catalogues are first brought up to date
                                      with the sources in a scratch folder, so
                                      a text added to the program and not yet
                                      translated is reported

NAME is the part after "Vistrand_" (Germany, zh_CN, ...).
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "tables")

# The languages of the catalogues, as lupdate writes them into the file.
LANGUAGES = {
    "France": "fr_FR", "Germany": "de_DE", "Italy": "it_IT", "Japan": "ja_JP",
    "Korea": "ko_KR", "Poland": "pl_PL", "Portugal": "pt_PT", "Russia": "ru_RU",
    "Spain": "es_ES", "zh_CN": "zh_CN", "zh_TW": "zh_TW",
}


def catalogue_path(name):
    return os.path.join(HERE, "Vistrand_%s.ts" % name)


def table_path(name):
    return os.path.join(TABLES, "Vistrand_%s.tsv" % name)


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(n, "\\" + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def read_table(name):
    """{(context, source): translation}; context "" for every context."""
    table = {}
    with open(table_path(name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                raise SystemExit("%s:%d: expected three tab-separated fields" % (table_path(name), number))
            key = (fields[0], unescape(fields[1]))
            if key in table:
                raise SystemExit("%s:%d: %r given twice" % (table_path(name), number, key))
            table[key] = unescape(fields[2])
    return table


def write_table(name, table):
    os.makedirs(TABLES, exist_ok=True)
    with open(table_path(name), "w", encoding="utf-8") as f:
        f.write("# context\tsource\ttranslation (an empty context: every context)\n")
        for (context, source), translation in sorted(table.items(), key=lambda kv: (kv[0][1].lower(), kv[0][1], kv[0][0])):
            f.write("%s\t%s\t%s\n" % (context, escape(source), escape(translation)))


def messages(root):
    """(context name, message element) of a parsed catalogue."""
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def source_texts(path=None):
    """Ordered {source: [contexts]} of a catalogue."""
    root = ET.parse(path or catalogue_path("Germany")).getroot()
    texts = collections.OrderedDict()
    for context, message in messages(root):
        texts.setdefault(message.findtext("source") or "", []).append(context)
    return texts


def lookup(table, context, source):
    if (context, source) in table:
        return table[(context, source)]
    return table.get(("", source))


def apply(name):
    table = read_table(name)
    path = catalogue_path(name)
    tree = ET.parse(path)
    missing = 0
    for context, message in messages(tree.getroot()):
        source = message.findtext("source") or ""
        translation = lookup(table, context, source)
        element = message.find("translation")
        if translation is None:
            missing += 1
            continue
        if message.get("numerus") == "yes":
            # One text per plural form of the language; the table gives them
            # separated by "|".
            for form in list(element):
                element.remove(form)
            element.text = None
            for text in translation.split("|"):
                ET.SubElement(element, "numerusform").text = text
        else:
            element.text = translation
        element.attrib.pop("type", None)
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    return missing


# ---- checks ----------------------------------------------------------------

PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)\b[^<>]*>")


def accelerators(text):
    """The accelerator characters of a text ("&&" is a literal ampersand)."""
    keys, i = [], 0
    while i < len(text):
        if text[i] == "&" and i + 1 < len(text):
            if text[i + 1] == "&":
                i += 2
                continue
            if not text[i + 1].isspace():
                keys.append(text[i + 1].lower())
            i += 2
            continue
        i += 1
    return keys


def looks_like_html(text):
    return bool(re.search(r"<(html|p|b|i|br|span|font|a|qt|div|table|tr|td|u|sub|sup)\b", text, re.I))


FULL_WIDTH_END = "\uff1a\uff0c\u3002\uff09\u3001"


def edges_differ(source, text):
    """Whether a translation lacks the leading or trailing white space of its
    source (pieces joined to others in the code need it), or adds some. A
    translation ending in full-width punctuation needs no space after it."""
    def lead(t):
        return t[:len(t) - len(t.lstrip())]

    def trail(t):
        return t[len(t.rstrip()):]
    if lead(source) != lead(text):
        return True
    if trail(source) == trail(text):
        return False
    return not (trail(source) == " " and trail(text) == "" and text[-1:] in FULL_WIDTH_END)


def check_message(context, source, texts, numerus):
    """Problems of one message; texts holds its translation(s)."""
    problems = []
    where = "%s: %r" % (context, source)
    if numerus != ("%n" in source):
        problems.append("%s: %s" % (where, "a plural text (%n) needs numerus forms" if "%n" in source
                                    else "numerus forms without %n"))
    for text in texts:
        if not text:
            problems.append("%s: empty translation" % where)
            continue
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        found = sorted(set(PLACEHOLDER.findall(text)))
        if wanted != found:
            problems.append("%s: placeholders %s in the translation %r, %s in the source" % (where, found, text, wanted))
        if edges_differ(source, text):
            problems.append("%s: the translation %r does not begin and end with the white space of the source"
                            % (where, text))
        if len(accelerators(source)) != len(accelerators(text)):
            problems.append("%s: the translation %r has %d accelerator(s), the source %d"
                            % (where, text, len(accelerators(text)), len(accelerators(source))))
        if looks_like_html(source) and sorted(TAG.findall(source)) != sorted(TAG.findall(text)):
            problems.append("%s: the translation %r does not keep the tags of the source" % (where, text))
    return problems


def check_file(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return ["%s: not a valid catalogue: %s" % (path, error)]
    name = os.path.basename(path)[len("Vistrand_"):-len(".ts")]
    if LANGUAGES.get(name) and root.get("language") != LANGUAGES[name]:
        problems.append("%s: language %r, expected %r" % (path, root.get("language"), LANGUAGES[name]))
    keys = collections.defaultdict(list)
    for context, message in messages(root):
        source = message.findtext("source") or ""
        element = message.find("translation")
        kind = element.get("type") if element is not None else "missing"
        if kind in ("vanished", "obsolete"):
            continue
        if kind == "unfinished" or kind == "missing":
            problems.append("%s: %r is not translated" % (context, source))
            continue
        numerus = message.get("numerus") == "yes"
        texts = [form.text or "" for form in element.iter("numerusform")] if numerus else [element.text or ""]
        problems += check_message(context, source, texts, numerus)
        for text in texts:
            for key in accelerators(text):
                keys[context].append((key, source, text))
    # Within one context (a dialog or pane) an accelerator key opens one
    # control only.
    for context, entries in keys.items():
        seen = {}
        for key, source, text in entries:
            if key in seen and seen[key][0] != source:
                problems.append("%s: the accelerator %r of %r is also the one of %r" % (context, key, text, seen[key][1]))
            seen.setdefault(key, (source, text))
    return ["%s: %s" % (os.path.basename(path), p) for p in problems]


def refreshed_copies(files, lupdate, sources, folder):
    copies = []
    for path in files:
        copy = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, copy)
        copies.append(copy)
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "@" + sources, "-ts"] + copies,
                   check=True, stderr=subprocess.DEVNULL, cwd=os.path.dirname(sources))
    return copies


def check(args):
    lupdate = sources = None
    files = []
    i = 0
    while i < len(args):
        if args[i] == "--lupdate":
            lupdate = args[i + 1]
            i += 2
        elif args[i] == "--sources":
            sources = os.path.abspath(args[i + 1])
            i += 2
        else:
            files.append(args[i])
            i += 1
    files = files or [catalogue_path(name) for name in sorted(LANGUAGES)]
    with tempfile.TemporaryDirectory() as folder:
        if lupdate:
            files = refreshed_copies(files, lupdate, sources, folder)
        problems = []
        sets = {}
        for path in files:
            problems += check_file(path)
            try:
                root = ET.parse(path).getroot()
                sets[path] = {(c, m.findtext("source")) for c, m in messages(root)}
            except ET.ParseError:
                pass
        # Every catalogue holds the same texts.
        if sets:
            union = set().union(*sets.values())
            for path, keys in sets.items():
                for context, source in sorted(union - keys):
                    problems.append("%s: %s: %r is missing" % (os.path.basename(path), context, source))
    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s). New texts: run the target vistrand_lupdate, translate them in "
              "app/translation/tables/ and run app/translation/catalogue.py apply." % len(problems))
        return 1
    print("%d catalogue(s) complete" % len(files))
    return 0


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    command, args = argv[0], argv[1:]
    if command == "texts":
        for source, contexts in source_texts().items():
            print("%s\t%s" % (escape(source), ",".join(sorted(set(contexts)))))
        return 0
    if command == "missing":
        texts = source_texts()
        for name in args:
            table = read_table(name)
            for source, contexts in texts.items():
                if any(lookup(table, c, source) is None for c in contexts):
                    print("%s\t%s\t%s" % (name, escape(source), ",".join(sorted(set(contexts)))))
        return 0
    if command == "apply":
        for name in args or sorted(LANGUAGES):
            missing = apply(name)
            print("%s: %d message(s) without translation" % (name, missing))
        return 0
    if command == "check":
        return check(args)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
