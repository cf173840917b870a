#!/usr/bin/env python3
"""The catalogue check finds the faults of a translation that would show in
the program: a text left in English, a lost placeholder (a QString::arg
warning and a value missing from the message), lost white space (pieces run
together in the camera log), a lost accelerator, two controls of one dialog
on the same key, and dropped tags. A sound catalogue passes."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import catalogue  # noqa: E402

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n'


def message(source, translation, kind=None):
    attribute = ' type="%s"' % kind if kind else ""
    return ("    <message>\n        <source>%s</source>\n        <translation%s>%s</translation>\n    </message>\n"
            % (source, attribute, translation))


def context(name, *messages):
    return "<context>\n    <name>%s</name>\n%s</context>\n" % (name, "".join(messages))


class CatalogueCheckTest(unittest.TestCase):
    def problems(self, *contexts):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Vistrand_Germany.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(HEAD + "".join(contexts) + "</TS>\n")
            return catalogue.check_file(path)

    def test_a_sound_catalogue_passes(self):
        self.assertEqual([], self.problems(
            context("FrameSaveManager",
                    message("Could not write &quot;%1&quot;; the capture has stopped.",
                            "„%1“ konnte nicht geschrieben werden; die Aufnahme wurde beendet."),
                    message("Set ", "Setze "),
                    message("&amp;Open", "Ö&amp;ffnen"),
                    message("&amp;Save", "&amp;Speichern"),
                    message("&lt;b&gt;Note&lt;/b&gt;", "&lt;b&gt;Hinweis&lt;/b&gt;"),
                    message("Drag &amp;&amp; drop", "Ziehen und ablegen")),
            context("zh", message("Lost frame: ", "丢帧："))))

    def test_each_fault_is_reported(self):
        cases = [
            ("unfinished", message("Open", "", "unfinished"), "not translated"),
            ("empty", message("Open", ""), "empty translation"),
            ("lost placeholder", message("Frames not written: %1", "Nicht geschriebene Bilder"), "placeholders"),
            ("added placeholder", message("Frames not written", "Nicht geschrieben: %1"), "placeholders"),
            ("renumbered placeholder", message("%1 of %2", "%1 von %3"), "placeholders"),
            ("lost trailing space", message("Set ", "Setze"), "white space"),
            ("added leading space", message("Close", " Schließen"), "white space"),
            ("lost accelerator", message("&amp;Open", "Öffnen"), "accelerator"),
            ("lost tag", message("&lt;b&gt;Note&lt;/b&gt;", "Hinweis"), "tags"),
        ]
        for name, fault, words in cases:
            with self.subTest(name):
                found = self.problems(context("Pane", fault))
                self.assertEqual(1, len(found), found)
                self.assertIn(words, found[0])

    def test_two_controls_of_one_dialog_on_one_key(self):
        found = self.problems(context("Dialog", message("&amp;Open", "Ö&amp;ffnen"), message("&amp;File", "&amp;Fenster")),
                              context("Other", message("&amp;Font", "&amp;Fett")))
        self.assertEqual(1, len(found), found)
        self.assertIn("'f'", found[0])

    def test_a_damaged_file_is_reported(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Vistrand_Germany.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(HEAD + "<context><name>A</name>")
            self.assertIn("not a valid catalogue", catalogue.check_file(path)[0])


if __name__ == "__main__":
    unittest.main()
