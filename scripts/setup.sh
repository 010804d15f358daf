#!/bin/sh
# Installs, from Debian's packages, whatever the build and the tests need and is
# missing. Idempotent. Pass --x86-32 to add what the 32-bit build needs.
set -eu

want_32=0
for arg in "$@"; do
  case "$arg" in
    --x86-32) want_32=1 ;;
    *) echo "usage: $0 [--x86-32]" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

packages="build-essential file cmake pkg-config libre2-dev libjsoncpp-dev"
packages="$packages libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev"
if [ "$want_32" -eq 1 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
    force_update=1
  fi
  packages="$packages g++-multilib libre2-dev:i386 libjsoncpp-dev:i386 libgtest-dev:i386"
fi

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ] || [ "${force_update:-0}" -eq 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  if [ -n "$missing" ]; then
    # shellcheck disable=SC2086
    $SUDO apt-get install -y --no-install-recommends $missing
  fi
fi
