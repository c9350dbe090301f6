#!/usr/bin/python3
"""The feel report: plays the headless bot (no rendering) in variants over every level file
and several seeds, prints one table per goal of the game's feel with the figure beside the
goal, and draws feel.png (reward and cars per level over 40 levels for the bot and each
variant). Then the curve: the bot buying as it does, 90 levels played once each over the same
seeds, with a table per level file (layout, look, car kinds, cars wrecked, reward, seconds,
won) and the economy goals, and curve.png (balance and upgrade levels over the 90 levels).

Run from the source tree after a build, with Debian's Python and python3-matplotlib:

    /usr/bin/python3 scripts/feel.py                 # 5 seeds, 6 runs at a time
    /usr/bin/python3 scripts/feel.py --seeds 2 --jobs 4 --out /tmp/feel.png
    /usr/bin/python3 scripts/feel.py --curve-only    # only the curve (a minute or so)
    /usr/bin/python3 scripts/feel.py --only release,upgrades --seeds 2 --jobs 4

Goal groups for --only: ends (the sweep of releases, aims and upgrades, with the end block and
the crash view over what ran), release, aim, upgrades, taps, plot (feel.png), curve.

It exits with status 1 when a goal is missed.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
NONE = (0, 0, 0)
TOP_TENTH = (0.9, 0.94, 0.97)
BELOW_THIRD = (0.05, 0.15, 0.25)
TAP_RATES = (0, 3, 6, 8, 10, 12)
PLOT_LEVELS = 40
GROUPS = ("ends", "release", "aim", "upgrades", "taps", "plot", "curve")


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def level_files(content):
    return sorted((content / "levels").glob("*.json"))


def yaw_limits(content, level=None):
    limits = read_json(content / "tuning.json").get("slingshot", {}).get("yawLimits", [-10, 10])
    if level is not None:
        limits = level.get("slingshot", {}).get("yawLimits", limits)
    return float(limits[0]), float(limits[1])


def first_car_off_centre(level):
    """True when the first car ahead of the slingshot stands off the centre line."""
    sling_z = level.get("slingshot", {}).get("position", [0, 0, 0])[2]
    ahead = sorted((c["position"] for c in level.get("cars", []) if c["position"][2] > sling_z), key=lambda p: p[2])
    return bool(ahead) and abs(ahead[0][0]) >= 1.0


class Variant:
    """One way for the bot to play: its command-line options and a name for the tables."""

    def __init__(self, name, release=0.96, aim=None, taps=None, upgrades=NONE, buys=False):
        self.name, self.release, self.aim, self.taps, self.upgrades, self.buys = name, release, aim, taps, upgrades, buys

    def args(self):
        out = ["--bot-release", str(self.release)]
        if self.aim is not None:
            out += ["--bot-aim", str(self.aim)]
        if self.taps is not None:
            out += ["--bot-taps", str(self.taps)]
        if not self.buys:
            out += ["--bot-upgrades", ",".join(str(u) for u in self.upgrades)]
        return out

    def key(self):
        return (self.name, self.release, self.aim, self.taps, self.upgrades, self.buys)


def play(program, content, variant, seed, levels):
    """Plays `levels` levels once each (a lost level is left for the next) and returns the
    summary's level records."""
    with tempfile.TemporaryDirectory(prefix="feel-") as data:
        summary = os.path.join(data, "summary.json")
        command = [str(program), "--headless", "--no-render", "--autoplay", "--bot-move-on", "--content", str(content),
                   "--data-dir", data, "--seed", str(seed), "--levels-played", str(levels),
                   "--frames", str(levels * 60 * 90), "--summary", summary] + variant.args()
        for attempt in range(5):
            try:
                subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
                break
            except OSError:  # the program is being rebuilt this moment
                time.sleep(1.0)
        if not os.path.exists(summary):
            return []
        return read_json(summary)["levels"]


def mean(values):
    values = list(values)
    return statistics.fmean(values) if values else float("nan")


def segment_share(record):
    """How far up the segments the wheel got: 0 at the first, 1 at the top (0 with none)."""
    count = record.get("segmentCount", 0)
    if count <= 1 or record.get("segment", 0) <= 0:
        return 0.0
    return (record["segment"] - 1) / (count - 1)


def table(title, header, rows):
    widths = [max(len(str(c)) for c in column) for column in zip(header, *rows)]
    line = "  ".join("-" * w for w in widths)
    print(f"\n{title}")
    print("  ".join(str(h).ljust(w) for h, w in zip(header, widths)))
    print(line)
    for row in rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(row, widths)))


def verdict(ok):
    return "met" if ok else "MISSED"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder (default: build/)")
    parser.add_argument("--content", default=str(ROOT / "content"), help="the content folder")
    parser.add_argument("--seeds", type=int, default=5, help="seeds per variant (default 5)")
    parser.add_argument("--jobs", type=int, default=6, help="runs at a time (default 6)")
    parser.add_argument("--out", default="feel.png", help="the figure (default feel.png)")
    parser.add_argument("--curve-out", default="curve.png", help="the economy figure (default curve.png)")
    parser.add_argument("--curve-only", action="store_true", help="only the curve of the bot that buys")
    parser.add_argument("--only", help="comma-separated goal groups to run (" + ", ".join(GROUPS) + "; default all)")
    parser.add_argument("--records", help="also write every level record of every run to this JSON file")
    options = parser.parse_args()

    program = pathlib.Path(options.build) / "app" / "roadwreck"
    content = pathlib.Path(options.content)
    files = level_files(content)
    levels = [read_json(f) for f in files]
    count = len(levels)
    if not program.exists() or count == 0:
        sys.exit(f"feel.py: needs {program} and level files in {content}/levels")
    seeds = list(range(1, options.seeds + 1))
    low, high = yaw_limits(content)
    only = set(GROUPS) if options.only is None else {g.strip() for g in options.only.split(",") if g.strip()}
    unknown = only - set(GROUPS)
    if unknown:
        sys.exit(f"feel.py: unknown goal group(s) {', '.join(sorted(unknown))}; known: {', '.join(GROUPS)}")
    if options.curve_only:
        only = {"curve"}
    if only == {"curve"}:
        return 0 if curve(program, content, files, levels, seeds, options) else 1

    straight = Variant("none")
    upgrade_variants = [Variant(f"{name} {level}", upgrades=tuple(level if i == k else 0 for i in range(3)))
                        for level in (10, 20) for k, name in enumerate(("Mass", "Power", "Size"))]
    release_variants = [Variant(f"release {r}", release=r) for r in TOP_TENTH + BELOW_THIRD]
    aim_straight = Variant("aim straight", aim=0.0)
    tap_variants = [Variant(f"taps {t}/s", taps=t) for t in TAP_RATES]
    sweep = [Variant(f"sweep r{r} a{a:g} u{u}", release=r, aim=a, upgrades=(u, u, u))
             for r in (0.05, 0.3, 0.6, 0.96) for a in (low, low / 2, 0.0, high / 2, high) for u in (0, 10, 20)]

    every = [straight, aim_straight] + upgrade_variants + release_variants + tap_variants + sweep
    # "Every run ends" judges every variant; the other groups need only their own.
    by_group = {"release": release_variants, "aim": [straight, aim_straight],
                "upgrades": [straight] + upgrade_variants, "taps": tap_variants}
    wanted = [v for g in only if g in by_group for v in by_group[g]]
    goal_variants = every if "ends" in only else [v for v in every if v in wanted]
    jobs = [(v, s, count) for v in goal_variants for s in seeds]
    # The figure: 40 levels (the files in turn) for the bot that buys and for each named variant.
    bot = Variant("bot (buys upgrades)", buys=True)
    plotted = [bot, straight, aim_straight] + upgrade_variants + [Variant("release 0.15", release=0.15)] + \
              [v for v in tap_variants if v.taps in (0, 10)]
    if "plot" in only:
        jobs += [(v, "plot", PLOT_LEVELS) for v in plotted]

    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        futures = {pool.submit(play, program, content, v, 1 if s == "plot" else s, n): (v, s) for v, s, n in jobs}
        for future in concurrent.futures.as_completed(futures):
            v, s = futures[future]
            results[(v.key(), s)] = future.result()

    if options.records:
        with open(options.records, "w", encoding="utf-8") as f:
            json.dump([{"variant": v.name, "seed": s, "levels": results.get((v.key(), s), [])} for v, s, _ in jobs], f)

    def records(variant, only=None):
        out = []
        for s in seeds:
            for i, r in enumerate(results.get((variant.key(), s), [])):
                if only is None or only(i % count):
                    out.append(r)
        return out

    def mean_reward(variant, only=None):
        return mean(r["reward"] for r in records(variant, only))

    missed = []

    # ---- every run ends ----
    if "ends" in only:
        all_goal_records = [r for v in goal_variants for r in records(v)]
        expected = len(goal_variants) * len(seeds) * count
        ended = [r for r in all_goal_records if (r["won"] or r["lost"]) and r["gameSeconds"] <= 60.0]
        share = len(ended) / expected if expected else 0.0
        lost = [r for r in all_goal_records if r["lost"]]
        reasons = {}
        for r in lost:
            reasons[r["lostBy"]] = reasons.get(r["lostBy"], 0) + 1
        longest = max((r["gameSeconds"] for r in all_goal_records), default=0.0)
        ok = share == 1.0
        missed += [] if ok else ["every run ends"]
        table("Every run ends within 60 s of game time (releases 0.05-0.96, aims across the yaw range, "
              "Mass/Power/Size at 0, 10, 20, and every other variant)",
              ["figure", "value", "goal", ""],
              [["levels ended within 60 s", f"{len(ended)} of {expected} ({share:.1%})", "100 %", verdict(ok)],
               ["levels lost (off the road / stalled)",
                f"{len(lost)} ({reasons.get('offRoad', 0)} / {reasons.get('stalled', 0)})", "", ""],
               ["longest level, game seconds", f"{longest:.1f}", "<= 60", ""]])

    # ---- release ----
    if "release" in only:
        top = mean(mean_reward(v) for v in release_variants if v.release in TOP_TENTH)
        below = mean(mean_reward(v) for v in release_variants if v.release in BELOW_THIRD)
        ratio = top / below if below else float("inf")
        ok = ratio >= 1.4
        missed += [] if ok else ["release"]
        rows = [[v.name, f"{mean_reward(v):.0f}", f"{mean(r['carsBroken'] for r in records(v)):.2f}",
                 f"{mean(r['releasePull'] for r in records(v)):.2f}"] for v in release_variants]
        table("Launch power counts: mean reward by the release moment (share of the power ceiling)",
              ["variant", "reward", "cars", "pull at release"], rows)
        table("", ["figure", "value", "goal", ""],
              [["top tenth / below a third, mean reward", f"{top:.0f} / {below:.0f} = {ratio:.2f}x", ">= 1.4x", verdict(ok)]])

    # ---- aim ----
    if "aim" in only:
        off = [i for i, level in enumerate(levels) if first_car_off_centre(level)]
        if off:
            at_car = mean_reward(straight, lambda i: i in off)
            at_straight = mean_reward(aim_straight, lambda i: i in off)
            ok = at_car > at_straight
            row = [f"levels whose first car is off the centre line ({len(off)} of {count})",
                   f"at the car {at_car:.0f} / straight {at_straight:.0f}", "at the car > straight", verdict(ok)]
        else:
            ok = False
            row = ["levels whose first car is off the centre line", "none", "at the car > straight", verdict(ok)]
        missed += [] if ok else ["aim"]
        table("Aim counts: mean reward aiming at the car against aiming straight", ["figure", "value", "goal", ""], [row])

    # ---- upgrades ----
    if "upgrades" in only:
        base = mean_reward(straight)
        rows = [["none", f"{base:.0f}", "", "", ""]]
        ok_all = True
        for k, name in enumerate(("Mass", "Power", "Size")):
            ten = next(v for v in upgrade_variants if v.upgrades[k] == 10)
            twenty = next(v for v in upgrade_variants if v.upgrades[k] == 20)
            r10, r20 = mean_reward(ten), mean_reward(twenty)
            ok10 = r10 >= 1.15 * base
            ok20 = r20 >= r10
            ok_all = ok_all and ok10 and ok20
            rows.append([f"{name} 10", f"{r10:.0f}", f"{r10 / base:.2f}x none", ">= 1.15x none", verdict(ok10)])
            rows.append([f"{name} 20", f"{r20:.0f}", f"{r20 / r10:.2f}x at 10", ">= 1.0x at 10", verdict(ok20)])
        missed += [] if ok_all else ["upgrades"]
        table("Each upgrade pays: mean reward with one upgrade at 10 and 20 (same levels and seeds)",
              ["variant", "reward", "figure", "goal", ""], rows)

    # ---- taps ----
    if "taps" in only:
        rows = []
        shares = {}
        tops = {}
        for v in tap_variants:
            rs = records(v)
            shares[v.taps] = mean(segment_share(r) for r in rs if r["won"])
            tops[v.taps] = mean(1.0 if r["segmentCount"] and r["segment"] == r["segmentCount"] else 0.0 for r in rs if r["won"])
            rows.append([v.name, f"{shares[v.taps]:.0%}", f"{mean(r['tapFill'] for r in rs if r['tapFill'] >= 0):.2f}",
                         f"{tops[v.taps]:.0%}", f"{mean(r['bonusMultiplier'] for r in rs):.2f}"])
        table("Tapping decides the finish: how far up the segments the wheel gets (0 % the first, 100 % the top)",
              ["variant", "mean way up", "bar fill", "top segment", "multiplier"], rows)
        goals = [
            ["no taps: mean way up", f"{shares[0]:.0%}", "<= 40 %", shares[0] <= 0.4],
            ["6 taps a second: mean way up", f"{shares[6]:.0%}", ">= 70 %", shares[6] >= 0.7],
            ["top segment at 6 taps a second or fewer", f"{max(tops[t] for t in TAP_RATES if t <= 6):.0%} of levels",
             "<= 20 %", max(tops[t] for t in TAP_RATES if t <= 6) <= 0.2],
            ["top segment at 10 taps a second", f"{tops[10]:.0%} of levels", ">= 50 %", tops[10] >= 0.5],
        ]
        missed += [] if all(g[3] for g in goals) else ["taps"]
        table("", ["figure", "value", "goal", ""], [g[:3] + [verdict(g[3])] for g in goals])

    # ---- the end block ----
    if "ends" in only:
        won = [r for r in all_goal_records if r["won"]]
        held = [r for r in won if r["wheelToEndBlock"] is not None and r["wheelToEndBlock"] >= -0.05]
        ok = bool(won) and len(held) == len(won)
        missed += [] if ok else ["end block"]
        closest = min((r["wheelToEndBlock"] for r in won if r["wheelToEndBlock"] is not None), default=float("nan"))
        table("The finish holds the wheel: where it ends in won levels", ["figure", "value", "goal", ""],
              [["won levels with the wheel at or before the end block", f"{len(held)} of {len(won)}", "every one", verdict(ok)],
               ["least distance left to the end block", f"{closest:.2f}", ">= 0", ""]])

        # ---- the crash view's framing, once the summary carries it ----
        filmed = [r for r in all_goal_records if r.get("crashFrames", 0) > 0 and "crashFramesWithoutSubject" in r]
        if filmed:
            framed = [r for r in filmed if r["crashFramesWithoutSubject"] == 0]
            frames = sum(r["crashFrames"] for r in filmed)
            empty = sum(r["crashFramesWithoutSubject"] for r in filmed)
            ok = len(framed) == len(filmed)
            missed += [] if ok else ["crash view"]
            table("The crash view holds the wheel or a car in every frame", ["figure", "value", "goal", ""],
                  [["levels whose crash-view frames all hold the wheel or a car", f"{len(framed)} of {len(filmed)}",
                    "every one", verdict(ok)],
                   ["crash-view frames without either", f"{empty} of {frames}", "0", ""]])

    if "plot" in only:
        draw(options.out, plotted, {v.key(): results.get((v.key(), "plot"), []) for v in plotted})
        print(f"\nfeel.png: {options.out}")
    if "curve" in only and not curve(program, content, files, levels, seeds, options):
        missed.append("curve")
    if missed:
        print("missed: " + ", ".join(missed))
        return 1
    return 0


CURVE_LEVELS = 90
KIND_LETTERS = {"hatchback": "H", "sedan": "S", "van": "V", "pickup": "P", "sports-car": "X", "box-truck": "T", "bus": "B"}


def curve(program, content, files, levels, seeds, options):
    """The bot buying as it does, 90 levels played once each per seed: the table per level
    file, the economy goals and curve.png. True when every goal is met."""
    bot = Variant("bot (buys upgrades)", buys=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        runs = list(pool.map(lambda s: play(program, content, bot, s, CURVE_LEVELS), seeds))
    count = len(levels)

    def at(i):
        return [run[i] for run in runs if i < len(run)]

    def income(r):
        return r["reward"] + r["collectedCoins"]

    # ---- one row per level file, from the first pass through the files ----
    rows = []
    for i, level in enumerate(levels):
        rs = at(i)
        look = pathlib.Path(level.get("look", "-")).stem
        kinds = "".join(sorted({KIND_LETTERS.get(pathlib.Path(c["kind"]).stem, "?") for c in level.get("cars", [])}))
        rows.append([i + 1, level.get("name", files[i].stem), look, kinds, len(level.get("cars", [])),
                     f"{mean(r['carsBroken'] for r in rs):.1f}", f"{mean(r['reward'] for r in rs):.0f}",
                     f"{mean(r['gameSeconds'] for r in rs):.1f}", f"{sum(r['won'] for r in rs)}/{len(rs)}"])
    table(f"Levels 1-{count} of the bot that buys ({len(seeds)} seeds, means; kinds: " +
          ", ".join(f"{v} {k}" for k, v in KIND_LETTERS.items()) + ")",
          ["level", "layout", "look", "kinds", "cars", "wrecked", "reward", "seconds", "won"], rows)

    # ---- the goals ----
    def maxed(run):
        return next((r["level"] for r in run if min(r["upgrades"].values()) >= 20), None)

    maxes = [maxed(run) for run in runs]
    ok_max = all(m is not None and 60 <= m <= 90 for m in maxes)
    # How many levels of income the first upgrade (100 coins) takes: the levels played before
    # the balance first reaches it, the last one counted by the share it needed.
    firsts = []
    for run in runs:
        balance, levels_needed = 0, None
        for k, r in enumerate(run):
            gained = income(r)
            if balance + gained >= 100:
                levels_needed = k + (100 - balance) / gained if gained else k + 1
                break
            balance += gained
        firsts.append(levels_needed)
    ok_first = all(f is not None and 1.0 <= f <= 2.0 for f in firsts) if firsts else False
    first_n = min(count, 40)
    rewards = [mean(r["reward"] for r in at(i)) for i in range(first_n)]
    xs = list(range(1, first_n + 1))
    slope = statistics.linear_regression(xs, rewards).slope if first_n > 1 else 0.0
    dips = [i + 1 for i in range(first_n)
            if any(0 <= j < first_n and rewards[i] < 0.5 * rewards[j] for j in (i - 1, i + 1))]
    won_share = [sum(r["won"] for r in at(i)) / max(1, len(at(i))) for i in range(CURVE_LEVELS)]
    weak = [i + 1 for i, w in enumerate(won_share) if w < 0.95]
    records = [r for run in runs for r in run]
    ended = sum(1 for r in records if (r["won"] or r["lost"]) and r["gameSeconds"] <= 60.0)
    expected = len(seeds) * CURVE_LEVELS
    goals = [
        ["level the last upgrade maxes, per seed", ", ".join(str(m) for m in maxes), "60 to 90", ok_max],
        ["levels of income the first upgrade costs", ", ".join(f"{f:.2f}" if f else "-" for f in firsts), "1 to 2", ok_first],
        [f"trend of the mean reward over levels 1-{first_n}", f"{slope:+.1f} a level", "rising", slope > 0],
        ["levels earning less than half a neighbour", ", ".join(map(str, dips)) or "none", "none", not dips],
        ["levels the bot wins in under 95 % of the seeds", ", ".join(map(str, weak)) or "none", "none", not weak],
        ["levels ended within 60 s", f"{ended} of {expected}", "every one", ended == expected],
    ]
    table(f"The curve: the bot that buys over {CURVE_LEVELS} levels ({len(seeds)} seeds)", ["figure", "value", "goal", ""],
          [g[:3] + [verdict(g[3])] for g in goals])
    per_level = [[n + 1, f"{mean(r['reward'] for r in at(n)):.0f}", f"{mean(r['coinsAfter'] for r in at(n)):.0f}",
                  "/".join(f"{mean(r['upgrades'][u] for r in at(n)):.0f}" for u in ("Mass", "Power", "Size")),
                  f"{won_share[n]:.0%}"] for n in range(0, CURVE_LEVELS, 5)]
    table("Every fifth level of the curve (means over the seeds)", ["level", "reward", "balance", "Mass/Power/Size", "won"],
          per_level)
    draw_curve(options.curve_out, runs)
    print(f"\ncurve.png: {options.curve_out}")
    return all(g[3] for g in goals)


def draw_curve(path, runs):
    figure, (balance, upgrades) = pyplot().subplots(2, 1, figsize=(12, 8), sharex=True)
    for k, run in enumerate(runs):
        x = [r["level"] for r in run]
        balance.plot(x, [r["coinsAfter"] for r in run], linewidth=1.0, label=f"seed {k + 1}")
        for u, style in (("Mass", "-"), ("Power", "--"), ("Size", ":")):
            upgrades.plot(x, [r["upgrades"][u] for r in run], style, linewidth=1.0,
                          label=u if k == 0 else None, color=f"C{k}")
    balance.set_ylabel("coins after the level")
    balance.set_title(f"The bot that buys: balance and upgrade levels over {CURVE_LEVELS} levels")
    upgrades.set_ylabel("upgrade level (Mass -, Power --, Size :)")
    upgrades.set_xlabel("level")
    save(figure, path, balance, upgrades, 5)


def draw(path, variants, plots):
    figure, (rewards, cars) = pyplot().subplots(2, 1, figsize=(12, 9), sharex=True)
    for v in variants:
        rs = plots.get(v.key(), [])
        x = [i + 1 for i in range(len(rs))]
        style = {"linewidth": 2.6, "color": "black"} if v.buys else {"linewidth": 1.2}
        rewards.plot(x, [r["reward"] for r in rs], label=v.name, **style)
        cars.plot(x, [r["carsBroken"] for r in rs], label=v.name, **style)
    rewards.set_ylabel("reward")
    rewards.set_title(f"Reward and cars per level over {PLOT_LEVELS} levels (seed 1)")
    cars.set_ylabel("cars broken")
    cars.set_xlabel("level")
    save(figure, path, rewards, cars, 3)


def pyplot():
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    return plt


def save(figure, path, top, bottom, legend_columns):
    """Legend on the top plot, a light grid on both, written to `path`."""
    top.legend(fontsize=8, ncol=legend_columns)
    top.grid(alpha=0.3)
    bottom.grid(alpha=0.3)
    figure.tight_layout()
    figure.savefig(path, dpi=90)


if __name__ == "__main__":
    sys.exit(main())
