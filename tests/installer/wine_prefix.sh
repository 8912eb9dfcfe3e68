#!/bin/sh
# wine_prefix.sh setup|cleanup PREFIX
# A throw-away wine prefix for the installer tests. setup starts a wine
# server that outlives each program (so every test does not pay for starting
# the services again) and lets wineboot fill a new prefix; cleanup stops that
# server. Without wine64 both do nothing: the tests skip themselves.
set -u
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver
action=$1
prefix=$2
if [ ! -x "$wine" ] || [ ! -x "$server" ]; then
  echo "wine64 is not installed (Debian package wine64): wine tests will be skipped"
  exit 0
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
case "$action" in
  setup)
    "$server" -k 2>/dev/null
    rm -rf "$prefix"
    mkdir -p "$prefix"
    # The server and the services that wineboot starts stay behind: none of
    # them may hold on to our output, or whoever reads it waits for them.
    "$server" -p60 </dev/null >/dev/null 2>&1 || exit 1
    "$wine" wineboot -i </dev/null >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
    # The registry lives in the server until it ends; the tests look for
    # this mark instead of the registry files.
    touch "$prefix/mirla-prefix-ready"
    echo "wine prefix ready in $prefix"
    ;;
  cleanup)
    "$server" -k 2>/dev/null
    exit 0
    ;;
  *) echo "usage: $0 setup|cleanup PREFIX" >&2; exit 2 ;;
esac
