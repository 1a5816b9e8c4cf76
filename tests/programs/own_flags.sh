# A build as a distribution makes it: no build type of ours, its own optimising flags. g++ warns of other things when it
# optimises otherwise, so such a build must report warnings rather than stop at them, and still be spared the false
# ones that every optimised build of ours is.
source "$(dirname "$0")/common.sh"

CXXFLAGS="-g -O2 -fstack-protector-strong -Wformat -Werror=format-security" \
    cmake -S . -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCRATERLINE_TESTS=ON --log-level=WARNING \
    >"$scratch/configure.log" 2>&1 || fail "cannot configure: $(cat "$scratch/configure.log")"
commands=$scratch/build/compile_commands.json
[[ -s $commands ]] || fail "no compile commands"
grep -q -- "-Werror " "$commands" && fail "a build with its own flags stops at warnings"
grep -q -- "-Wno-maybe-uninitialized" "$commands" || fail "a build with its own flags raises the false warnings"
grep -q -- "-Werror=format-security" "$commands" || fail "the distribution's own flags are lost"
