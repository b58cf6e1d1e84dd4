#!/usr/bin/env bash
# Installs the build at $1 into a scratch DESTDIR (prefix /usr, as the Debian
# package does) and checks what lands there: exactly the files listed in $2,
# desktop entries that desktop-file-validate passes, AppStream metainfo that
# appstreamcli passes without errors or warnings, and manual pages that groff
# formats without a warning.
set -euo pipefail
build=$1
expected=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
destdir="$scratch/destdir"
prefix=/usr
DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
if ! diff -u "$expected" <(cd "$destdir" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort); then
  echo "the installed files differ from $expected" >&2
  status=1
fi

share="$destdir$prefix/share"
desktop-file-validate "$share"/applications/*.desktop > "$scratch/desktop.log" 2>&1 || status=1
if [ -s "$scratch/desktop.log" ]; then cat "$scratch/desktop.log" >&2; status=1; fi

for metainfo in "$share"/metainfo/*.xml; do
  if ! appstreamcli validate --no-net --no-color "$metainfo" > "$scratch/appstream.log" 2>&1 \
      || grep -qE '^ *[EW]: ' "$scratch/appstream.log"; then
    cat "$scratch/appstream.log" >&2
    status=1
  fi
done

for page in "$share"/man/man1/*.1; do
  if ! LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" > "$scratch/groff.log" 2>&1 || [ -s "$scratch/groff.log" ]; then
    echo "$page:" >&2
    cat "$scratch/groff.log" >&2
    status=1
  fi
done

exit $status
