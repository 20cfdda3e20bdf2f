#!/usr/bin/env bash
# Sets up, builds the game alone (not the tests or benchmarks) and starts it in this terminal.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default korvan
exec build/default/korvan "$@"
