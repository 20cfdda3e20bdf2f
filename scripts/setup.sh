#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds a preset, whole or only the named targets:
#   scripts/setup.sh [default|sanitize] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true

scripts/install-packages.sh g++ cmake ninja-build ccache nlohmann-json3-dev libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev libsimdjson-dev libmimalloc-dev

cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" -j "$(nproc)" --target "$@"
else
  cmake --build --preset "$preset" -j "$(nproc)"
fi
