"""The other end of the network tests, written with libraries that share no code with the game: peer.py ROLE [PORT].

A server prints its port and runs until its input closes. A client prints "ok" when all went as it should.
"""

import asyncio
import sys

import aiohttp
import socketio
from aiohttp import web

SOCKET_PATH = "/socket.io/?EIO=4&transport=websocket"


async def server():
    sockets = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=30)

    @sockets.event
    async def connect(sid, environ):
        await sockets.save_session(sid, {"query": environ["QUERY_STRING"]})

    @sockets.on("Echo")
    async def echo(sid, *arguments):
        await sockets.emit("echoed", arguments, to=sid)

    @sockets.on("Query")
    async def query(sid):
        await sockets.emit("query", (await sockets.get_session(sid))["query"], to=sid)

    @sockets.on("Kick")
    async def kick(sid):
        await sockets.disconnect(sid)

    async def redirect(request):
        raise web.HTTPFound(request.query["to"])

    async def text(_):
        return web.Response(text="arrived")

    async def stall(request):
        response = web.StreamResponse(headers={"Content-Length": "100"})
        await response.prepare(request)
        await response.write(b"x" * 25)
        await asyncio.Event().wait()

    async def raw(request):
        """Connects, then sends one frame of the test's choice and keeps silent."""
        socket = web.WebSocketResponse()
        await socket.prepare(request)
        await socket.send_str('0{"sid":"x","pingInterval":%s,"pingTimeout":0}' % request.query["silence"])
        await socket.receive()
        await socket.send_str("40")
        await socket.send_str(request.query["frame"])
        async for reply in socket:
            await socket.send_json(reply.data, dumps=lambda data: f'42["heard","{data}"]')
        return socket

    async def sizeless(request):
        """Any file, by its path after /sizeless; asked only for its size, it fails."""
        if request.method == "HEAD":
            return web.Response(status=500)
        return web.FileResponse("/" + request.match_info["path"])

    app = web.Application()
    sockets.attach(app)
    app.add_routes([web.get(f"/{page.__name__}", page) for page in (redirect, text, stall, raw)])
    app.add_routes([web.get("/sizeless/{path:.*}", sizeless)])
    runner = web.AppRunner(app)
    await runner.setup()
    await web.TCPSite(runner, "127.0.0.1", 0).start()
    print(runner.addresses[0][1], flush=True)
    await asyncio.to_thread(sys.stdin.read)


async def connected_client(port):
    client, inbox = socketio.AsyncClient(reconnection=False), asyncio.Queue()

    @client.on("*")
    async def any_event(*event):
        await inbox.put(event)

    await client.connect(f"http://127.0.0.1:{port}?PlayerId=a%20b", transports=["websocket"], wait_timeout=30)
    assert await inbox.get() == ("welcome", "a b")
    return client, inbox


async def client(port):
    player, inbox = await connected_client(port)
    for arguments in [(), ({"Name": "تانک", "Heights": [1.5, 2] * 20000},), ([1, 2],)]:
        await player.emit("Echo", arguments)
        assert await inbox.get() == ("echoed", *arguments)
    await player.emit("Throw")
    await player.emit("Echo", 1, callback=print)
    assert await inbox.get() == ("echoed", 1)
    await player.disconnect()


async def joined_socket(session, port):
    socket = await session.ws_connect(f"http://127.0.0.1:{port}{SOCKET_PATH}")
    assert (await socket.receive_str()).startswith("0{")
    await socket.send_str("40")
    assert (await socket.receive_str()).startswith("40{")
    assert (await socket.receive_str()).startswith('42["welcome"')
    return socket


async def vandal(port):
    bystander, inbox = await connected_client(port)
    oversized = '42["Echo","' + "x" * 1_100_000 + '"]'
    frames = ["", "9", "42", "42[", "42[]", "42[7]", '42{"a":1}', '42/other,["Echo"]', "42" + "[" * 9999, "40", oversized]
    async with aiohttp.ClientSession() as session:
        for frame in [*frames, b'42["Echo"]']:
            socket = await joined_socket(session, port)
            try:
                await (socket.send_bytes if isinstance(frame, bytes) else socket.send_str)(frame)
            except OSError:  # closed before the whole frame was out
                continue
            assert (await socket.receive()).type != aiohttp.WSMsgType.TEXT, frame[:20]
    await bystander.emit("Echo", 1)
    assert await inbox.get() == ("echoed", 1)
    await bystander.disconnect()


async def sleeper(port):
    """Answers two pings, then no more."""
    async with aiohttp.ClientSession() as session:
        socket = await joined_socket(session, port)
        for _ in range(2):
            assert await socket.receive_str() == "2"
            await socket.send_str("3")
        assert [message.data async for message in socket] == ["2"]


if __name__ == "__main__":
    asyncio.run(asyncio.wait_for(globals()[sys.argv[1]](*sys.argv[2:]), timeout=120))
    print("ok")
