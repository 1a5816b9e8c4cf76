# Whatever keeps a program from doing its job ends it with one line and a failure.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local words=$1 said
    shift
    said=$("$@" 2>&1) && fail "'$*' succeeded"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "'$*' said: $said"
}

touch "$scratch/file"
mkdir "$scratch/bare"
cp "$build/craterline" "$scratch/bare"

refuses --colour "$build/craterline" --colour
refuses Klingon "$build/craterline" --language Klingon
refuses HOST:PORT "$build/craterline" --server nowhere
refuses "$scratch/file" "$build/craterline" --data-dir "$scratch/file/data"
refuses display "$build/craterline" --data-dir "$scratch/data"
refuses assets "$scratch/bare/craterline" --data-dir "$scratch/data"
refuses "no such command" "$build/craterline-drive" <<<"dance"
"$build/craterline" --help | grep -q -- --data-dir
