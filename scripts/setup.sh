# Shared by ./run and ./test: the packages the project needs, and the build.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libncurses-dev libcli11-dev)
test_packages=(libgtest-dev libgmock-dev tmux clang-format clang-tidy)

# Installs those of the named Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# Configures the build folder $1 with the options that follow.
configure() {
  cmake -S "$root" -G Ninja --log-level=WARNING -B "$@" >/dev/null
}

# Builds the target $2 in the folder $1, and says nothing when there is nothing to do. All it says
# goes to standard error, so that the output of a command that runs afterwards can be piped.
build() {
  cmake --build "$1" --target "$2" |
    sed -u -e '/Re-checking globbed directories/d' -e '/no work to do/d' >&2
}
