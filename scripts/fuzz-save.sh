#!/usr/bin/env bash
# Builds the save-file reader's fuzz target (clang and libFuzzer, the "fuzz" preset) and runs it for a
# bounded time: scripts/fuzz-save.sh [seconds, default 60]
# Inputs it finds go to build/fuzz/corpus/save; the seeds in fuzz/corpus/save are only read. A crash is
# kept in build/fuzz/artifacts/ and ends the run with a failing status.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

packages=(clang-14 libclang-rt-14-dev cmake ninja-build ccache nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
mkdir -p build/fuzz/corpus/save build/fuzz/artifacts
build/fuzz/SaveReaderFuzz -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/ build/fuzz/corpus/save fuzz/corpus/save
