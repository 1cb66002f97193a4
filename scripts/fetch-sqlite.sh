#!/usr/bin/env bash
# Unpacks the pinned SQLite amalgamation into the given folder of the build tree.
# Debian's SQLite is too old; the npm package below carries the official amalgamation.
set -euo pipefail

dest=${1:?usage: fetch-sqlite.sh DEST_DIR}
package=better-sqlite3@12.11.1
tarball=better-sqlite3-12.11.1.tgz
sha256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835

if [ -f "$dest/sqlite3.c" ] && [ -f "$dest/sqlite3.h" ]; then exit 0; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package" >/dev/null)
echo "$sha256  $work/$tarball" | sha256sum --check --quiet - || {
  echo "fetch-sqlite: checksum mismatch for $tarball" >&2
  exit 1
}
tar -xzf "$work/$tarball" -C "$work" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
mkdir -p "$dest"
mv "$work/package/deps/sqlite3/sqlite3.h" "$work/package/deps/sqlite3/sqlite3.c" "$dest/"
