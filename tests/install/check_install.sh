#!/usr/bin/env bash
# Installs into a temporary prefix (one with a space and a dollar sign, which
# the menu entry must quote) and checks what a user gets: the executable, its
# translations built in, in the program's folder, its help pages in the data
# folder, a command on the PATH that runs it, a valid menu entry that starts
# exactly that executable,
# the icon, the manual page and the metainfo.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/my \$home/.local"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

exe="$prefix/lib/qorva/qorva"
[ -x "$exe" ] || fail "no executable at $exe"
# The help pages in the installation's data folder, where the program looks
# after its own folder; the translations are built into the executable, so
# no translation file lies about.
[ -f "$prefix/share/qorva/qorva.html" ] || fail "the help document is not in share/qorva"
[ -f "$prefix/share/qorva/qorva.en.html" ] || fail "the English help document is not in share/qorva"
# Every language's page of the sources, as qorva.<language>.html.
for page in "$(dirname "$0")"/../../docs/qorva.*.html; do
  [ -f "$prefix/share/qorva/$(basename "$page")" ] || fail "$(basename "$page") is not in share/qorva"
done
qms=$(find "$prefix" -name '*.qm')
[ -z "$qms" ] || fail "translation files installed: $qms"
# A compiled translation starts with 3C B8 64 18.
LC_ALL=C grep -qaP '\x3c\xb8\x64\x18' "$exe" || fail "no translation built into $exe"
[ -L "$prefix/bin/qorva" ] || fail "no qorva command in $prefix/bin"
[ "$(readlink -f "$prefix/bin/qorva")" = "$(readlink -f "$exe")" ] || fail "the command does not lead to the executable"
[ -f "$prefix/share/icons/hicolor/scalable/apps/qorva.svg" ] || fail "no icon"
[ -f "$prefix/share/man/man1/qorva.1.gz" ] || fail "no manual page"
[ -f "$prefix/share/metainfo/io.github.qorva.Qorva.metainfo.xml" ] || fail "no metainfo"
# The Debian copyright file and changelog belong to the package only.
[ ! -e "$prefix/share/doc/qorva" ] || fail "Debian documents installed into $prefix/share/doc/qorva"

entry="$prefix/share/applications/qorva.desktop"
[ -f "$entry" ] || fail "no menu entry"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Icon=qorva' "$entry" || fail "the entry names no icon"
# The prefix holds a space and a dollar sign, so the path is quoted with the
# dollar sign escaped, and the file format doubles the backslash.
expected="Exec=\"$tmp/my \\\\\$home/.local/lib/qorva/qorva\""
line=$(grep '^Exec=' "$entry")
[ "$line" = "$expected" ] || fail "Exec line is [$line], expected [$expected]"

# make uninstall: every installed path goes, spaces and all, and so do the
# program's own folders; a file whose name is the prefix cut at its space
# stays, as do the shared folders and what else they hold.
find "$prefix" ! -type d >"$tmp/manifest"
touch "$tmp/my" "$prefix/share/applications/other.desktop"
(cd "$tmp" && bash "$(dirname "$0")/../../scripts/uninstall" "$tmp/manifest" >/dev/null) ||
  fail "uninstall failed"
left=$(cd "$prefix" && find . ! -type d | sort)
[ "$left" = "./share/applications/other.desktop" ] || fail "uninstall left [$left]"
for dir in lib/qorva share/qorva; do
  [ ! -e "$prefix/$dir" ] || fail "uninstall left the folder $dir"
done
[ -d "$prefix/share/applications" ] || fail "uninstall removed the shared folder share/applications"
[ -e "$tmp/my" ] || fail "uninstall removed $tmp/my, the prefix cut at its space"
echo "install layout ok"
