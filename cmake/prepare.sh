# Shared by ./play and ./test, which source it from the project's root.

# Installs whichever of the packages in packages.txt are missing.
install_packages() {
    local package missing=()
    for package in $(grep -v '^#' cmake/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${#missing[@]} Debian packages${sudo:+ with sudo}: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    [[ -e compile_commands.json ]] || ln -sf "$folder/compile_commands.json" .
    ninja -C "$folder" "$@"
}
