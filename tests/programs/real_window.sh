# The real game opens a window, a mouse click lands, and it quits cleanly. Runs under xvfb-run.
source "$(dirname "$0")/common.sh"

"$build/craterline-drive" --account beginner --data-dir "$scratch" </dev/null
# On a real display, D-Bus and the GL driver keep a kilobyte until exit, and the driver is unloaded before a leak check
# could name it. The other tests look for the game's own leaks.
ASAN_OPTIONS=detect_leaks=0 "$build/craterline" --data-dir "$scratch" --language English 2>"$scratch/errors" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Craterline)

# The menu reports a tap on its shop; until the menu is there, the clicks fall on the loading screen.
until grep -qs "MenuScene:Click" "$scratch"/analytics*; do
    kill -0 $game || fail "the game ended by itself: $(cat "$scratch/errors")"
    ((SECONDS < 200)) || fail "no click landed"
    xdotool mousemove --window "$window" 90 688 click --repeat 2 --delay 400 1
done

kill -TERM $game
wait $game || fail "the game did not quit cleanly: $(cat "$scratch/errors")"
! grep -e '^error' -e '^ALSA' "$scratch/errors"

# A game that cannot use its data folder says why in a window of its own as well, and ends when the player closes it.
mkdir "$scratch/damaged" && touch "$scratch/damaged/server"
ASAN_OPTIONS=detect_leaks=0 "$build/craterline" --data-dir "$scratch/damaged" --language English 2>"$scratch/refusal" &
refusal=$!
deadline=$((SECONDS + 60))
box=
until [[ -n $box ]]; do
    kill -0 $refusal 2>/dev/null || fail "no window said why: $(cat "$scratch/refusal")"
    ((SECONDS < deadline)) || fail "no window said why"
    sleep 0.2
    box=$(xwininfo -root -tree | awk '/"Craterline cannot start"/ { print $1 }')
done
xdotool windowfocus --sync "$box" key Return
code=0
wait $refusal || code=$?
((code == 1)) || fail "the refusal ended with $code"
grep -q "$scratch/damaged/server" "$scratch/refusal" || fail "the terminal was not told: $(cat "$scratch/refusal")"

# Where the data folder is a file, the player's language cannot be read: the window says it in what it can draw. It
# ends with the game, which a request to stop ends.
touch "$scratch/file"
ASAN_OPTIONS=detect_leaks=0 "$build/craterline" --data-dir "$scratch/file/data" 2>/dev/null &
refusal=$!
deadline=$((SECONDS + 60))
until xwininfo -root -tree | grep -q '"Craterline cannot start"'; do
    kill -0 $refusal 2>/dev/null || fail "no window said why the data folder cannot be used"
    ((SECONDS < deadline)) || fail "no window said why the data folder cannot be used"
    sleep 0.2
done
kill -TERM $refusal
wait $refusal || true
deadline=$((SECONDS + 60))
while xwininfo -root -tree | grep -q 'Craterline cannot start'; do
    ((SECONDS < deadline)) || fail "the window outlived the game"
    sleep 0.2
done
