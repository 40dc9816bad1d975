#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a distribution takes it, tested without installing anything on
# this machine:
# - built into a scratch directory from a clean copy of the tree, the source package and
#   the binary one, the unit tests run by the package build;
# - lintian -I --pedantic with no tag at all, the desktop entry and the AppStream metainfo
#   valid, one version in the changelog, the package, the metainfo and the game;
# - the package's autopkgtest (debian/tests/control) run in a throwaway Debian root that
#   mmdebstrap makes and discards when it is done: the package installed there and the
#   installed game played.
# Each step writes a log in the scratch directory. A failing step's log is shown (for
# failing unit tests, their own output), and the directory is kept for a look; with
# VK_VERBOSE=1 every log is shown. Where the packaging tools cannot run (not Debian), the
# test says so and skips that part. The last line counts the unit tests and autopkgtests.
#
# Usage: package_test.sh [JOBS]
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
jobs="${1:-2}"
verbose="${VK_VERBOSE:-0}"
scratch="$(mktemp -d -t vk-package-XXXXXX)"
passed=0 failed=0 skipped=0

cleanup() {
  if [ "${finished:-0}" = 1 ]; then rm -rf "$scratch"; else echo "kept $scratch for a look" >&2; fi
}
trap cleanup EXIT

# Stops the test with its counts so far; a step that failed with no test failing in it
# counts as one failure.
fail() {
  echo "FAIL: $*" >&2
  [ "$failed" -gt 0 ] || failed=1
  echo "package: $passed passed, $failed failed, $skipped skipped"
  exit 1
}

# Shows a step's log whole when every log is asked for.
show_verbose() {
  if [ "$verbose" = 1 ]; then cat "$1"; fi
}

# The output of each unit test that failed in the package build: ctest runs verbosely
# there, each line of a test's output behind the test's number.
show_failed_tests() {
  local log="$1" number name
  sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log" |
    sed -n 's/^[[:space:]]*\([0-9][0-9]*\) - \(.*\)$/\1 \2/p' |
    while read -r number name; do
      echo "---- $name"
      grep "^$number: " "$log" | cut -d' ' -f2- || true
    done
  sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log"
}

if ! command -v dpkg-buildpackage >/dev/null || ! command -v dh >/dev/null || ! command -v lintian >/dev/null; then
  echo "SKIP: dpkg-dev, debhelper or lintian is not installed (make deb installs them on Debian)"
  echo "package: 0 passed, 0 failed, 1 skipped"
  finished=1
  exit 0
fi

# The counts of the unit tests in the package build's log, added to the test's own:
# ctest counts a skipped test among the passed ones, and lists it under "did not run".
count_unit_tests() {
  local log="$1" result total
  result="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)" || return 0
  total="${result##* }"
  unit_failed="$(echo "$result" | sed 's/.* \([0-9]*\) tests\{0,1\} failed.*/\1/')"
  unit_skipped="$(sed -n '/^The following tests did not run:/,/^$/p' "$log" | grep -c '(Skipped)$' || true)"
  unit_passed=$((total - unit_failed - unit_skipped))
  passed=$((passed + unit_passed)) failed=$((failed + unit_failed)) skipped=$((skipped + unit_skipped))
}

# The packages, with the unit tests run by the build.
unit_passed=0 unit_failed=0 unit_skipped=0
if ! deb="$("$source_dir/platform/desktop/build-deb" "$scratch/out" "$jobs" 2>"$scratch/build-deb.err")"; then
  show_verbose "$scratch/out/build.log"
  show_failed_tests "$scratch/out/build.log"
  cat "$scratch/build-deb.err" >&2
  count_unit_tests "$scratch/out/build.log"
  fail "the package did not build"
fi
show_verbose "$scratch/out/build.log"
count_unit_tests "$scratch/out/build.log"
[ "$unit_passed" -gt 0 ] || fail "the package build ran no unit tests"
version="$(sed -n 's/^## \([0-9.]*\) - .*/\1/p' "$source_dir/CHANGELOG.md" | head -n 1)"
dsc="$scratch/out/vask-keno_$version.dsc"
changes="${deb%.deb}.changes"
[ -f "$dsc" ] || fail "no source package vask-keno_$version.dsc was built"
echo "vask-keno $version: source and $(dpkg --print-architecture) packages built; the unit tests the build ran:" \
  "$unit_passed passed, $unit_failed failed, $unit_skipped skipped (those labelled system left out)"

# No tag at all, informational and pedantic ones included.
status=0
lintian -I --pedantic --fail-on error,warning,info,pedantic "$changes" >"$scratch/lintian.log" 2>&1 || status=$?
grep -v "^running with root privileges" "$scratch/lintian.log" >"$scratch/lintian-tags.log" || true
if [ "$status" != 0 ] || [ -s "$scratch/lintian-tags.log" ]; then
  cat "$scratch/lintian-tags.log"
  fail "lintian -I --pedantic tagged the package (status $status)"
fi

dpkg-deb -x "$deb" "$scratch/tree"
metainfo="$scratch/tree/usr/share/metainfo/invalid.vaskkeno.VaskKeno.metainfo.xml"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
desktop-file-validate "$scratch/tree/usr/share/applications/vask-keno.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" ||
  fail "the metainfo is not valid: $(cat "$scratch/appstream.log")"
! grep -q "^[EW]:" "$scratch/appstream.log" || fail "the metainfo has warnings: $(cat "$scratch/appstream.log")"
# One version everywhere: the changelog's, the package's and the game's.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not the changelog's $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not list release $version"
"$scratch/tree/usr/games/vaskkeno" --version | head -n 1 | grep -qx "vaskkeno (VASK KENO) $version" ||
  fail "vaskkeno --version does not say $version"
echo "lintian -I --pedantic: no tags; the desktop entry and the metainfo valid; version $version throughout"

# The autopkgtest, in a root of the machine's own Debian release made for it alone: its
# packages come from the Debian archive, the package under test from the build above.
release="$(. /etc/os-release 2>/dev/null && [ "${ID:-}" = debian ] && echo "${VERSION_CODENAME:-}" || true)"
why_not=""
if [ -z "$release" ]; then
  why_not="this machine is not a Debian release"
elif ! command -v mmdebstrap >/dev/null; then
  why_not="mmdebstrap is not installed (make deb-deps installs it)"
elif [ "$(id -u)" != 0 ] && ! grep -q "^$(id -un):" /etc/subuid 2>/dev/null; then
  why_not="mmdebstrap needs root or subordinate user ids (/etc/subuid) for $(id -un)"
fi
if [ -n "$why_not" ]; then
  echo "SKIP: the autopkgtest: $why_not"
  skipped=$((skipped + 1))
else
  inside=/srv/vask-keno
  status=0
  mmdebstrap --mode=unshare --variant=apt --include=autopkgtest \
    --customize-hook="mkdir \"\$1$inside\"" \
    --customize-hook="copy-in $deb $dsc $(ls "$scratch/out/vask-keno_$version".tar.*) $inside" \
    --customize-hook="chroot \"\$1\" autopkgtest $inside/$(basename "$deb") $inside/$(basename "$dsc") -- null" \
    "$release" /dev/null </dev/null >"$scratch/autopkgtest.log" 2>&1 || status=$?
  show_verbose "$scratch/autopkgtest.log"
  # autopkgtest's summary: one line per test, its name and its result.
  sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,/^autopkgtest \[/p' "$scratch/autopkgtest.log" | grep -v "^autopkgtest \[" \
    >"$scratch/autopkgtest-summary.log" || true
  passed=$((passed + $(grep -c " PASS" "$scratch/autopkgtest-summary.log" || true)))
  failed=$((failed + $(grep -c " FAIL" "$scratch/autopkgtest-summary.log" || true)))
  skipped=$((skipped + $(grep -c " SKIP" "$scratch/autopkgtest-summary.log" || true)))
  if [ "$status" != 0 ] || [ ! -s "$scratch/autopkgtest-summary.log" ]; then
    [ "$verbose" = 1 ] || cat "$scratch/autopkgtest.log"
    fail "the autopkgtest failed in the throwaway $release root (mmdebstrap's status $status)"
  fi
  echo "autopkgtest in a throwaway $release root: $(tr '\n' ';' <"$scratch/autopkgtest-summary.log" | sed 's/;$//; s/;/; /g')"
fi

finished=1
echo "package: $passed passed, $failed failed, $skipped skipped"
