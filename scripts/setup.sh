#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache mold
  nodejs npm ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libzip-dev libssl-dev libpcre2-dev libjansson-dev libxml2-dev libicu-dev
  libcpp-httplib-dev libcurl4-openssl-dev libqrencode-dev zbar-tools qpdf libxmlsec1-dev xmlsec1
  qt6-base-dev qt6-base-dev-tools libgl-dev libxml2-utils fonts-liberation2 poppler-utils
  locales
  iso-codes python3 qt6-translations-l10n
  python3-pyftpdlib python3-openssl
)

missing=()
for p in "${packages[@]}"; do
  # npm ships inside some nodejs builds; a working npm command is enough.
  if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Number tests also run under a Polish process locale.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf8$'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
