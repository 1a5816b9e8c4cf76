"""A player on a slow link, as the game behaves at sign-in: slow_reader.py PORT RATE SECONDS [OPTIONS].

Unless given --player, it signs up on a first, quick connection; then it connects again with its id and reads RATE
bytes a second. It sends the game's start-up requests, repeats each one every second until its answer arrives, and
answers every ping as it reads it. After SECONDS (or once the server hangs up) it prints one line of JSON: how many of
the start-up requests were answered, how many answers came more than once, the bytes read, and the second at which the
server hung up (null if it did not). With --stop-reading-after it reads nothing more from that second on, and waits for
the server to hang up."""

import argparse
import base64
import json
import os
import random
import select
import socket
import struct
import time

# The game's sign-in, its static tables and the main menu's first requests, with the answers they wait for.
START_UP = [
    ("Login", None, "loginComplete"),
    ("GetVersion", None, "getVersionComplete"),
    ("GetDownloadableAssets", None, "getDownloadableAssetsComplete"),
    ("RequestAvailableAmmoBuy", None, "requestAvailableAmmoBuyComplete"),
    ("RequestAvailableTankBuy", None, "requestAvailableTankBuyComplete"),
    ("GetBundles", None, "getBundlesComplete"),
    ("GetEncLevels", None, "getEncLevelsComplete"),
    ("GetTutorialSteps", None, "getTutorialStepsComplete"),
    ("GetGameConfig", None, "getGameConfigComplete"),
    ("RequestReferralGifts", None, "requestreferralGiftsComplete"),
    ("RequestSkins", None, "requestSkinsComplete"),
    ("RequestAvailableAvatarBuy", None, "requestAvailableAvatarBuyComplete"),
    ("GetPlayerDetails", {}, "getPlayerDetailsComplete"),
    ("GetShop", None, "getShopComplete"),
    ("GetPlayerPass", {"PassId": 0, "PrPassId": 0}, "getPlayerPassComplete"),
    ("RequestPlayerTank", None, "requestPlayerTankComplete"),
    ("GetReferralFriends", None, "getReferralFriendsComplete"),
]


class Socket:
    """A WebSocket of its own making, so that nothing reads ahead of the throttle."""

    def __init__(self, port, query):
        self.raw = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        # From an address of its own, so that sign-ups of several runs are not one address's.
        self.raw.bind((f"127.{random.randrange(1, 255)}.{random.randrange(256)}.{random.randrange(1, 255)}", 0))
        self.raw.connect(("127.0.0.1", port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.raw.sendall(
            (
                f"GET /socket.io/?EIO=4&transport=websocket{query} HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                "Sec-WebSocket-Version: 13\r\n\r\n"
            ).encode()
        )
        self.pending = b""
        while b"\r\n\r\n" not in self.pending:
            self.pending += self.raw.recv(1)
        assert self.pending.startswith(b"HTTP/1.1 101"), self.pending
        self.pending = b""
        self.message = b""
        self.closed = False
        self.read = 0

    def send(self, text):
        data, mask = text.encode(), os.urandom(4)
        size = len(data)
        head = struct.pack("!B", 0x81)
        if size < 126:
            head += struct.pack("!B", 0x80 | size)
        elif size < 65536:
            head += struct.pack("!BH", 0x80 | 126, size)
        else:
            head += struct.pack("!BQ", 0x80 | 127, size)
        try:
            self.raw.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))
        except ConnectionError:
            self.closed = True

    def take(self, most):
        """Reads at most `most` bytes that have arrived; False once the server has hung up."""
        if most > 0 and select.select([self.raw], [], [], 0)[0]:
            try:
                data = self.raw.recv(most)
            except ConnectionError:
                data = b""
            if not data:
                self.closed = True
            self.pending += data
            self.read += len(data)
        return not self.closed

    def messages(self):
        """The whole text messages among what was read."""
        while len(self.pending) >= 2:
            first, second = self.pending[0], self.pending[1] & 0x7F
            start = 2
            if second == 126:
                if len(self.pending) < 4:
                    return
                (second,) = struct.unpack("!H", self.pending[2:4])
                start = 4
            elif second == 127:
                if len(self.pending) < 10:
                    return
                (second,) = struct.unpack("!Q", self.pending[2:10])
                start = 10
            if len(self.pending) < start + second:
                return
            payload, self.pending = self.pending[start : start + second], self.pending[start + second :]
            opcode = first & 0x0F
            if opcode == 8:
                self.closed = True
                return
            if opcode in (0, 1):
                self.message += payload
                if first & 0x80:
                    yield self.message.decode()
                    self.message = b""


def hung_up(raw):
    """Whether the server has hung up, looking without taking what it sent."""
    watch = select.poll()
    watch.register(raw, select.POLLRDHUP)
    return any(events & (select.POLLRDHUP | select.POLLHUP | select.POLLERR) for _, events in watch.poll(0))


def event(name, data):
    return "42" + json.dumps([name] if data is None else [name, data])


def sign_up(port):
    link = Socket(port, "")
    link.send("40")
    link.send(event("SignUp", {"GMail": "", "displayName": "Slow", "Avatar": 1, "Version": 2011}))
    while True:
        link.take(65536)
        for message in link.messages():
            if message.startswith('42["signUpComplete"'):
                return json.loads(message[2:])[1]["Id"]
        assert not link.closed
        time.sleep(0.01)


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("port", type=int)
    arguments.add_argument("rate", type=int)
    arguments.add_argument("seconds", type=float)
    arguments.add_argument("--stop-reading-after", type=float, default=None)
    arguments.add_argument("--player", help="an id that the server knows, in place of a new one")
    options = arguments.parse_args()

    player = options.player or sign_up(options.port)
    link = Socket(options.port, f"&PlayerId={player}")
    link.send("40")
    started = time.monotonic()
    heard = {answer: 0 for _, _, answer in START_UP}
    asked = {}
    dropped = None
    tick = 0.05
    while time.monotonic() - started < options.seconds:
        now = time.monotonic() - started
        reading = options.stop_reading_after is None or now < options.stop_reading_after
        if not link.take(int(options.rate * now) - link.read if reading else 0):
            dropped = round(now, 1)
            break
        for message in link.messages():
            if message == "2":
                link.send("3")
            elif message.startswith("42"):
                name = json.loads(message[2:])[0]
                if name in heard:
                    heard[name] += 1
        for request, data, answer in START_UP:
            if heard[answer] == 0 and now - asked.get(request, -1) >= 1:
                asked[request] = now
                link.send(event(request, data if request != "Login" else {"PlayerId": player}))
        if not reading and hung_up(link.raw):
            dropped = round(now, 1)
            break
        time.sleep(tick)
    print(
        json.dumps(
            {
                "answered": sum(1 for count in heard.values() if count),
                "twice": sum(1 for count in heard.values() if count > 1),
                "read": link.read,
                "dropped": dropped,
            }
        ),
        flush=True,
    )


if __name__ == "__main__":
    main()
