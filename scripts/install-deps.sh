#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quillmar needs.
# Idempotent and quiet when everything is already there.
set -euo pipefail

# libssl3 is Qt's TLS backend, loaded when the program first speaks HTTPS; the tests make their certificates
# with the openssl tool.
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config python3
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5charts5-dev qtconnectivity5-dev
  qtpositioning5-dev qtmultimedia5-dev libqt5sql5-sqlite libqt5svg5-dev qttools5-dev qttools5-dev-tools
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-dialogs qml-module-qtquick-extras
  qml-module-qtquick-layouts qml-module-qtquick-window2 qml-module-qtgraphicaleffects qml-module-qt-labs-platform
  qml-module-qtcharts qml-module-qtmultimedia qml-module-qtpositioning qml-module-qttest qml-module-qtqml-models2
  zlib1g-dev qtkeychain-qt5-dev libqt5dbus5 qttranslations5-l10n libssl3 openssl
  xvfb xauth lrzsz socat sqlite3 librsvg2-bin libxml2-utils
  gnome-keyring dbus-x11 libsecret-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
