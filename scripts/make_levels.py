#!/usr/bin/python3
"""Writes content/levels/01.json .. 40.json from the table of levels below.

Each level is written out by hand here: its moment (what makes it a level of its own), its
look, its cars by kind, lane and place, its props and its finish. The script only turns the
table into files and checks what a designer slips on: cars that overlap, a car that would
drive into the one ahead of it in its lane, a first car out of reach of a full pull, things
off the road. Run it after editing the table and commit the files it writes:

    /usr/bin/python3 scripts/make_levels.py          # writes content/levels/NN.json
    /usr/bin/python3 scripts/make_levels.py --list   # prints the table: number, moment, cars, kinds, look
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")

# Lanes across the road (x), the wheel's lane in the middle.
L, C, R = -1.9, 0.0, 1.9
# Length, width and speed of every kind (speed: its file's startMoveSpeed); length and width
# with the bumpers, which stand out a little past the body.
KINDS = {
    "hatchback": (3.7, 1.9, 11), "sedan": (4.5, 2.0, 10), "van": (4.9, 2.1, 8), "pickup": (5.3, 2.1, 9),
    "sports-car": (4.7, 2.1, 13), "box-truck": (7.5, 2.4, 7), "bus": (9.9, 2.5, 7),
}
LOOKS = {"day": "looks/01-day.json", "dusk": "looks/02-dusk.json", "overcast": "looks/03-overcast.json",
         "night": "looks/04-night.json"}
SHORT = {"hatchback": "H", "sedan": "S", "van": "V", "pickup": "P", "sports-car": "X", "box-truck": "T", "bus": "B"}


def car(kind, lane, z, speed=None):
    c = {"kind": kind, "lane": lane, "z": z}
    if speed is not None:
        c["speed"] = speed
    return c


def convoy(kinds, lane, start, gap, speed=None):
    """Cars one behind the other in `lane`, `gap` metres of road between them."""
    cars, z = [], start
    for kind in kinds:
        length = KINDS[kind][0]
        z += length / 2
        cars.append(car(kind, lane, round(z, 1), speed))
        z += length / 2 + gap
    return cars


def spread(kinds, lanes, start, step):
    """One car every `step` metres, taking the lanes in turn."""
    return [car(k, lanes[i % len(lanes)], start + i * step) for i, k in enumerate(kinds)]


def prop(kind, x, z, coins=False, **extra):
    p = {"kind": kind, "position": [x, 0, z]}
    if coins:
        p["coins"] = True
    p.update(extra)
    return p


def finish(segments, walls, spacing=2, **extra):
    f = {"segmentCount": segments, "wallCount": walls, "wallSegmentSpacing": spacing}
    f.update(extra)
    return f


H, S, V, P, X, T, B = "hatchback", "sedan", "van", "pickup", "sports-car", "box-truck", "bus"

# number: (moment, look, road length, cars, props, finish)
LEVELS = [
    ("First Wheel", "day", 200,
     [car(H, C, 32), car(H, C, 96)],
     # The crates pay nothing here: the first upgrade should take a level or two of wrecking.
     [prop("crate", 0, 20), prop("bump", 0, 60), prop("crate", 0, 140)],
     finish(8, 2, 3)),
    ("Two Ahead", "day", 220,
     [car(H, C, 30), car(S, C, 84), car(H, C, 140)],
     [prop("bump", 0, 14), prop("crate", 0, 22, True), prop("crate", 0, 120, True)],
     # A gentle step: the second level should not leave the first far behind.
     finish(10, 2, 3, multipliersStep=0.035)),
    ("Crate Alley", "dusk", 240,
     [car(S, C, 34), car(H, C, 100), car(S, C, 170)],
     [prop("crate", -1.2, 20, True), prop("crate", 1.2, 50, True), prop("crate", 0, 72, True),
      prop("crate", -1.0, 130, True), prop("crate", 1.0, 150)],
     finish(11, 3, 3)),
    ("Side Step", "day", 260,
     [car(H, C, 30), car(S, -1.2, 80), car(H, -1.2, 126), car(V, 1.2, 180), car(S, C, 226)],
     [prop("bump", 0, 14), prop("barrels", -1.5, 104, True), prop("crate", 1.5, 160, True)],
     finish(12, 3, 3)),
    ("Sunday Drivers", "overcast", 260,
     [car(V, C, 32, 6), car(S, C, 78, 6), car(V, C, 124, 6), car(H, C, 170, 6), car(S, C, 214, 6)],
     [prop("bump", 0, 16), prop("crate", 0, 56, True), prop("barrels", 0, 148, True)],
     finish(12, 3, 2)),
    ("Pickup Day", "day", 280,
     [car(P, C, 32), car(H, L, 76), car(P, R, 122), car(S, C, 170), car(P, C, 220)],
     [prop("crate", 0, 20, True), prop("barrels", 1.5, 100, True), prop("crate", -1.5, 196, True)],
     finish(13, 3, 3)),
    ("Gantry Drop", "dusk", 280,
     [car(S, C, 34), car(V, C, 92), car(H, C, 150), car(P, C, 214)],
     [prop("hanging", 0, 70, True), prop("hanging", 0, 130, True, reach=36), prop("hanging", 0, 192, True)],
     finish(13, 4, 2)),
    ("Night Run", "night", 300,
     [car(H, C, 30), car(S, 1.1, 74), car(V, -1.1, 118), car(P, C, 164), car(S, C, 214)],
     [prop("bump", 0, 14), prop("crate", 0, 52, True), prop("barrels", 0, 140, True), prop("crate", 1, 240, True)],
     finish(14, 4, 2)),
    ("Speedsters", "day", 320,
     [car(X, C, 34, 13), car(X, L, 84, 14), car(H, C, 130), car(X, R, 178, 14), car(X, C, 236, 14)],
     [prop("crate", 0, 20, True), prop("bump", 0, 110), prop("crate", 0, 206, True)],
     finish(14, 4, 2)),
    ("Road Works", "overcast", 300,
     [car(V, C, 32), car(H, L, 84), car(S, C, 128), car(P, R, 176), car(V, C, 226)],
     [prop("cones", 0, 18, True), prop("barrier", 0, 60, True), prop("tyres", -1.5, 104, True),
      prop("cones", 1.0, 150), prop("barrier", 0, 200, True)],
     finish(15, 4, 2)),
    ("Pile-up", "day", 260,
     convoy([S, H, V, S, H, P], C, 30, 4.0, 6),
     [prop("bump", 0, 16), prop("crate", 0, 26, True), prop("barrels", 0, 120, True)],
     finish(17, 5, 2, multipliersStep=0.16)),
    ("Ramp Jump", "dusk", 320,
     [car(H, C, 34), car(S, C, 90)] + convoy([V, P, S], C, 150, 2.0, 7) + [car(H, L, 236)],
     [prop("ramp", 0, 60, True), prop("ramp", 0, 130, True), prop("crate", 0, 200, True)],
     finish(16, 4, 3)),
    ("Box Truck", "day", 330,
     [car(S, C, 34), car(T, C, 86), car(H, L, 134), car(P, R, 180), car(T, C, 232), car(V, C, 290)],
     [prop("cones", 0, 18, True), prop("tyres", 1.5, 110, True), prop("crate", 0, 262, True)],
     finish(16, 5, 2)),
    ("Convoy", "overcast", 340,
     convoy([V, P, V, T, V, P, V], C, 30, 18, 8),
     [prop("bump", 0, 16), prop("crate", -1.2, 24, True), prop("barrels", 1.2, 200, True)],
     finish(16, 5, 2)),
    ("Wide Finish", "day", 340,
     spread([H, S, P, V, X, S, H], [C, L, R], 34, 38),
     [prop("crate", 0, 20, True), prop("barrels", 0, 140, True), prop("crate", 1.5, 290, True)],
     finish(20, 5, 3, segmentWidth=14, bricksPerRow=16)),
    ("Narrow Finish", "night", 340,
     spread([S, H, V, P, S, H, V], [C, R, L], 32, 40),
     [prop("bump", 0, 16), prop("crate", 0, 60, True), prop("hanging", 0, 200, True), prop("crate", 0, 300, True)],
     finish(18, 6, 2, segmentWidth=5, bricksPerRow=6)),
    ("Bus Stop", "day", 360,
     [car(H, C, 32), car(S, L, 76), car(B, C, 130), car(P, R, 184), car(H, C, 226), car(B, C, 280), car(S, L, 330)],
     [prop("crate", 0, 20, True), prop("cones", 0, 104, True), prop("barrels", -1.5, 254, True)],
     finish(18, 5, 2)),
    ("Tyre Wall", "dusk", 360,
     spread([P, S, V, H, T, S, P, H], [C, L, R, C], 32, 38),
     [prop("tyres", 0, 20, True), prop("tyres", -1.5, 90, True), prop("tyres", 1.5, 170, True),
      prop("tyres", 0, 250, True), prop("tyres", 0, 320)],
     finish(18, 6, 2)),
    ("Zigzag", "overcast", 370,
     spread([H, S, H, X, S, H, P, X], [-1.1, 1.1], 30, 40),
     [prop("bump", 0, 14), prop("crate", -1.5, 50, True), prop("crate", 1.5, 130, True), prop("crate", -1.5, 210, True),
      prop("crate", 1.5, 290, True)],
     finish(19, 6, 2)),
    ("Night Convoy", "night", 380,
     convoy([T, V, T, P, T, V, T, P], C, 28, 14, 7),
     [prop("cones", 0, 18, True), prop("barrier", 0, 160, True), prop("crate", 0, 340, True)],
     finish(19, 6, 2)),
    ("Double Gantry", "day", 390,
     spread([S, V, P, H, T, S, V, P, H], [C], 34, 38),
     [prop("hanging", 0, 90, True), prop("hanging", 0, 100), prop("hanging", 0, 240, True), prop("hanging", 0, 250),
      prop("crate", 0, 20, True)],
     finish(20, 6, 2)),
    ("Rush Hour", "dusk", 360,
     convoy([V, S, H, P, X], C, 30, 3, 8) + convoy([H, S], L, 110, 3, 9) + convoy([P, S], R, 150, 3, 10),
     [prop("bump", 0, 16), prop("crate", 0, 26, True), prop("cones", 0, 120, True), prop("barrels", 0, 220, True),
      prop("crate", 0, 300, True)],
     finish(23, 6, 2)),
    ("Barrier Run", "overcast", 390,
     spread([P, V, S, T, H, P, S, V, X], [C, -1.1, 1.1], 34, 36),
     [prop("barrier", 0, 20, True), prop("barrier", 0, 100, True), prop("barrier", 0, 170, True),
      prop("barrier", 0, 250, True), prop("cones", 0, 320, True)],
     finish(20, 7, 2)),
    ("Three Lanes", "day", 380,
     [car(S, L, 34), car(H, C, 42), car(P, R, 50),
      car(V, L, 120), car(S, C, 128), car(H, R, 136),
      car(S, L, 210), car(P, C, 218), car(X, R, 226), car(T, C, 300)],
     [prop("crate", 0, 20, True), prop("tyres", 0, 80, True), prop("crate", 0, 170, True), prop("barrels", 0, 260, True)],
     # Only one car of each row can be had: a steeper finish makes up for the two missed.
     finish(21, 7, 2, multipliersStep=0.24)),
    ("Ramp Chain", "dusk", 420,
     spread([H, S, P, V, X, S, H, P, T, S], [C], 34, 36),
     [prop("ramp", 0, 54, True), prop("ramp", 0, 126, True), prop("ramp", 0, 198, True), prop("ramp", 0, 270, True),
      prop("crate", 0, 20, True)],
     finish(21, 6, 3)),
    ("Heavy Load", "overcast", 420,
     spread([T, B, V, T, P, B, T, V, B, T], [C, L, R], 34, 36),
     [prop("cones", 0, 18, True), prop("barrels", 0, 140, True), prop("tyres", 0, 260, True), prop("crate", 0, 380, True)],
     finish(22, 7, 2, multipliersStep=0.14)),
    ("Sports Club", "day", 420,
     spread([X, X, S, X, X, H, X, X, S, X], [C, -1.0, C, 1.0], 34, 36),
     [prop("bump", 0, 16), prop("crate", 0, 24, True), prop("ramp", 0, 170, True), prop("crate", 0, 300, True)],
     finish(24, 7, 2, multipliersStep=0.21)),
    ("Long Haul", "dusk", 460,
     spread([S, V, P, H, T, S, B, V, P, H, S], [C, L, C, R], 34, 37),
     [prop("crate", 0, 20, True), prop("bump", 0, 100), prop("hanging", 0, 200, True), prop("tyres", 0, 300, True),
      prop("barrier", 0, 380, True), prop("crate", 0, 425, True)],
     finish(22, 7, 2)),
    ("Fog Bank", "overcast", 430,
     spread([V, S, H, P, S, T, H, V, S, P, X], [C, R, L], 32, 34),
     [prop("cones", 0, 16, True), prop("crate", 0, 110, True), prop("crate", 0, 220, True), prop("barrels", 0, 330, True)],
     finish(22, 8, 2, multipliersStep=0.21)),
    ("Big Pile-up", "day", 360,
     convoy([B, S, H, V, P, S, H, T, S, V, H], C, 28, 6.0, 5),
     [prop("bump", 0, 16), prop("crate", 0, 26, True), prop("barrels", 0, 250, True)],
     finish(23, 8, 2)),
    ("Night Works", "night", 440,
     spread([P, V, S, T, H, P, V, S, B, H, P, S], [C, L, R], 34, 32),
     [prop("cones", 0, 18, True), prop("barrier", 0, 80, True), prop("tyres", 0, 150, True), prop("cones", 0, 220, True),
      prop("barrier", 0, 290, True), prop("tyres", 0, 360, True)],
     finish(23, 8, 2)),
    ("Wide Open", "day", 450,
     spread([S, H, P, V, X, S, T, H, P, V, S, X], [-1.1, C, 1.1], 32, 34),
     [prop("crate", 0, 20, True), prop("ramp", 0, 150, True), prop("barrels", 0, 300, True)],
     finish(25, 6, 3, segmentWidth=14, bricksPerRow=16)),
    ("Gauntlet", "dusk", 440,
     spread([H, S, V, P, T, S, H, V, P, S, H, X], [C], 32, 34),
     [prop("hanging", 0, 60, True), prop("barrier", -2.2, 120, True), prop("barrier", 2.2, 120, True), prop("hanging", 0, 180, True),
      prop("barrier", -2.2, 250, True), prop("barrier", 2.2, 250, True), prop("hanging", 0, 320, True)],
     finish(24, 10, 2, segmentWidth=5, bricksPerRow=6)),
    ("Bus Convoy", "overcast", 460,
     convoy([B, T, B, V, B, T, B, P, B, T, B, V], C, 28, 10, 7),
     [prop("cones", 0, 18, True), prop("crate", 0, 26, True), prop("tyres", 0, 300, True)],
     finish(24, 8, 2, multipliersStep=0.16)),
    ("Lane Change", "day", 440,
     [car(k, lane, 32 + 30 * i) for i, (k, lane) in enumerate(
         [(H, -1.5), (S, -1.5), (P, -1.5), (V, -1.5), (X, 0), (S, 1.5), (H, 1.5), (T, 1.5), (P, 0), (S, -1.5),
          (V, -1.5), (H, 0), (X, 0)])],
     [prop("cones", 0, 150, True), prop("cones", 0, 280, True), prop("barrier", 0, 380, True)],
     finish(24, 8, 2)),
    ("Crate Storm", "dusk", 450,
     spread([S, H, V, P, S, T, H, X, V, S, P, H, S], [C, -1.0, 1.0], 32, 32),
     [prop("crate", x, z, True) for x, z in [(-1.5, 20), (1.5, 40), (0, 70), (-1.5, 100), (1.5, 130), (0, 160), (-1.5, 190),
                                             (1.5, 220), (0, 250), (-1.5, 280), (1.5, 310), (0, 340), (0, 400)]],
     finish(24, 8, 2)),
    ("Dusk Rally", "dusk", 440,
     spread([X, S, X, P, X, T, X, H, X, B, X, S, X], [C, -1.1, 1.1], 32, 30),
     [prop("ramp", 0, 100, True), prop("ramp", 0, 230, True), prop("ramp", 0, 360, True), prop("crate", 0, 20, True)],
     finish(25, 8, 2, multipliersStep=0.22)),
    ("Gantry Row", "overcast", 460,
     convoy([V, S, P, T, H, V, S, P, T, H, V, S, P, H], C, 30, 14, 8),
     [prop("hanging", 0, z, True, reach=34) for z in (100, 160, 220, 280, 340)] + [prop("crate", 0, 24, True)],
     finish(25, 9, 2)),
    ("Midnight", "night", 470,
     spread([B, S, P, V, T, H, X, S, B, P, V, T, H, S], [C, R, L], 32, 30),
     [prop("cones", 0, 16, True), prop("barrier", 0, 110, True), prop("ramp", 0, 200, True), prop("tyres", 0, 290, True),
      prop("barrier", 0, 380, True), prop("crate", 0, 445, True)],
     finish(25, 9, 2)),
    ("Grand Finale", "night", 480,
     spread([S, H, V, P, X, T, B, S, H, V, P, X, T, B, S], [C, L, R], 32, 29),
     [prop("cones", 0, 16, True), prop("crate", 0, 26, True), prop("ramp", 0, 120, True), prop("hanging", 0, 200, True),
      prop("barrier", 0, 280, True), prop("tyres", 0, 360, True), prop("barrels", 0, 420, True), prop("crate", 0, 455, True)],
     finish(25, 10, 2, segmentWidth=12, bricksPerRow=14)),
]

ROAD_START = -15.0
ROAD_WIDTH = 8.0


def check(number, moment, length, cars, props):
    where = f"level {number} ({moment})"
    end = ROAD_START + length
    first = min(c["z"] for c in cars)
    # A full pull without upgrades starts the wheel at 28 units a second, which its drive holds:
    # the first car is within about a second and a quarter of it.
    assert first < 35, f"{where}: first car at {first}, out of reach of a full pull"
    for c in cars:
        l, w, _ = KINDS[c["kind"]]
        assert abs(c["lane"]) + w / 2 <= ROAD_WIDTH / 2, f"{where}: {c['kind']} hangs off the road"
        assert 10 < c["z"] < end - 10, f"{where}: car at {c['z']} off the road's playable length"
    for i, a in enumerate(cars):
        for b in cars[i + 1:]:
            la, wa, _ = KINDS[a["kind"]]
            lb, wb, _ = KINDS[b["kind"]]
            if abs(a["lane"] - b["lane"]) < (wa + wb) / 2 and abs(a["z"] - b["z"]) < (la + lb) / 2 + 0.5:
                raise AssertionError(f"{where}: {a} and {b} overlap")
    # In a lane no car may drive faster than the one ahead of it, or it drives into it.
    for lane in {c["lane"] for c in cars}:
        row = sorted((c for c in cars if c["lane"] == lane), key=lambda c: c["z"])
        for behind, ahead in zip(row, row[1:]):
            sb = behind.get("speed", KINDS[behind["kind"]][2])
            sa = ahead.get("speed", KINDS[ahead["kind"]][2])
            if sb > sa:
                behind["speed"] = sa
    for p in props:
        assert abs(p["position"][0]) <= 3, f"{where}: prop off the wheel's line"
        assert 10 < p["position"][2] < end, f"{where}: prop off the road"


# Every finish's step, the default and the hand-set ones alike, is scaled by this: it sets how
# fast the economy runs (with the wheel kept low after a hit, so it ploughs through the cars
# behind instead of flying over them, the bot maxed its upgrades by level 58 at 0.8; the curve
# wants them maxed between 60 and 90).
STEP_SCALE = 0.6


def multipliers(number):
    """The finish's first multiplier and its step for level `number`: every finish starts at
    X1.0, so its lowest segment never reads as a penalty, and the step grows from 0.05 on level 1
    to 0.2 by level 40, so the reward of a level grows with the level."""
    step = min(0.1 + 0.1 * min(1.0, (number - 1) / 39), 0.05 + 0.0125 * (number - 1))
    return 1.0, round(step, 3)


def level_file(number, entry):
    moment, look, length, cars, props, fin = entry
    check(number, moment, length, cars, props)
    fin = dict(fin)
    fin.setdefault("startMultipler", multipliers(number)[0])
    fin["multipliersStep"] = round(fin.get("multipliersStep", multipliers(number)[1]) * STEP_SCALE, 3)
    doc = {"name": f"Level {number}: {moment}", "look": LOOKS[look], "road": {"length": length},
           "slingshot": {"position": [0, 0, 0]}, "cars": [], "props": props, "finish": fin}
    for c in sorted(cars, key=lambda c: c["z"]):
        entry = {"kind": c["kind"], "position": [c["lane"], 0, c["z"]]}
        if "speed" in c:
            entry["speed"] = c["speed"]
        doc["cars"].append(entry)
    lines = ["{"]
    keys = list(doc)
    for i, key in enumerate(keys):
        tail = "," if i < len(keys) - 1 else ""
        value = doc[key]
        if isinstance(value, list):
            lines.append(f'  "{key}": [')
            lines += [f"    {json.dumps(v)}" + ("," if j < len(value) - 1 else "") for j, v in enumerate(value)]
            lines.append("  ]" + tail)
        else:
            lines.append(f'  "{key}": {json.dumps(value)}' + tail)
    return "\n".join(lines + ["}"]) + "\n"


def main():
    assert len({e[0] for e in LEVELS}) == len(LEVELS), "two levels share a moment"
    if "--list" in sys.argv:
        for n, (moment, look, _, cars, _, fin) in enumerate(LEVELS, 1):
            kinds = "".join(sorted({SHORT[c["kind"]] for c in cars}))
            print(f"{n:2d}  {moment:15s} {len(cars):2d} cars  {kinds:8s} {look:9s} {fin['segmentCount']} segments, {fin['wallCount']} walls")
        return
    # Every level is checked before any file is touched.
    texts = [level_file(n, entry) for n, entry in enumerate(LEVELS, 1)]
    folder = os.path.join(CONTENT, "levels")
    for name in os.listdir(folder):
        if name.endswith(".json"):
            os.remove(os.path.join(folder, name))
    for n, text in enumerate(texts, 1):
        with open(os.path.join(folder, f"{n:02d}.json"), "w") as out:
            out.write(text)
    print(f"wrote {len(LEVELS)} levels")


if __name__ == "__main__":
    main()
