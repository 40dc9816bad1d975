#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One version everywhere: the changelog's first release is the Debian changelog's, the
# game's --version, the man pages' and the metainfo's newest release.
#
# Usage: version_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="${1:?usage: version_test.sh SOURCE_DIR BUILD_DIR}"
build="${2:?usage: version_test.sh SOURCE_DIR BUILD_DIR}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

heading="$(grep -m 1 '^## [0-9]' "$source_dir/CHANGELOG.md")"
version="$(echo "$heading" | sed 's/^## \([0-9.]*\) - .*/\1/')"
date="$(echo "$heading" | sed 's/^## [0-9.]* - \([0-9-]*\).*/\1/')"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the changelog's first release heading has no version: $heading"

debian="$(sed -n '1s/^vask-keno (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")"
[ "$debian" = "$version" ] || fail "debian/changelog is at $debian, CHANGELOG.md at $version"
[ "$("$build/vaskkeno" --version | head -n 1)" = "vaskkeno (VASK KENO) $version" ] || fail "vaskkeno --version is not $version"
for page in vaskkeno.6 vask-keno.6; do
  grep -q "^\.TH .* \"$date\" \"VASK KENO $version\"" "$build/desktop/$page" || fail "$page is not of $version, $date"
done
first_release="$(grep -m 1 '<release ' "$build/desktop/invalid.vaskkeno.VaskKeno.metainfo.xml")"
[ "$(echo "$first_release" | tr -s ' ')" = " <release version=\"$version\" date=\"$date\"/>" ] ||
  fail "the metainfo's newest release is $first_release"
echo "version test passed: $version"
