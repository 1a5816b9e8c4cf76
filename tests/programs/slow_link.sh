# Players on slow links against the real server, whose pings come ten times as often as they do in play.
source "$(dirname "$0")/common.sh"

"$build/craterline-server" --port 0 --data-dir "$scratch/server" --ping-interval 2500 \
    >"$scratch/log" 2>&1 &
for _ in {1..600}; do
    port=$(sed -n 's/^listening on .*://p' "$scratch/log")
    [[ -n $port ]] && break
    sleep 0.1
done
[[ -n $port ]] || fail "the server did not start: $(cat "$scratch/log")"

reader() {
    python3 tests/net/slow_reader.py "$port" "$@"
}
# At 1 kB a second the longest answer takes most of a minute to come through, and its pong waits behind it.
reader 1000 50 >"$scratch/1k" &
# At 8 kB a second the whole start-up comes in a quarter of a minute, and most answers take longer than a second.
reader 8000 30 >"$scratch/8k" &
# One that has the start-up and reads no more: its next pong is late.
reader 64000 40 --stop-reading-after 5 >"$scratch/stopped" &
wait %2 %3 %4

python3 - "$scratch" <<'END' || fail "$(cat "$scratch/1k" "$scratch/8k" "$scratch/stopped")"
import json, sys
slow, quick, stopped = (json.load(open(f"{sys.argv[1]}/{name}")) for name in ("1k", "8k", "stopped"))
assert slow["dropped"] is None and slow["twice"] == 0 and slow["read"] > 40_000, slow
assert quick["dropped"] is None and quick["answered"] == 17 and quick["twice"] == 0, quick
# Pinged within 2.5 s of its last pong, dropped 20 s later.
assert stopped["answered"] == 17 and stopped["dropped"] is not None and stopped["dropped"] < 5 + 2.5 + 20 + 2, stopped
END
grep -q "dropped \"Slow\" #.* from .*: it stopped reading" "$scratch/log" || fail "no line names the player: $(cat "$scratch/log")"
