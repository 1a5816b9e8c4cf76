"""A hanging flag for each tank level: five cloths, each with one to three marks of rank."""

from _tank_pen import disc, document, flat, join, line, plate, rod, star

CLOTHS = (("olive", "#fff6e0"), ("blue", "#fff6e0"), ("red", "#fff6e0"), ("violet", "#ffdc52"), ("night", "#ffdc52"))
HEMS = (
    "-34,50 34,50 34,-48 -34,-48",
    "-34,50 34,50 34,-36 0,-58 -34,-36",
    "-34,50 34,50 34,-58 0,-40 -34,-58",
    "-34,50 34,50 34,-54 17,-42 0,-60 -17,-42 -34,-54",
    "-36,50 36,50 32,-10 42,-56 17,-42 0,-62 -17,-42 -42,-56 -32,-10",
)


def flag(rank, count):
    cloth, thread = CLOTHS[rank]
    chevron = flat("-18,2 0,13 18,2 18,-9 0,2 -18,-9", thread)
    mark = chevron if rank < 2 else star(0, 0, 14, thread if rank == 2 else "gold", 8 if rank == 4 else 5, 0.55)
    marks = join(mark.at(0, 4 + 26 * (i - (count - 1) / 2)) for i in range(count))
    braid = line("M-25,50 L-25,-60 M25,50 L25,-60", thread, 3, 0.25 * rank)
    bar = (
        rod("M-40,52 L40,52", "#ffdc52" if rank > 2 else "#d18b47") + disc(-43, 52, 6, "gold") + disc(43, 52, 6, "gold")
    )
    return plate(HEMS[rank], cloth, 3, braid) + marks + bar


def sprites():
    for level in range(15):
        yield f"flag_{level + 1}", document(flag(level // 3, level % 3 + 1), None, 0.625, frame=(-52, -66, 52, 62))
