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

# A damaged or locked data folder. The offscreen driver gets the game past its window, and shows no message window that
# could keep a run without a player waiting. The GL driver that the window loads keeps a little until exit, and is
# unloaded before a leak check could name it.
damaged() {
    rm -rf "$scratch/damaged"
    mkdir -p "$scratch/damaged"
    echo "$scratch/damaged"
}
data=$(damaged) && mkdir "$data/server" && echo junk >"$data/server/server.sqlite"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$data/server" timeout 60 "$build/craterline" --data-dir "$data"
data=$(damaged) && touch "$data/server"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$data/server" timeout 60 "$build/craterline" --data-dir "$data"
# One bad value in the database: neither the server nor the game starts, and both name the file, table, row and column.
data=$(damaged) && mkdir "$data/server"
coproc server { exec "$build/craterline-server" --port 0 --data-dir "$data/server"; }
read -r _ <&"${server[0]}" || fail "the server did not start"
kill "$server_PID" && wait "$server_PID" || true  # it may not have its signal handler yet
python3 - "$data/server/server.sqlite" <<'END'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
columns = [row[0] for row in db.execute("SELECT name FROM pragma_table_info('players')")]
# As the server made the table before its columns had types, with a number where a text belongs.
db.executescript("DROP TABLE players; CREATE TABLE players (%s); INSERT INTO players (id, display_id) VALUES ('A', 5)"
                 % ", ".join(columns))
END
said="$data/server/server.sqlite is damaged: table players, row 1, column display_id holds 5 where a text belongs"
refuses "$said" "$build/craterline-server" --port 0 --data-dir "$data/server"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$said" timeout 60 "$build/craterline" --data-dir "$data"
# A counter that leaves no room for the next clan, and a letter longer than any the server writes: the server refuses
# each at its start, rather than every new clan or that player's sign-in later.
refuses_stored() {
    local words=$1 damage=$2
    data=$(damaged) && mkdir "$data/server"
    "$build/craterline-drive" --account beginner --data-dir "$data" <<<"until mainMenuScene" >/dev/null
    python3 - "$data/server/server.sqlite" "$damage" <<'END'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    db.executescript("PRAGMA ignore_check_constraints = ON; " + sys.argv[2])
END
    refuses "$data/server/server.sqlite is damaged: $words" timeout 60 "$build/craterline-server" --port 0 \
        --data-dir "$data/server"
}
refuses_stored "table sqlite_sequence, the counter of clans, holds 1000000000" \
    "DELETE FROM sqlite_sequence WHERE name = 'clans'; INSERT INTO sqlite_sequence VALUES ('clans', 1000000000)"
refuses_stored "table players, row 1, column inbox holds JSON of the wrong shape (a text longer than 200 characters)" \
    "UPDATE players SET inbox = json_insert(inbox, '\$[#]', json_object('kind', 3, 'number', 0, 'senderId', 'A',
        'senderName', 'B', 'date', 0, 'text', hex(zeroblob(101))))"
# An index that no longer agrees with its table: the file is refused as it is, by the server and by the game.
data=$(damaged) && mkdir "$data/server"
"$build/craterline-drive" --account beginner --data-dir "$data" <<<"until mainMenuScene" >/dev/null
python3 - "$data/server/server.sqlite" <<'END'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
page, = db.execute("SELECT rootpage FROM sqlite_schema WHERE name = 'players_by_display_id'").fetchone()
size, = db.execute("PRAGMA page_size").fetchone()
shown, = db.execute("SELECT display_id FROM players WHERE computer = 0").fetchone()
db.close()
data = bytearray(open(sys.argv[1], "rb").read())
at = data.index(shown.encode(), (page - 1) * size, page * size)
data[at] = ord("A") if data[at] != ord("A") else ord("B")
open(sys.argv[1], "wb").write(data)
END
cp "$data/server/server.sqlite" "$scratch/before.sqlite"
said="$data/server/server.sqlite is damaged: the integrity check finds row"
refuses "$said" timeout 60 "$build/craterline-server" --port 0 --data-dir "$data/server"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$said" timeout 60 "$build/craterline" --data-dir "$data"
cmp -s "$data/server/server.sqlite" "$scratch/before.sqlite" || fail "the damaged file was changed"
# A killed server's log beside an emptied file holds the accounts: both refuse to start anew over it.
"$build/craterline-drive" --account beginner --data-dir "$(damaged)" <<<"until mainMenuScene" >/dev/null
data=$scratch/damaged
python3 - "$data/server/server.sqlite" "$scratch/kept.sqlite-wal" <<'END'
import shutil, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE players SET gems = gems + 1")
db.commit()
shutil.copy(sys.argv[1] + "-wal", sys.argv[2])  # before the close folds the log into the file
END
: >"$data/server/server.sqlite" && cp "$scratch/kept.sqlite-wal" "$data/server/server.sqlite-wal"
said="$data/server/server.sqlite is lost: the file is empty, but its log $data/server/server.sqlite-wal holds"
refuses "$said" timeout 60 "$build/craterline-server" --port 0 --data-dir "$data/server"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$said" timeout 60 "$build/craterline" --data-dir "$data"
cmp -s "$data/server/server.sqlite-wal" "$scratch/kept.sqlite-wal" || fail "the log was changed"
[[ ! -s "$data/server/server.sqlite" ]] || fail "the emptied file was written to"
data=$(damaged) && mkdir "$data/settings.db"
refuses "$data/settings.db" timeout 60 "$build/craterline" --data-dir "$data"
# Even root cannot write to what is made unchangeable, where the file system allows that.
locked() {
    local path=$1 code=0
    shift
    chattr +i "$path" || return 0
    "$@" || code=$?
    chattr -i "$path"
    return $code
}
data=$(damaged) && touch "$data/settings.db"
if chattr +i "$data/settings.db" 2>/dev/null && chattr -i "$data/settings.db"; then
    refuses "cannot write to $data/settings.db" locked "$data/settings.db" "$build/craterline" --data-dir "$data"
    refuses "cannot write to the data folder $data" locked "$data" "$build/craterline" --data-dir "$data"
fi

# The player of the server inside the game is kept when that server's database is emptied or gone, and comes back, the
# same, when the file is put back.
data=$(damaged)
"$build/craterline-drive" --account beginner --data-dir "$data" <<<"until mainMenuScene" >/dev/null
id=$(cat "$data/accounts/built-in/settings.db.playerid")
mkdir "$scratch/kept" && mv "$data"/server/server.sqlite* "$scratch/kept"
: >"$data/server/server.sqlite"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$data/server/server.sqlite is empty or gone" \
    timeout 60 "$build/craterline" --data-dir "$data"
rm "$data/server/server.sqlite"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 refuses "$data/server/server.sqlite is empty or gone" \
    timeout 60 "$build/craterline" --data-dir "$data"
mv "$scratch"/kept/* "$data/server"
"$build/craterline-drive" --account beginner --data-dir "$data" <<<"until mainMenuScene" >/dev/null
[[ $(cat "$data/accounts/built-in/settings.db.playerid") == "$id" ]] || fail "the player did not come back"

# An id kept the old way, in the device's file, with no tables to tell its server by, is kept as well when the
# database is gone.
rm -r "$data/accounts" "$data"/server/server.sqlite*
/usr/bin/python3 - "$data/settings.db" "$id" <<'END'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    db.execute("INSERT OR REPLACE INTO setting (key, value) VALUES ('playerid', ?)", (sys.argv[2],))
END
printf '%s' "$id" >"$data/settings.db.playerid"
# The warning that the id stays where it was comes first.
said=$(SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 60 "$build/craterline" --data-dir "$data" 2>&1) &&
    fail "the game started over a player kept the old way"
[[ $said == *"server.sqlite is empty or gone, and the player that it made is kept in $data/settings.db" ]] ||
    fail "the game said: $said"
[[ $(cat "$data/settings.db.playerid") == "$id" ]] || fail "the player kept the old way was not kept"
