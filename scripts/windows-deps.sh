#!/usr/bin/env bash
# Installs the Windows cross-toolchain and Wine, then cross-builds pugixml, libzip, libdeflate and
# GoogleTest from Debian's own sources into a prefix (default build-windows/deps), and copies the
# header-only nlohmann-json there. What the prefix already holds is reused as it is.
# Prints nothing on stdout but the prefix, so callers can take it: prefix=$(windows-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
prefix="${TARVIN_WIN_PREFIX:-$root/build-windows/deps}"
work="$(dirname "$prefix")/deps-src"
toolchain="$root/cmake/mingw64.cmake"
jobs="$(nproc)"

# shellcheck source=apt.sh
source "$root/scripts/apt.sh"

fetch_source() { # package -> prints the unpacked folder
    local package=$1
    mkdir -p "$work"
    local found
    found=$(find "$work" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n1)
    if [[ -z $found ]]; then
        (cd "$work" && apt-get source -qq "$package" >&2)
        found=$(find "$work" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n1)
    fi
    echo "$found"
}

cross_build() { # source folder, extra cmake arguments...
    local source=$1
    shift
    local build
    build="$work/build-$(basename "$source")"
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR= "$@" >&2
    cmake --build "$build" -j"$jobs" >&2
    cmake --install "$build" >&2
}

# libdeflate builds with its own Makefile, which knows MinGW; only its static library is used.
cross_build_libdeflate() {
    local source
    source=$(fetch_source libdeflate)
    make -C "$source" -j"$jobs" CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar \
        libdeflatestatic.lib >&2
    install -D -m644 "$source/libdeflatestatic.lib" "$prefix/lib/libdeflate.a"
    install -D -m644 "$source/libdeflate.h" "$prefix/include/libdeflate.h"
    sed -e "s|@PREFIX@|$prefix|" -e "s|@INCDIR@|$prefix/include|" -e "s|@LIBDIR@|$prefix/lib|" \
        -e "s|@VERSION@|$(basename "$source" | cut -d- -f2)|" "$source/libdeflate.pc.in" \
        >"$prefix/lib/pkgconfig/libdeflate.pc"
}

have() { [[ -e $prefix/$1 ]]; }

apt_install_missing g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev \
    wine wine64 dpkg-dev cmake ninja-build pkg-config nlohmann-json3-dev googletest
mkdir -p "$prefix/lib/pkgconfig"
have lib/libpugixml.a || { apt_enable_sources && cross_build "$(fetch_source pugixml)"; }
have lib/libzip.a || {
    apt_enable_sources
    cross_build "$(fetch_source libzip)" -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
        -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_BZIP2=OFF \
        -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
        -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}
have lib/libdeflate.a || { apt_enable_sources && cross_build_libdeflate; }
have lib/libgtest.a || cross_build /usr/src/googletest
have include/nlohmann || {
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}
echo "$prefix"
