#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (--window: a virtual display; --fuzz:
# clang and libFuzzer for the fuzz preset). As root it runs apt-get; otherwise it prints the one apt-get
# line to run and stops.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
    nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
    libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev clang-format
    dpkg-dev file appstream desktop-file-utils
)
for option in "$@"; do
    case "$option" in
        --window) packages+=(xvfb xauth) ;;
        # The fuzz preset: clang and its runtimes, libFuzzer among them.
        --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
fi
