#!/usr/bin/env python3
"""Writes the generated part of the sample pack's sources into sample/:

  maps/levelC-B.map      the 56 level maps as text grids (campaign C 1..7, battle B 1..8)
  battles/battleC-B.txt  the battle file of each map: start values, entries, waves
  records/level.txt      the difficulty table, one row per battle and difficulty
  pictures.list          every picture and sprite-frame name the pack uses

The record files item.txt, solider.txt, skill.txt, event.txt, energy.txt and zzz.txt are
written by hand; this program only reads them for the picture list. The output depends on
nothing but this file and those records, so running it again gives the same texts (a test
compares them with the committed ones).

Usage: tools/samplegen/samplegen.py [--check] [SAMPLE_DIR]
  --check  writes nothing; fails naming each generated file that differs from its output
"""

import os
import re
import sys

CAMPAIGNS = 7
BATTLES = 8
TILE_PIXELS = 80  # a 40-unit design tile at screen scale 2

# Map sizes in tiles by campaign. The screen shows 12 x 8 tiles; larger maps scroll.
MAP_SIZES = {
    1: [(12, 8)] * 4 + [(14, 9)] * 4,
    2: [(14, 9)] * 4 + [(16, 10)] * 4,
    3: [(16, 10)] * 8,
    4: [(16, 10)] * 4 + [(18, 11)] * 4,
    5: [(18, 11)] * 8,
    6: [(18, 12)] * 4 + [(20, 12)] * 4,
    7: [(20, 12)] * 4 + [(22, 13)] * 4,
}

# Enemies at campaign 1, battle 1: walking speed factor (a tile takes 0.5 s / speed), hit
# points, kill gold, resistances, healing, stealth, flying, medal drop (amount, chance per
# 10000). Hit points and gold grow from battle to battle (ENEMY_HP_GROWTH, ENEMY_GOLD_GROWTH).
ENEMIES = {
    "infantry": dict(speed=0.5, hp=40, money=5, jewel=(1, 150)),
    "scout": dict(speed=0.8, hp=25, money=4, water=20, jewel=(1, 150)),
    "jeep": dict(speed=0.7, hp=70, money=8, physical=10, earth=20, jewel=(1, 250)),
    "armor": dict(speed=0.35, hp=150, money=14, physical=35, water=40, light=30, earth=10,
                  jewel=(2, 300)),
    "medic": dict(speed=0.45, hp=60, money=9, physical=5, heal=150, jewel=(1, 300)),
    "spy": dict(speed=0.6, hp=50, money=10, stealth=1, jewel=(2, 400)),
    "heli": dict(speed=0.5, hp=60, money=8, light=20, fly="true", jewel=(1, 300)),
    "jet": dict(speed=0.9, hp=45, money=9, fire=20, water=50, fly="true", jewel=(1, 300)),
    "mech": dict(speed=0.3, hp=800, money=80, physical=30, water=60, light=60, earth=30,
                 heal=50, jewel=(5, 10000)),
    "bomber": dict(speed=0.35, hp=600, money=70, fire=25, water=60, light=60, earth=30,
                   fly="true", jewel=(5, 10000)),
}
BOSSES = ("mech", "bomber")
ENEMY_HP_GROWTH = 1.065  # per battle: about 32 times the hit points by battle 7-8
ENEMY_GOLD_GROWTH = 1.035
WAVE_HP_GROWTH = 0.04  # per wave within a battle

# The enemies a campaign adds to the ones before it.
ROSTER = {
    1: ["infantry", "scout"],
    2: ["jeep", "heli"],
    3: ["armor", "medic"],
    4: ["spy", "jet"],
    5: [], 6: [], 7: [],
}

# Item ids of item.txt: equipment for each kind in four tiers, ids 1 to 24.
ITEM_TIERS = {tier: [kind * 4 + tier for kind in range(6)] for tier in range(1, 5)}

# Difficulty rows of level.txt per difficulty, at campaign 1, and what each campaign adds.
DIFFICULTIES = [
    ("normal", dict(hp=1.0, count=1.0, speed=1.0, resistance=0, jewel=1.0, money=1.0),
     dict(hp=0.0)),
    ("nightmare", dict(hp=1.5, count=1.2, speed=1.05, resistance=5, jewel=1.25, money=0.9),
     dict(hp=0.05)),
    ("hell", dict(hp=2.2, count=1.4, speed=1.1, resistance=10, jewel=1.5, money=0.8),
     dict(hp=0.1)),
]


class Rng:
    """A small linear congruential generator, so that the output never depends on the
    random module of one Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state >> 8

    def below(self, n):
        return self.next() % n

    def chance(self, percent):
        return self.below(100) < percent

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


# ---- Maps ------------------------------------------------------------------------------
#
# Roads run on a coarse grid whose cells are the tiles with even coordinates; a step between
# two cells is the odd tile between them. The first road is a loop-erased random walk from
# its entry to the exit, each later one a walk from its entry until it meets a road already
# laid. So the roads of a map form a tree: they meet only where they merge, two roads never
# touch side by side, and the road finder has exactly one way to go.

SIDES = ("left", "right", "bottom", "top")
STEPS = ((1, 0), (-1, 0), (0, 1), (0, -1))


def walk(rng, cols, rows, start, goal, stop):
    """A loop-erased walk on the coarse grid from start until it reaches a cell in stop,
    drawn towards goal; answers its cells, the reached one last."""
    path = [start]
    while path[-1] not in stop:
        x, y = path[-1]
        steps = [(x + dx, y + dy) for dx, dy in STEPS
                 if 0 <= x + dx < cols and 0 <= y + dy < rows]
        closer = [c for c in steps if abs(c[0] - goal[0]) + abs(c[1] - goal[1]) <
                  abs(x - goal[0]) + abs(y - goal[1])]
        pool = closer if closer and rng.chance(45) else steps
        nxt = pool[rng.below(len(pool))]
        if nxt in path:
            del path[path.index(nxt) + 1:]  # erase the loop
        else:
            path.append(nxt)
    return path


def tree_path(parent, start):
    path = [start]
    while parent[path[-1]] is not None:
        path.append(parent[path[-1]])
    return path


def side_cells(side, cols, rows):
    if side == "left":
        return [(0, j) for j in range(rows)]
    if side == "right":
        return [(cols - 1, j) for j in range(rows)]
    if side == "bottom":
        return [(i, 0) for i in range(cols)]
    return [(i, rows - 1) for i in range(cols)]


def edge_tile(cell, side, width, height):
    """The map-edge tile of a coarse cell on that side (one tile further out when the cell's
    tile is not on the edge itself)."""
    x, y = 2 * cell[0], 2 * cell[1]
    if side == "right":
        x = width - 1
    if side == "top":
        y = height - 1
    return (x, y)


def tiles_between(a, b):
    """The tiles from a to b on one row or column, both included."""
    (ax, ay), (bx, by) = a, b
    if ax == bx:
        step = 1 if by > ay else -1
        return [(ax, y) for y in range(ay, by + step, step)]
    step = 1 if bx > ax else -1
    return [(x, ay) for x in range(ax, bx + step, step)]


class MapPlan:
    """One level map: its size, road tiles, buildings, land and entries."""

    def __init__(self, campaign, battle):
        self.campaign = campaign
        self.battle = battle
        self.width, self.height = MAP_SIZES[campaign][battle - 1]
        self.entries = []  # (start tile, end tile, fly only)
        self.road = set()
        self.building = {}  # tile -> variant 1 house, 2 trees, 3 rocks
        self.land = set()
        self.plan()

    def walkers(self):
        """Entries open to walking enemies: one in the first battles, three from campaign 4."""
        if self.campaign == 1 and self.battle <= 4:
            return 1
        return 2 if self.campaign <= 3 else 3

    def has_air_lane(self):
        return self.campaign >= 3 and self.battle % 2 == 0

    def plan(self):
        cols, rows = (self.width + 1) // 2, (self.height + 1) // 2
        exit_side = ("right", "right", "left", "bottom")[(self.battle - 1) % 4]
        start_sides = [s for s in SIDES if s != exit_side]
        opposite = {"left": "right", "right": "left", "bottom": "top", "top": "bottom"}
        start_sides.sort(key=lambda s: s != opposite[exit_side])  # the far side first
        shortest = (self.width + self.height) * 2 // 3
        longest = (self.width + self.height) * 2
        seed = self.campaign * 1000 + self.battle
        for attempt in range(10000):
            rng = Rng(seed * 7919 + attempt)
            exits = side_cells(exit_side, cols, rows)
            exit_cell = exits[len(exits) // 4 + rng.below(len(exits) // 2 or 1)]
            starts = self.pick_starts(rng, start_sides, cols, rows, exit_cell)
            if starts is None:
                continue
            paths = [path for _, _, _, path in starts]
            lengths = [2 * (len(p) - 1) for p in paths]
            if all(shortest <= n <= longest for n in lengths):
                self.lay_roads(starts, exit_cell, exit_side)
                self.place_scenery(rng)
                return
        raise RuntimeError("no map for %d-%d" % (self.campaign, self.battle))

    def pick_starts(self, rng, sides, cols, rows, exit_cell):
        """The entries: walkers from the far side and its neighbours, the air lane (fly only)
        from the last side in the list. Each is (cell, side, fly only, its cells to the
        exit); a later road runs on its own for at least three cells before it merges."""
        wanted = [(side, False) for side in (sides * 2)[:self.walkers()]]
        if self.has_air_lane():
            wanted.append((sides[-1], True))
        chosen = []
        parent = {exit_cell: None}
        for side, fly in wanted:
            cells = [c for c in side_cells(side, cols, rows) if c not in parent and all(
                abs(c[0] - o[0]) + abs(c[1] - o[1]) >= 3 for o, _, _, _ in chosen)]
            if not cells:
                return None
            cell = cells[rng.below(len(cells))]
            branch = walk(rng, cols, rows, cell, exit_cell, parent)
            if chosen and len(branch) < 4:
                return None
            for a, b in zip(branch, branch[1:]):
                parent[a] = b
            chosen.append((cell, side, fly, tree_path(parent, cell)))
        return chosen

    def lay_roads(self, starts, exit_cell, exit_side):
        end = edge_tile(exit_cell, exit_side, self.width, self.height)
        for cell, side, fly, path in starts:
            start = edge_tile(cell, side, self.width, self.height)
            corners = [start] + [(2 * c[0], 2 * c[1]) for c in path] + [end]
            for a, b in zip(corners, corners[1:]):
                self.road.update(tiles_between(a, b))
            self.entries.append((start, end, fly))

    def place_scenery(self, rng):
        """Buildings in small clusters, and highland (land) tiles beside the road, where
        towers get the terrain bonus."""
        tiles = [(x, y) for y in range(self.height) for x in range(self.width)]
        open_tiles = [t for t in tiles if t not in self.road]
        area = self.width * self.height
        for _ in range(area // 14):
            x, y = open_tiles[rng.below(len(open_tiles))]
            variant = 1 + rng.below(3)
            for dx, dy in ((0, 0), (1, 0), (0, 1)):
                tile = (x + dx, y + dy)
                grows = (dx, dy) == (0, 0) or rng.chance(50)
                if grows and tile in tiles and tile not in self.road:
                    self.building.setdefault(tile, variant)
        beside = [t for t in open_tiles if t not in self.building and any(
            (t[0] + dx, t[1] + dy) in self.road for dx, dy in STEPS)]
        rng.shuffle(beside)
        self.land.update(beside[:max(4, area // 12)])

    def grid(self, cell):
        rows = []
        for y in range(self.height - 1, -1, -1):
            rows.append("".join(cell((x, y)) for x in range(self.width)))
        return rows

    def text(self):
        starts = {e[0] for e in self.entries}
        ends = {e[1] for e in self.entries}

        def road_cell(tile):
            if tile in starts:
                return "S"
            if tile in ends:
                return "E"
            return "#" if tile in self.road else "."

        lines = [
            "# level%d-%d: campaign %d, battle %d, %d x %d tiles; written by "
            "tools/samplegen/samplegen.py" % (self.campaign, self.battle, self.campaign,
                                              self.battle, self.width, self.height),
            "battle %s" % battle_name(self.campaign, self.battle),
            "picture %s" % picture_name(self.campaign, self.battle),
            "",
            "layer background",
        ]
        lines += self.grid(lambda t: "1")
        lines += ["", "layer road"] + self.grid(road_cell)
        lines += ["", "layer building"] + self.grid(lambda t: str(self.building.get(t, ".")))
        lines += ["", "layer land"] + self.grid(lambda t: "^" if t in self.land else ".")
        return "\n".join(lines) + "\n"


def battle_name(campaign, battle):
    return "battle%d-%d.txt" % (campaign, battle)


def picture_name(campaign, battle):
    return "map%d-%d.jpg" % (campaign, battle)


# ---- Battles ---------------------------------------------------------------------------


def fmt(value):
    """A number as the record files write it: integers plain, reals without trailing zeros."""
    if isinstance(value, float):
        text = ("%.2f" % value).rstrip("0").rstrip(".")
        return text if text else "0"
    return str(value)


def record(pairs):
    return ", ".join("%s=%s" % (k, fmt(v)) for k, v in pairs)


def enemy_group(name, index, wave, count, interval, entry, boss=False, drop=None):
    base = ENEMIES[name]
    hp = base["hp"] * ENEMY_HP_GROWTH ** index * (1 + WAVE_HP_GROWTH * wave)
    money = base["money"] * ENEMY_GOLD_GROWTH ** index
    amount, chance = base["jewel"]
    if boss:
        amount += (index // 8) * 2
    pairs = [("name", name + ("_boss" if boss else "")), ("count", count),
             ("interval", round(interval, 2)), ("entry", entry), ("speed", base["speed"]),
             ("hp", int(round(hp))), ("money", int(round(money)))]
    for key in ("physical", "fire", "water", "light", "earth", "heal", "stealth"):
        if base.get(key):
            pairs.append((key, base[key]))
    if base.get("fly"):
        pairs.append(("fly", base["fly"]))
    pairs.append(("jewel", "%d|%d" % (amount, chance)))
    if drop:
        pairs.append(("item1", "%d|%d" % drop))
    return record(pairs)


class BattlePlan:
    def __init__(self, plan):
        self.map = plan
        self.campaign, self.battle = plan.campaign, plan.battle
        self.index = (self.campaign - 1) * BATTLES + (self.battle - 1)
        self.rng = Rng(4242 + self.index)

    def roster(self):
        names = []
        for c in range(1, self.campaign + 1):
            names += ROSTER[c]
        return names

    def walking_entries(self):
        return [i + 1 for i, e in enumerate(self.map.entries) if not e[2]]

    def wave_groups(self, wave, waves):
        """The groups of one wave: one or two kinds of the roster, more of them later on."""
        t = self.index / (CAMPAIGNS * BATTLES - 1)
        roster = self.roster()
        newest = ROSTER[self.campaign] or roster[-2:]
        kinds = 1 if wave < 2 or self.rng.chance(40) else 2
        picked = []
        for k in range(kinds):
            pool = newest if (wave == waves // 2 and k == 0) else roster
            pool = [name for name in pool if name not in picked] or pool
            picked.append(pool[self.rng.below(len(pool))])
        groups = []
        for name in picked:
            flying = ENEMIES[name].get("fly") is not None
            count = int(6 + 8 * t + wave * (0.6 + 1.2 * t)) // len(picked)
            interval = 1.3 - 0.6 * t - (0.3 if ENEMIES[name]["speed"] > 0.7 else 0)
            walkers = self.walking_entries()
            # Mostly the battle picks the entries in turn; sometimes a group keeps to one.
            entry = 0
            if not flying and len(walkers) > 1 and self.rng.chance(30):
                entry = walkers[self.rng.below(len(walkers))]
            drop = None
            if self.rng.chance(25):
                tier = 1 + min(3, self.campaign // 2)
                items = ITEM_TIERS[tier]
                drop = (items[self.rng.below(len(items))], 40)
            groups.append(enemy_group(name, self.index, wave, max(count, 3), interval,
                                      entry, drop=drop))
        return groups

    def boss_wave(self, wave):
        boss = BOSSES[(self.campaign + self.battle) % 2 if self.campaign >= 2 else 0]
        escort = self.roster()[self.rng.below(len(self.roster()))]
        tier = min(4, 1 + (self.campaign + 1) // 2)
        drop = (ITEM_TIERS[tier][self.rng.below(6)], 1500)
        return [enemy_group(boss, self.index, wave, 1, 2.0, 0, boss=True, drop=drop),
                enemy_group(escort, self.index, wave, 8 + self.campaign, 1.0, 0)]

    def waves(self):
        count = 6 + self.campaign + (self.battle - 1) // 3
        boss = self.battle == 8 or (self.battle == 4 and self.campaign >= 4)
        result = [self.wave_groups(w, count) for w in range(count - (1 if boss else 0))]
        if boss:
            result.append(self.boss_wave(count - 1))
        return result

    def shop_items(self):
        """Items this battle adds to the shop when won, per difficulty: on easy the second
        tier in campaigns 1 and 2, the third in 3 and 4, the fourth from 5 on (one item every
        second battle); on normal and hard the tier after that, so that harder play opens the
        better items sooner."""
        slot = self.index // 2
        if self.battle % 2:
            return [[], [], []]
        easy_tier = 2 + min(2, (self.campaign - 1) // 2)
        easy = [ITEM_TIERS[easy_tier][slot % 6]]
        hard = [ITEM_TIERS[min(4, easy_tier + 1)][slot % 6]]
        return [easy, hard, hard]

    def text(self):
        k = self.index
        lines = ["Battle %d-%d: written by tools/samplegen/samplegen.py. Entries are tiles "
                 "(x|y, from the" % (self.campaign, self.battle),
                 "bottom-left tile of the map); a group's entry 0 lets the battle take the "
                 "entries in turn.", ""]
        lines += ["init {",
                  record([("money", 250 + 15 * k), ("life", 20), ("difficult", 1.0),
                          ("flyinterval", 3), ("incdifficult", 0.1)]),
                  "}", ""]
        for level in range(3):
            lines += ["reward%d {" % (level + 1),
                      record([("gold", 0), ("jewel", 2 + level + self.campaign // 2)]),
                      "}", ""]
        for level, items in enumerate(self.shop_items()):
            if items:
                lines += ["shopitems%d {" % (level + 1)]
                lines += [record([("item", i)]) for i in items]
                lines += ["}", ""]
        lines += ["entry {"]
        for start, end, fly in self.map.entries:
            pairs = [("from", "%d|%d" % start), ("to", "%d|%d" % end)]
            if fly:
                pairs.append(("fly", "true"))
            lines.append(record(pairs))
        lines += ["}"]
        for n, groups in enumerate(self.waves()):
            lines += ["", "wave%d {" % (n + 1)] + groups + ["}"]
        return "\n".join(lines) + "\n"


# ---- Difficulty table -------------------------------------------------------------------


def level_text():
    lines = ["The difficulty table: per difficulty (normal is easy, nightmare normal, hell "
             "hard) one row", "per battle, eight rows per campaign, campaign 1 battle 1 first. "
             "Written by", "tools/samplegen/samplegen.py.", ""]
    for name, row, rise in DIFFICULTIES:
        lines.append("%s {" % name)
        for c in range(1, CAMPAIGNS + 1):
            for _ in range(BATTLES):
                values = dict(row)
                values["hp"] = round(row["hp"] + rise["hp"] * (c - 1), 2)
                lines.append(record([(key, values[key]) for key in
                                     ("hp", "count", "speed", "resistance", "jewel",
                                      "money")]))
        lines += ["}", ""]
    return "\n".join(lines)


# ---- Picture list -----------------------------------------------------------------------


def read_records(path):
    """(section, {key: value}) for every record of a record file, as the game parses it."""
    section = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if section is None:
                if line.endswith("{") and line[:-1].strip():
                    section = line[:-1].strip()
            elif line == "}":
                section = None
            elif line:
                pairs = {}
                for piece in line.split(","):
                    if "=" in piece:
                        key, value = piece.split("=", 1)
                        pairs[key.strip()] = value.strip()
                yield section, pairs


def picture_list(sample, plans, battles):
    records = os.path.join(sample, "records")
    names = []

    def add(kind, name, note=""):
        if name and (kind, name, note) not in names:
            names.append((kind, name, note))

    for plan in plans:
        add("map", picture_name(plan.campaign, plan.battle),
            "%dx%d" % (plan.width * TILE_PIXELS, plan.height * TILE_PIXELS))
    for text in battles:
        for name in re.findall(r"^name=([a-z]+)", text, re.M):
            add("enemy", name)
    for section, rec in read_records(os.path.join(records, "solider.txt")):
        add("tower", rec.get("filename"))
        add("effect", rec.get("effect"))
    for section, rec in read_records(os.path.join(records, "skill.txt")):
        add("effect", rec.get("texture"))
        add("icon", rec.get("icon"))
    for section, rec in read_records(os.path.join(records, "item.txt")):
        if rec.get("equip_type") != "9":
            add("item", rec.get("filename") or rec.get("name"))
    for section, rec in read_records(os.path.join(records, "event.txt")):
        add("event", rec.get("filename"))
    for section, rec in read_records(os.path.join(records, "zzz.txt")):
        add("more", rec.get("icon"))
    lines = [
        "# Every picture and sprite-frame name that the pack's maps and record files use;",
        "# written by tools/samplegen/samplegen.py from them. One name a line:",
        "#   map     a board picture (JPEG), with its size in pixels (80 per tile)",
        "#   enemy   an enemy's walking frames in eight directions (the battle files' names)",
        "#   tower   a tower's frames in eight directions (solider.txt filename)",
        "#   effect  the frames of a shot or a magic (solider.txt effect, skill.txt texture)",
        "#   icon    a magic's skill bar icon (skill.txt icon)",
        "#   item    an item's picture (item.txt filename)",
        "#   event   an event's picture (event.txt filename)",
        "#   more    a more-games icon (zzz.txt icon, JPEG)",
    ]
    for kind, name, note in names:
        lines.append(("%-7s %s %s" % (kind, name, note)).rstrip())
    return "\n".join(lines) + "\n"


# ---- Output -----------------------------------------------------------------------------


def generate(sample):
    """Every generated file: its path under sample/ and its text."""
    files, plans, battles = {}, [], []
    for c in range(1, CAMPAIGNS + 1):
        for b in range(1, BATTLES + 1):
            plan = MapPlan(c, b)
            plans.append(plan)
            battle = BattlePlan(plan).text()
            battles.append(battle)
            files[os.path.join("maps", "level%d-%d.map" % (c, b))] = plan.text()
            files[os.path.join("battles", battle_name(c, b))] = battle
    files[os.path.join("records", "level.txt")] = level_text()
    files["pictures.list"] = picture_list(sample, plans, battles)
    return files


def main(argv):
    check = "--check" in argv[1:]
    rest = [a for a in argv[1:] if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    sample = rest[0] if rest else os.path.join(here, "..", "..", "sample")
    stale = []
    for name, text in generate(sample).items():
        path = os.path.join(sample, name)
        if check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(name)
            continue
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    for name in stale:
        print("%s differs from what tools/samplegen/samplegen.py writes" % name)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
