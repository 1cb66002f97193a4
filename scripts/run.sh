#!/usr/bin/env bash
# Builds everything and runs the server in the foreground on ./data (created on first start with
# kvserver.ini, the database kv.dat and Logs/). Ctrl+C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/server/host/kvserver --data ./data
