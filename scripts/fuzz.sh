#!/usr/bin/env bash
# Builds the fuzz targets (clang and libFuzzer, the "fuzz" preset) and runs each for a bounded time:
# scripts/fuzz.sh [seconds per target, default 60]
#   SaveReaderFuzz   the save-file reader, seeded with fuzz/corpus/save
#   SceneReaderFuzz  the scene and table reader, one file read one way per execution (its first line
#                    names the reading: "scene" or the component type of a table), seeded with the
#                    shipped scenes and tables made into small inputs of that kind (fuzz/trim_seed.py),
#                    with the JSON tokens of fuzz/json.dict
# Inputs they find go to build/fuzz/corpus/<target>; the seeds are only read. A crash is kept in
# build/fuzz/artifacts/ and ends the run with a failing status; copy it to tests/fixtures/fuzz/ so that
# the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

scripts/install-packages.sh clang-14 libclang-rt-14-dev cmake ninja-build ccache nlohmann-json3-dev libcurl4-openssl-dev libsimdjson-dev python3

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
mkdir -p build/fuzz/corpus/save build/fuzz/corpus/scene build/fuzz/artifacts
# The scene reader's seeds: the shipped scenes, and each table under the type the scenes read it as.
seeds=build/fuzz/seeds/scene
rm -rf "$seeds" && mkdir -p "$seeds"
for scene in content/scenes/*.json; do
  fuzz/trim_seed.py scene "$scene" "$seeds/scene-$(basename "$scene" .json)"
done
grep -ho '"type": *"[A-Za-z0-9]*", *"\$include": *"[^"]*"' content/scenes/*.json | sort -u |
  sed 's/"type": *"\([^"]*\)", *"\$include": *"\([^"]*\)"/\1 \2/' |
  while read -r type table; do
    fuzz/trim_seed.py "$type" "content/$table" "$seeds/$type-$(basename "$table" .json)"
  done

run() {
  local target="$1" corpus="$2" max_len="$3"
  shift 3
  build/fuzz/"$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$target"- build/fuzz/corpus/"$corpus" "$@"
}
run SaveReaderFuzz save 16384 fuzz/corpus/save
# Room for the largest seed, so that it is read whole.
run SceneReaderFuzz scene 65536 -dict=fuzz/json.dict "$seeds"
