#!/usr/bin/env python3
"""Writes the glossary XML the program reads from the plain list of terms in terms.txt.

    make_glossary.py [terms.txt] [Glossary.xml]

Each term becomes a "Term" element (attribute "Value": its name) under the group of its initial
letter ("A" to "Z", all 26 present), with the term's text in "Text" and the text's formats in
"Style", a style string as the editor stores it: records "position|flags" each ended by "¬",
the name as a bold heading line, **bold** and //italic// runs, the rest plain. Cross-references
in bold must name terms of the list.
"""

import re
import string
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE / "terms.txt"
DEFAULT_TARGET = HERE.parent.parent / "resources" / "data" / "Glossary.xml"

CR = "\r"
TERMINATOR = "\u00ac"
MARKUP = re.compile(r"\*\*(.+?)\*\*|//(.+?)//")


def read_terms(path):
    terms, name, lines = [], None, []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = line.rstrip("\r")
        if line.startswith("#"):
            continue
        if line.startswith("== "):
            if name is not None:
                terms.append((name, lines))
            name, lines = line[3:].strip(), []
            if not name:
                sys.exit(f"{path}:{number}: a term without a name")
        elif name is None:
            if line.strip():
                sys.exit(f"{path}:{number}: text before the first term")
        else:
            lines.append(line.rstrip())
    if name is not None:
        terms.append((name, lines))
    return terms


def styled_runs(line):
    """The line's plain text and one (bold, italic) pair per character."""
    text, styles, at = [], [], 0
    for m in MARKUP.finditer(line):
        plain = line[at:m.start()]
        text.append(plain)
        styles += [(False, False)] * len(plain)
        if m.group(1) is not None:
            text.append(m.group(1))
            styles += [(True, False)] * len(m.group(1))
        else:
            text.append(m.group(2))
            styles += [(False, True)] * len(m.group(2))
        at = m.end()
    text.append(line[at:])
    styles += [(False, False)] * len(line[at:])
    plain = "".join(text)
    if "**" in plain or "//" in plain:
        sys.exit(f"unbalanced markup in: {line}")
    return plain, styles


def record(position, bold, italic, line_break):
    # bold, italic, underline, colour (9), alignment, element, line break, styled, strike-out,
    # space before, line spacing, left and right margins.
    flags = ("1" if bold else "0") + ("1" if italic else "0") + "0" + "000000000" + "0" + "0"
    flags += ("1" if line_break else "0") + "1" + "0" + "0" + "0" + "0.00" + "0.00"
    return f"{position}|{flags}{TERMINATOR}"


def term_text(name, lines):
    """The term's text with CR line ends, and its style string."""
    while lines and not lines[-1]:
        lines.pop()
    while lines and not lines[0]:
        lines.pop(0)
    if not lines:
        sys.exit(f"term {name!r} has no definition")
    chars, styles = [name, CR, CR], [(True, False)] * len(name) + [None, None]
    for i, line in enumerate(lines):
        plain, line_styles = styled_runs(line)
        chars.append(plain)
        styles += line_styles
        if i < len(lines) - 1:
            chars.append(CR)
            styles.append(None)
    text = "".join(chars)
    # A paragraph break carries a plain record of its own; the characters after it take the
    # style of the last record that was not a break, so a change of style gets a record too.
    style = [record(1, *styles[0], True)]
    running = styles[0]
    for position, s in enumerate(styles[1:], 2):
        if s is None:
            style.append(record(position, False, False, True))
        elif s != running:
            style.append(record(position, *s, False))
            running = s
    return text, "".join(style)


def cross_references(lines):
    for line in lines:
        for m in MARKUP.finditer(line):
            if m.group(1) is not None:
                yield m.group(1)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def attribute(text):
    return escape(text).replace('"', "&quot;")


def build(terms):
    names = {name for name, _ in terms}
    if len(names) != len(terms):
        sys.exit("a term is listed twice")
    for name, lines in terms:
        for ref in cross_references(lines):
            if ref not in names:
                sys.exit(f"term {name!r} refers to {ref!r}, which is not in the glossary")
    groups = {letter: [] for letter in string.ascii_uppercase}
    for name, lines in terms:
        letter = name[0].upper()
        if letter not in groups:
            sys.exit(f"term {name!r} does not start with a letter")
        groups[letter].append((name, lines))
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<Glossary>"]
    for letter, members in groups.items():
        if not members:
            out.append(f"    <{letter}></{letter}>")
            continue
        out.append(f"    <{letter}>")
        for name, lines in sorted(members, key=lambda m: m[0].casefold()):
            text, style = term_text(name, list(lines))
            out.append(f'        <Term Value="{attribute(name)}">')
            # The text goes in as it is: its line ends are the file's line ends.
            out.append("            <Text>" + escape(text).replace(CR, "\n") + "</Text>")
            out.append("            <Style>" + escape(style) + "</Style>")
            out.append("        </Term>")
        out.append(f"    </{letter}>")
    out.append("</Glossary>")
    return "\n".join(out) + "\n"


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_SOURCE
    target = Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_TARGET
    xml = build(read_terms(source))
    target.write_bytes(xml.encode("utf-8"))


if __name__ == "__main__":
    main()
