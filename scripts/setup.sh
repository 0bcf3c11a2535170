#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Run as root; otherwise it prints the command to run and fails.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  clang
  pkg-config
  googletest
  libgtest-dev
  libbenchmark-dev
  libpugixml-dev
  libstb-dev
  libpng-dev
  nlohmann-json3-dev
  libsdl2-dev
  fonts-dejavu-core
  openjdk-17-jdk-headless
  python3
  xvfb
  xdotool
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root: apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y "${missing[@]}"; then
  apt-get update
  apt-get install -y "${missing[@]}"
fi
