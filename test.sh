#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the unit tests, the content check and the play scripts.
# Arguments go to ctest: `./test.sh -L unit`, `./test.sh -R play/shop`.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages
cmake --preset release --log-level WARNING >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
