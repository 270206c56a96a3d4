#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages
cmake --preset release --log-level WARNING >/dev/null
cmake --build --preset release --target varnel
exec build/varnel
