# Shared by the scripts beside it. Leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${ATLAS_JOBS:-$(nproc)}

install_packages() {
    local wanted missing=() package installed
    mapfile -t wanted < <(grep -v '^#' scripts/packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        [ -z "${ATLAS_SKIP_INSTALL:-}" ] || return 0
        refuse_system "${wanted[@]}"
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${wanted[@]}"; do
        # Node is often installed from elsewhere, and Debian's would then conflict with it.
        if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] && [ -z "${ATLAS_SKIP_INSTALL:-}" ] || return 0
    grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release || refuse_system "${missing[@]}"

    local sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

refuse_system() {
    echo "This is not Debian 12. Install your system's equivalents of these packages," >&2
    echo "then run again with ATLAS_SKIP_INSTALL=1:" >&2
    echo "  $*" >&2
    exit 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs" ${1:+--target "$@"}
}
