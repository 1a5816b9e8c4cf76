# Shared by the tests of the programs themselves. Each takes the build folder as its argument.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}
