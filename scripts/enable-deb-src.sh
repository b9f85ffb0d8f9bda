#!/usr/bin/env bash
# enable-deb-src.sh: makes `apt-get source` work for the suites the machine already uses, by adding
# a deb-src entry for them (/etc/apt/sources.list.d/velmaro-deb-src.sources, or .list beside an
# old-style sources.list) and updating the package lists, as root or through sudo. Does nothing
# when source lists are there already. The scripts that build from Debian's sources call it.
set -euo pipefail

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

deb_src_list=/etc/apt/sources.list.d/velmaro-deb-src.sources
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources'; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n 's/^Types:.*deb\b.*/Types: deb-src/; p' /etc/apt/sources.list.d/debian.sources \
      | as_root tee "$deb_src_list" >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      | as_root tee "${deb_src_list%.sources}.list" >/dev/null
  fi
  as_root apt-get update -q
fi
