# The Debian packages the build needs; sourced by the set-up scripts.
TESSALINE_PACKAGES=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev libgeos-dev libproj-dev proj-data libsqlite3-dev
    clang-14 libclang-rt-14-dev lld)

install_missing_packages() {
    local missing=() package
    for package in "${TESSALINE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    $sudo apt-get install -y "${missing[@]}"
}
