#!/usr/bin/env bash
# Makes the import test fixtures from our own screenplay tests/import/fixtures/low-tide.txt and
# its hand-marked paragraphs low-tide.elements: the plain text in other encodings and line ends,
# an RTF copy, PDF copies set by groff, and PDF copies that are locked or forbid extraction.
# The files are committed; the tests only read them. Run from anywhere: installs what it needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../tests/import/fixtures
need=()
for tool in groff:groff qpdf:qpdf iconv:libc-bin python3:python3; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
dpkg-query -W -f='${Status}' groff 2>/dev/null | grep -q 'install ok installed' || need+=(groff)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi
cd "$out"
src=low-tide.txt

# Plain text: UTF-8 with a byte-order mark and CR LF; Windows-1252 with CR LF; Mac Roman with LF.
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$src"; } > low-tide-utf8-bom-crlf.txt
sed 's/$/\r/' "$src" | iconv -f UTF-8 -t WINDOWS-1252 > low-tide-cp1252-crlf.txt
iconv -f UTF-8 -t MACINTOSH "$src" > low-tide-macroman-lf.txt

# RTF: one paragraph per marked paragraph, formatted as a word processor writes a script.
python3 "$here/make_rtf.py" low-tide.elements > low-tide.rtf

# PDF set by groff in Courier 12 on 12-point lines, no fill, on pages wide enough for the longest
# unbroken line: the page keeps the text's own layout.
{
  # An inch of margin at the top and bottom of every page, as a typed page has.
  printf '.pl 11i\n.po 1i\n.ll 14i\n.ft CR\n.ps 12\n.vs 12p\n.de NP\n'"'"'bp\n'"'"'sp 1i\n..\n.wh -1i NP\n.sp 1i\n.nf\n'
  # Apostrophes as \(aq: groff would set a typographic quote, which is another character.
  sed -e 's/\\/\\e/g' -e "s/'/\\\\(aq/g" -e 's/^/\\\&/' "$src"
} | groff -Tpdf -P-p11i,16i > low-tide-groff.pdf

# A copy that asks for a password, and one whose permissions forbid extracting its text.
qpdf --encrypt tide-user tide-owner 256 -- low-tide-groff.pdf low-tide-locked.pdf
qpdf --encrypt "" tide-owner 256 --extract=n -- low-tide-groff.pdf low-tide-noextract.pdf
echo "fixtures written to $out"
