# Shared by ./play and ./check, which source it from the project's root.

# install_packages SECTION...: installs whatever those sections of tools/packages.txt name and this machine lacks.
install_packages() {
    local missing=() package
    for package in $(awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                                           on && !/^#/' tools/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TESTS(ON|OFF) [TARGET...]
build() {
    local preset=$1 folder=$2 tests=$3
    shift 3
    # Without these, ccache passes over everything that uses a precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # Paths inside the tree are hashed relative to it, so another clone or work tree reuses the same cache.
    export CCACHE_BASEDIR=$PWD
    if [[ ! -f $folder/build.ninja ]] || { [[ $tests == ON ]] && ! grep -q 'CRATERLINE_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        cmake --preset "$preset" -DCRATERLINE_TESTS="$tests" --log-level=WARNING
    fi
    ninja -C "$folder" -j "$(nproc)" "$@"
}
