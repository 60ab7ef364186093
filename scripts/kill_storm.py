#!/usr/bin/env python3
"""Kills the game for real while it saves, again and again, and checks each restart for lost or damaged saves.

Usage: scripts/kill_storm.py [--kills N] [--seed S] [--preset release]. Each kill lands at a random moment of
save_kill's rounds of saves, in one of its situations (the home page, the events, a match, a basics level); the restart
must load every store as the last state that the game reported saved, or as one whose save had begun since.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

READY_LIMIT_S = 120
LONGEST_WAIT_S = 0.4


def canonical(contents):
    """A record's JSON with its keys in order: a loaded record may list them otherwise than the one saved."""
    try:
        return json.dumps(json.loads(contents), sort_keys=True)
    except ValueError:
        return contents


def parse(contents):
    """A record's JSON; contents that are no JSON, such as "none" for a store without a record, as they stand."""
    try:
        return json.loads(contents)
    except ValueError:
        return contents


def differing_fields(record, other, path=""):
    """The paths of the fields in which two JSON values differ, down to the first that differs within each field."""
    if isinstance(record, dict) and isinstance(other, dict):
        fields = []
        for key in sorted(set(record) | set(other)):
            if record.get(key) != other.get(key):
                fields += differing_fields(record.get(key), other.get(key), f"{path}.{key}" if path else key)
        return fields
    if isinstance(record, list) and isinstance(other, list) and len(record) == len(other):
        return [field for index, (mine, theirs) in enumerate(zip(record, other))
                for field in differing_fields(mine, theirs, f"{path}[{index}]")]
    if record == other:
        return []
    return [f"{path or 'the whole record'}: {shorten(record)} for {shorten(other)}"]


def shorten(value, longest=60):
    text = json.dumps(value, sort_keys=True)
    return text if len(text) <= longest else text[:longest - 3] + "..."


def difference(loaded, states):
    """Where a loaded record differs from the nearest of the states that it may hold: "FIELD: LOADED for EXPECTED"."""
    record = parse(loaded)
    nearest = min((differing_fields(record, parse(state)) for state in states), key=len, default=[])
    return nearest if nearest else [f"the whole record: {shorten(loaded)}"]


def parse_run(output):
    """For each store, the contents that a restart may show; and whether the kill fell inside a save.

    A line that the kill cut short is left out: a record's line takes several writes, and a "saved" line cut short
    would put a torn record in the place of the one that the game saved, which its "writing" line has told already.
    """
    allowed, during_write = {}, False
    for line in output.split("\n")[:-1]:
        words = line.split(maxsplit=2)
        if len(words) != 3:
            continue
        word, store, contents = words[0], words[1], canonical(words[2])
        if word == "held":
            allowed[store] = {contents}
        elif word == "writing":
            allowed[store].add(contents)
            during_write = True
        elif word in ("saved", "failed"):
            if word == "saved":
                allowed[store] = {contents}
            else:
                allowed[store].add(contents)
            during_write = False
    return allowed, during_write


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--kills", type=int, default=200)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--preset", default="release")
    arguments = options.parse_args()
    program = os.path.join(os.path.dirname(__file__), "..", "build", arguments.preset, "bin", "save_kill")
    chance = random.Random(arguments.seed)
    kills = during_writes = restarts = losses = damaged = 0

    for kill in range(arguments.kills):
        folder = tempfile.mkdtemp(prefix="kill_storm.")
        output_path = folder + ".out"
        try:
            with open(output_path, "w") as output:
                run = subprocess.Popen([program, "run", folder, str(arguments.seed + kill)], stdout=output,
                                       stderr=subprocess.DEVNULL)
            start = time.monotonic()
            while run.poll() is None and time.monotonic() - start < READY_LIMIT_S:
                with open(output_path) as output:
                    if "\nready " in output.read():
                        break
                time.sleep(0.05)
            if run.poll() is not None:
                print(f"kill {kill}: the game ended by itself, with status {run.returncode}")
                damaged += 1
                continue
            time.sleep(chance.uniform(0, LONGEST_WAIT_S))
            os.kill(run.pid, signal.SIGKILL)
            run.wait()
            kills += 1
            with open(output_path) as output:
                allowed, during_write = parse_run(output.read())
            during_writes += during_write

            check = subprocess.run([program, "check", folder], capture_output=True, text=True)
            restarts += 1
            for line in check.stdout.splitlines():
                words = line.split(maxsplit=2)
                if words[0] == "error":
                    print(f"kill {kill}: the restart logged {words[1:]}")
                    damaged += 1
                elif words[0] == "damaged":
                    print(f"kill {kill}: {words[1]} did not load")
                    damaged += 1
                elif canonical(words[2]) not in allowed.get(words[1], {canonical(words[2])}):
                    print(f"kill {kill}: {words[1]} loads otherwise than its last states, in "
                          f"{'; '.join(difference(words[2], allowed[words[1]]))}")
                    losses += 1
            if check.returncode != 0 and "damaged" not in check.stdout:
                print(f"kill {kill}: the restart failed: {check.stderr.strip()}")
                damaged += 1
        finally:
            shutil.rmtree(folder, ignore_errors=True)
            if os.path.exists(output_path):
                os.remove(output_path)

    print(f"kills {kills}, during a write {during_writes}, restarts {restarts}, losses {losses}, damaged {damaged}")
    return 0 if kills == arguments.kills and losses == 0 and damaged == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
