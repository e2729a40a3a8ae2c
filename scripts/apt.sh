# Sourced by the scripts that need Debian packages: installs only what is missing, through sudo
# for a normal user, and enables the source lists that apt-get source needs. Messages go to
# standard error, so scripts that print a result on standard output can use these.

apt_sudo=()
[[ $(id -u) -ne 0 ]] && apt_sudo=(sudo)

apt_install_missing() { # package...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [[ ${#missing[@]} -eq 0 ]] && return
    echo "Installing: ${missing[*]}" >&2
    "${apt_sudo[@]}" apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive "${apt_sudo[@]}" apt-get install -y -qq \
        --no-install-recommends "${missing[@]}" >&2
}

# A new machine has only binary package lists; the sources come from the same mirrors.
apt_enable_sources() {
    local list=/etc/apt/sources.list.d/debian.sources
    if [[ -f $list ]] && ! grep -q '^Types:.*deb-src' "$list"; then
        "${apt_sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$list"
        "${apt_sudo[@]}" apt-get update -qq >&2
    fi
}
