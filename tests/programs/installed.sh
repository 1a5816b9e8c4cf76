# The game put on the machine as a desktop's games are: installed under a prefix with its menu entry, icons, listing
# and manual pages, and both programs working from there.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY
id=example.craterline.Craterline
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/craterline bin/craterline-server share/craterline/files.txt share/craterline/tables \
    share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
    share/man/man6/craterline.6 share/man/man6/craterline-server.6; do
    [[ -e $prefix/$file ]] || fail "not installed: $file"
done
for size in 16 22 24 32 48 64 128 256 512; do
    [[ -s $prefix/share/icons/hicolor/${size}x$size/apps/$id.png ]] || fail "no icon of $size pixels"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >"$scratch/listing" ||
    fail "the listing: $(cat "$scratch/listing")"
grep -q "^Name\[fa\]=" "$prefix/share/applications/$id.desktop" || fail "the menu entry has no Persian name"
grep -q "^Comment\[ar\]=" "$prefix/share/applications/$id.desktop" || fail "the menu entry has no Arabic comment"

version=$(grep -o 'release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" | cut -d'"' -f2)
[[ $("$prefix/bin/craterline" --version) == "craterline $version" ]] || fail "the game's version is not $version"
[[ $("$prefix/bin/craterline-server" --version) == "craterline-server $version" ]] || fail "the server's version"
[[ $("$prefix/bin/craterline-server" --help) == *"Usage: craterline-server [OPTIONS]"* ]] || fail "the server's help"

# The installed server gives its first answer, which lists the files it serves from the installed assets.
"$prefix/bin/craterline-server" --port 0 --data-dir "$scratch/server" >"$scratch/listening" &
server=$!
until grep -qs "listening on" "$scratch/listening"; do
    kill -0 $server 2>/dev/null || fail "the installed server ended"
    sleep 0.1
done
address=$(sed -n 's/listening on //p' "$scratch/listening")
/usr/bin/python3 - "$address" <<'PYTHON' || fail "the installed server did not answer"
import sys, threading, socketio
answered = threading.Event()
client = socketio.Client()
client.on("getDownloadableAssetsComplete", lambda answer: answered.set() if answer["data"] else None)
client.connect(f"http://{sys.argv[1]}", transports=["websocket"])
client.emit("GetDownloadableAssets")
heard = answered.wait(30)
client.disconnect()
sys.exit(0 if heard else 1)
PYTHON
kill -TERM $server
wait $server || fail "the installed server did not stop cleanly"

# The installed game draws its first picture on the offscreen driver, and stops when asked.
export SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
CRATERLINE_FIRST_PICTURE=$scratch/first.png "$prefix/bin/craterline" --data-dir "$scratch/data" 2>"$scratch/errors" &
game=$!
deadline=$((SECONDS + 120))
until [[ -s $scratch/first.png ]]; do
    kill -0 $game 2>/dev/null || fail "the installed game ended: $(cat "$scratch/errors")"
    ((SECONDS < deadline)) || fail "the installed game drew nothing"
    sleep 0.2
done
kill -TERM $game
wait $game || fail "the installed game did not quit cleanly: $(cat "$scratch/errors")"
colours=$(/usr/bin/python3 -c "import sys; from PIL import Image; print(len(Image.open(sys.argv[1]).getcolors(1 << 24)))" \
    "$scratch/first.png")
((colours > 100)) || fail "the first picture is blank"

# Moved where neither folder is, the game says where it looked.
mkdir -p "$scratch/moved/bin"
cp "$prefix/bin/craterline" "$scratch/moved/bin"
said=$("$scratch/moved/bin/craterline" --data-dir "$scratch/data" 2>&1) && fail "the moved game started"
[[ $said == *"$scratch/moved/bin/assets"*"$scratch/moved/share/craterline"* ]] || fail "the moved game said: $said"
