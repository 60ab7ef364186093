#!/usr/bin/env python3
"""Seeds the fuzz targets' corpora: from the shipped texts and catalogues, and from the files that playtest runs write.

    scripts/fuzz_seeds.py CORPUS_FOLDER [PLAYTEST]

Each target's inputs are laid out as its entry in fuzz/entries.h reads them."""

import base64
import json
import os
import pathlib
import struct
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Runs that between them write every mode's record, the owned kits, the team editor's, the wallet and the preferences.
PLAYS = ["basics_career", "season", "copa_cup", "club_career_season", "daily_quests", "achievements", "tournament", "shop",
         "team_editor"]


def put(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def record(kind, name, value):
    """One record of the wallet's format: kind, counted name, then the value."""
    return struct.pack("<i", kind) + struct.pack("<i", len(name)) + name.encode() + value


def wallet_records():
    ints = struct.pack("<i", 3) + struct.pack("<3i", 1, 2, 3)
    texts = struct.pack("<i", 2) + struct.pack("<i", 3) + b"abc" + struct.pack("<i", 0)
    return b"".join([
        record(1, "flag", b"\x01"), record(2, "flags", struct.pack("<i", 10) + b"\xff\x03"),
        record(3, "byte", b"\x07"), record(7, "ratio", struct.pack("<f", 0.5)),
        record(9, "coins", struct.pack("<i", 1200)), record(10, "levels", ints),
        record(11, "stamp", struct.pack("<q", 638400000000000000)),
        record(15, "name", struct.pack("<i", 4) + b"Kest"), record(15, "none", struct.pack("<i", -1)),
        record(16, "names", texts), record(17, "spot", struct.pack("<i", 2) + struct.pack("<2f", 1, 2)),
        record(5, "tint", struct.pack("<i", 4) + struct.pack("<4f", 1, 0, 0, 1)),
    ])


# The files that releases before today's records wrote, as parts of today's record: the one that stands in file 0
# and those joined to it, in the order of the progress entry's older files.
OLDER_FORMS = {
    "careerProgress": ["progress"], "seasonProgress": ["teams", "stats"], "seasonSchedule": ["games", "scheduler"],
    "tournamentProgress": ["matches", "stats"], "achievementProgress": ["progress"],
    "cosmeticsProgress": ["cosmetics"], "teamCustomizationProgress": ["customPlayers", "customTeams"],
}
# A progress input's files are parted so; the bits after the mode's name choose file 1 as the newest (1) and a
# release of the older forms (2).
SEPARATOR = "\n--\n"


def progress_seeds(base, contents):
    """The record as file 0 alone, as the newer of a pair, and in the older forms."""
    yield "", f"{base}\n{contents}"
    yield "-pair", f"{base} 1\n{contents}{SEPARATOR}{contents}"
    parts = OLDER_FORMS.get(base)
    try:
        record = json.loads(contents)
    except ValueError:
        return
    if parts and isinstance(record, dict) and all(part in record for part in parts):
        older = [json.dumps(record[part]) for part in parts]
        yield "-older", f"{base} 2\n" + SEPARATOR.join(older[:1] + [""] + older[1:])


def play(playtest, work):
    folders = []
    for name in PLAYS:
        data = work / name
        script = ROOT / "tests/play" / f"{name}.play"
        # A script may ask for options in a line "# options: --save basics-done".
        options = next((line.removeprefix("# options: ").split() for line in script.read_text().splitlines()
                        if line.startswith("# options: ")), [])
        if not data.exists():
            try:
                subprocess.run([playtest, *options, "--data", str(data), str(script)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False, timeout=240)
            except subprocess.TimeoutExpired:
                pass  # What it wrote until then serves as well.
        if data.exists():
            folders.append(data)
    return folders


def main():
    if any(word in ("-h", "--help") for word in sys.argv[1:]):
        print(__doc__)
        return
    if not 2 <= len(sys.argv) <= 3:
        sys.exit("usage: scripts/fuzz_seeds.py CORPUS_FOLDER [PLAYTEST]")
    corpus = pathlib.Path(sys.argv[1])
    playtest = sys.argv[2] if len(sys.argv) > 2 else str(ROOT / "build/release/bin/playtest")
    if corpus.exists() and not corpus.is_dir():
        sys.exit(f"fuzz_seeds.py: expected CORPUS_FOLDER to be a folder, or none yet, not the file {corpus}")
    if not os.access(playtest, os.X_OK) or os.path.isdir(playtest):
        sys.exit(f"fuzz_seeds.py: expected PLAYTEST to be the playtest program, not {playtest}")

    for area in sorted((ROOT / "assets/texts/en").glob("*.json")):
        put(corpus / "texts", area.stem, f"{area.stem}\n" + area.read_text())
    for catalogue in sorted((ROOT / "assets/databases").glob("*.json")):
        put(corpus / "catalogues", catalogue.stem, f"{catalogue.stem}\n" + catalogue.read_text())
    # The game's texts in every language, with their tags where they have any.
    texts = set()
    for area in sorted((ROOT / "assets/texts").glob("*/*.json")):
        texts.update(text for index, text in enumerate(json.loads(area.read_text()).values()) if "<" in text or index % 40 == 0)
    for index, text in enumerate(sorted(texts)[:400]):
        put(corpus / "rich_text", f"text{index}", text)
    put(corpus / "rich_text", "nested", "<b><size=40><color=#FF8800CC>Goal</color></size></b> <color=red>!</color>")

    put(corpus / "wallet", "records", b"\x01" + wallet_records())
    put(corpus / "wallet", "records-both", b"\x03" + wallet_records())
    for data in play(playtest, corpus.parent / "playtest"):
        for save in data.rglob("*.save"):
            base = save.stem.removesuffix("-1")
            try:
                contents = base64.b64decode(save.read_text().strip()).decode()
            except ValueError:
                continue
            for suffix, seed in progress_seeds(base, contents):
                put(corpus / "progress", f"{data.name}-{save.stem}{suffix}", seed)
        for preferences in data.rglob("preferences.json"):
            put(corpus / "preferences", data.name, preferences.read_bytes())
        for wallet in data.rglob("wallet*.krl"):
            put(corpus / "wallet", f"{data.name}-{wallet.stem}", b"\x00" + wallet.read_bytes())


if __name__ == "__main__":
    main()
