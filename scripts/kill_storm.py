#!/usr/bin/env python3
"""Kills the game for real while it saves, again and again, and checks each restart for lost or damaged saves.

Usage: scripts/kill_storm.py [--kills N] [--seed S] [--preset release] [--steps]. Each kill lands at a random moment
of save_kill's rounds of saves, in one of its situations (the home page, the events, a match, a basics level); the
restart must load every store as the last state that the game reported saved, or as one whose save had begun since.

With --steps, each of the game's steps that save several stores (a new season, a claim, a purchase, a cycle's end) is
taken once for each of its writes and killed at it; the restart must load every store as before the step or every
store as after it.
"""
import argparse
import concurrent.futures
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


def take_step(program, step, kill_at):
    """What the restart loads after the step was killed at its write `kill_at`: each store's contents, the errors and
    damage that it met, and what the run printed."""
    folder = tempfile.mkdtemp(prefix="kill_storm.")
    try:
        run = subprocess.run([program, "step", folder, step, str(kill_at)], capture_output=True, text=True)
        if run.returncode != -signal.SIGKILL:
            return None, [f"the step ended by itself, with status {run.returncode}: {run.stderr.strip()[-300:]}"], ""
        check = subprocess.run([program, "check", folder], capture_output=True, text=True)
        stores, problems = {}, []
        for line in check.stdout.splitlines():
            words = line.split(maxsplit=2)
            if words[0] == "error":
                problems.append(f"the restart logged {' '.join(words[1:])}")
            elif words[0] == "damaged":
                problems.append(f"{words[1]} did not load")
            if words[0] in ("loaded", "damaged"):
                stores[words[1]] = canonical(words[2]) if len(words) > 2 else ""
        if check.returncode != 0 and not problems:
            problems.append(f"the restart failed: {check.stderr.strip()[-300:]}")
        return stores, problems, run.stdout
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def storm_steps(program):
    """Kills each step at each of its writes; the stores must agree, all as before the step or all as after it."""
    steps = subprocess.run([program, "steps"], capture_output=True, text=True, check=True).stdout.split()
    kills = torn = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for step in steps:
            (before, before_problems, _), (after, after_problems, counted) = pool.map(
                lambda kill_at: take_step(program, step, kill_at), (-1, 0))
            writes = [int(line.split()[1]) for line in counted.splitlines() if line.startswith("writes ")]
            if before is None or after is None or not writes or before_problems or after_problems:
                print(f"{step}: cannot be taken: {'; '.join(before_problems + after_problems)}")
                torn += 1
                continue
            changed = sorted(name for name in after if after[name] != before.get(name))
            print(f"{step}: {writes[0]} writes, changing {', '.join(changed) or 'nothing'}")
            results = pool.map(lambda kill_at: (kill_at, take_step(program, step, kill_at)), range(1, writes[0] + 1))
            for kill_at, (stores, problems, output) in results:
                kills += 1
                where = next((line[len("killed at "):] for line in output.splitlines()
                              if line.startswith("killed at ")), "?")
                if stores is not None and stores != before and stores != after:
                    as_before = [name for name in changed if stores.get(name) == before.get(name)]
                    as_after = [name for name in changed if stores.get(name) == after.get(name)]
                    other = sorted(name for name in stores
                                   if stores[name] != before.get(name) and stores[name] != after.get(name))
                    problems = problems + [f"as before: {', '.join(as_before) or 'none'}; as after: "
                                           f"{', '.join(as_after) or 'none'}; neither: {', '.join(other) or 'none'}"]
                for problem in problems:
                    print(f"{step} killed at write {kill_at} ({os.path.basename(where)}): {problem}")
                torn += bool(problems)
    print(f"steps {len(steps)}, kills {kills}, torn {torn}")
    return 0 if kills > 0 and torn == 0 else 1


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--kills", type=int, default=200)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--preset", default="release")
    options.add_argument("--steps", action="store_true", help="kill each step that saves several stores at each write")
    arguments = options.parse_args()
    if arguments.kills < 1:
        options.error(f"expected --kills to be a whole number from 1 up, not {arguments.kills}")
    if arguments.seed < 0:
        options.error(f"expected --seed to be a whole number from 0 up, not {arguments.seed}")
    program = os.path.join(os.path.dirname(__file__), "..", "build", arguments.preset, "bin", "save_kill")
    if not os.access(program, os.X_OK):
        options.error(f"no save_kill in build/{arguments.preset}: build the preset's save_kill first")
    if arguments.steps:
        return storm_steps(program)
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
