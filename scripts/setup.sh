# Sourced by ./play, ./check and the scripts here: moves to the project's root, installs what is missing (from
# packages.txt and the caller's EXTRA_PACKAGES) and defines `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
    # On another system CMake names the libraries that are missing.
    grep -qs '^ID=debian$' /etc/os-release || return 0

    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt) ${EXTRA_PACKAGES:-}; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "Install these packages as root, then run this again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

require_tools() {
    local tool missing=()
    for tool in cmake ninja c++ pkg-config; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    [ ${#missing[@]} = 0 ] && return
    echo "These tools are missing: ${missing[*]}. packages.txt lists all that Glintrove needs, by Debian's names." >&2
    exit 1
}

# build PRESET [TARGET...]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(nproc)" -- "${@:2}"
}

install_missing_packages
require_tools
