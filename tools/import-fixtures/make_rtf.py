#!/usr/bin/env python3
"""Writes the marked paragraphs of a screenplay as RTF, the way a word processor's script
template does: a font table and style sheet, one paragraph per element with its indents,
headings in capitals through \\caps, parentheticals in italics, curly quotes and dashes as words."""
import sys

INDENTS = {1: 0, 2: 0, 3: 3168, 4: 2304, 5: 1440, 6: 5760, 7: 0}


def escape(text, curly):
    out = []
    for ch in text:
        if ch in '\\{}':
            out.append('\\' + ch)
        elif ch == "'" and curly:
            out.append('\\rquote ')
        elif ord(ch) > 127:
            out.append('\\u%d?' % ord(ch))
        else:
            out.append(ch)
    return ''.join(out)


def quotes(text):
    # Straight double quotes become the curly quote words, opening and closing in turn.
    out, opening = [], True
    for part in text.split('"'):
        out.append(part)
        out.append('\\ldblquote ' if opening else '\\rdblquote ')
        opening = not opening
    return ''.join(out[:-1])


def main(path):
    paragraphs = []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        element, text = line.split('\t', 1)
        paragraphs.append((int(element), text))
    w = sys.stdout.write
    w('{\\rtf1\\ansi\\ansicpg1252\\deff0\n')
    w('{\\fonttbl{\\f0\\fmodern Courier;}{\\f1\\fswiss Helvetica;}}\n')
    w('{\\stylesheet{\\s0\\f0\\fs24 Normal;}{\\s1\\f0\\fs24\\caps Scene Heading;}{\\s3\\f0\\fs24\\li3168 Character;}}\n')
    w('\\paperw12240\\paperh15840\\margl1440\\margr1440\\f0\\fs24\n')
    for element, text in paragraphs:
        if element == 1:
            text = text.title().replace("'S", "'s")
        # Dialogue gets the typographic apostrophe; cues and shots keep the typed one.
        body = quotes(escape(text, element == 5)).replace(' - ', ' \\endash  ')
        if element == 1:
            # Headings are typed in mixed case and shown in capitals by \caps.
            w('\\pard\\s1\\li0\\sb240\\caps %s\\caps0\\par\n' % body)
        elif element == 4:
            w('\\pard\\li%d{\\i %s}\\par\n' % (INDENTS[element], body))
        elif element == 6:
            w('\\pard\\qr\\li%d %s\\par\n' % (INDENTS[element], body))
        else:
            w('\\pard\\li%d %s\\par\n' % (INDENTS[element], body))
    w('}\n')


if __name__ == '__main__':
    main(sys.argv[1])
