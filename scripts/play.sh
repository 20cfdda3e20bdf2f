#!/usr/bin/env bash
# Sets up, builds and starts the game in this terminal. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
exec build/default/korvan "$@"
