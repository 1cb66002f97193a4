#!/usr/bin/env bash
# Builds everything; the main job starts here once the server exists.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
