#!/usr/bin/env bash
# Regenerates src/editor/CaseTables.cpp from the ICU library of this machine (package libicu-dev).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O1 -o "$tmp/casegen" "$here/casegen.cpp" $(pkg-config --cflags --libs icu-uc)
"$tmp/casegen" > "$tmp/CaseTables.cpp"
mv "$tmp/CaseTables.cpp" "$root/src/editor/CaseTables.cpp"
