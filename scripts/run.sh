#!/usr/bin/env bash
# Builds everything, starts the server in the background on ./data (created on first start with
# kvserver.ini, the database kv.dat and Logs/), then the client in the foreground; closing the client
# stops the server. Without a display there is no client: the server then runs in the foreground
# and Ctrl+C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
server=./build/server/host/kvserver
client=./build/client/app/kvclient

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so kvclient cannot start;" \
       "running kvserver alone in the foreground (Ctrl+C stops it)." >&2
  exec "$server" --data ./data
fi

"$server" --data ./data &
server_pid=$!
stop_server() {
  kill -TERM "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

status=0
"$client" || status=$?
exit "$status"
