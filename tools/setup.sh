# Shared by ./run and ./test: installs the Debian packages the build needs
# and builds one configuration. Sourced, not run.

VELM_PACKAGES="cmake g++ make pkg-config libsqlite3-dev sqlite3 libsodium-dev libncurses-dev
libgtest-dev libgmock-dev libbenchmark-dev zip unzip less tmux"

velm_install_packages() {
  local missing=""
  for p in $VELM_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them (as root: apt-get install$missing) and run this again." >&2
    return 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null && apt-get install -y -q $missing >/dev/null
}

# velm_build DIR TARGET [cmake options...]: configures DIR and builds TARGET
# (all: everything), printing the compiler's output only when it fails.
velm_build() {
  local dir=$1 target=$2; shift 2
  local log="$VELM_ROOT/$dir/build.log"
  mkdir -p "$VELM_ROOT/$dir"
  echo "Building $target in $dir ..."
  if ! { cmake -S "$VELM_ROOT" -B "$VELM_ROOT/$dir" "$@" &&
         cmake --build "$VELM_ROOT/$dir" --target "$target" -j "$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "The build failed; the log above is also in $log." >&2
    return 1
  fi
}
