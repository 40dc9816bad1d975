#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, as a packager and a player meet it: built into a scratch directory,
# lintian with no error and no warning, the desktop entry and the AppStream metainfo
# valid, then (as root, when the package is not installed already) installed with dpkg,
# the installed game started and checked, and removed again: nothing of the game is left
# but players' save files. The machine's packages are left as they were, also when a
# check fails.
#
# Usage: package_test.sh [JOBS]
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
jobs="${1:-2}"
scratch="$(mktemp -d -t vk-package-XXXXXX)"
installed_here=0

cleanup() {
  if [ "$installed_here" = 1 ]; then
    dpkg_retrying -r vask-keno >"$scratch/remove.log" 2>&1 || { echo "could not remove vask-keno:" >&2; cat "$scratch/remove.log" >&2; }
  fi
  if [ "${passed:-0}" = 1 ]; then rm -rf "$scratch"; else echo "kept $scratch for a look"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# dpkg, waiting while another program holds its lock.
dpkg_retrying() {
  for _ in $(seq 1 60); do
    if dpkg "$@" 2>"$scratch/dpkg.err"; then return 0; fi
    grep -q "lock" "$scratch/dpkg.err" || { cat "$scratch/dpkg.err" >&2; return 1; }
    sleep 2
  done
  cat "$scratch/dpkg.err" >&2
  return 1
}

if ! command -v dpkg-buildpackage >/dev/null || ! command -v dh >/dev/null || ! command -v lintian >/dev/null; then
  echo "SKIP: dpkg-dev, debhelper or lintian is not installed (make deb installs them on Debian)"
  exit 0
fi

deb="$("$source_dir/platform/desktop/build-deb" "$scratch/out" "$jobs")" || fail "the package did not build"
changes="${deb%.deb}.changes"

# No error and no warning; informational tags are shown but allowed.
status=0
lintian --fail-on error,warning --info "$changes" >"$scratch/lintian.log" 2>&1 || status=$?
grep -v "^running with root privileges" "$scratch/lintian.log" || true
[ "$status" = 0 ] || fail "lintian found errors or warnings (status $status)"

dpkg-deb -x "$deb" "$scratch/tree"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
desktop-file-validate "$scratch/tree/usr/share/applications/vask-keno.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$scratch/tree/usr/share/metainfo/invalid.vaskkeno.VaskKeno.metainfo.xml" \
  >"$scratch/appstream.log" || fail "the metainfo is not valid: $(cat "$scratch/appstream.log")"
! grep -q "^[EW]:" "$scratch/appstream.log" || fail "the metainfo has warnings: $(cat "$scratch/appstream.log")"
# One version everywhere: the changelog's, the package's and the game's.
version="$(sed -n 's/^## \([0-9.]*\) - .*/\1/p' "$source_dir/CHANGELOG.md" | head -n 1)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not the changelog's $version"
grep -q "<release version=\"$version\"" "$scratch/tree/usr/share/metainfo/invalid.vaskkeno.VaskKeno.metainfo.xml" ||
  fail "the metainfo does not list release $version"
"$scratch/tree/usr/games/vaskkeno" --version | head -n 1 | grep -qx "vaskkeno (VASK KENO) $version" ||
  fail "vaskkeno --version does not say $version"

if [ "$(id -u)" != 0 ]; then
  echo "SKIP: installing the package needs root; the package was built and checked"
  passed=1
  exit 0
fi
if dpkg -s vask-keno >/dev/null 2>&1; then
  echo "SKIP: vask-keno is installed on this machine already; not replacing it"
  passed=1
  exit 0
fi
installed_here=1
dpkg_retrying -i "$deb" >"$scratch/install.log" || fail "dpkg -i failed: $(cat "$scratch/install.log")"
dpkg -L vask-keno | sort >"$scratch/files"
"$source_dir/tests/install/install_test.sh" --installed || fail "the installed game does not play"

dpkg_retrying -r vask-keno >"$scratch/remove.log" || fail "dpkg -r failed: $(cat "$scratch/remove.log")"
installed_here=0
left=""
while IFS= read -r path; do
  [ -f "$path" ] && left="$left $path"
  case "$path" in
    */vask-keno | */vask-keno/*) [ -e "$path" ] && left="$left $path" ;;
  esac
done <"$scratch/files"
[ -z "$left" ] || fail "dpkg -r left:$left"

passed=1
echo "package test passed"
