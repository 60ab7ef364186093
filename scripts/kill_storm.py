#!/usr/bin/env python3
"""Kills the game for real while it saves, again and again, and checks each restart for lost or damaged saves.

Usage: scripts/kill_storm.py [--kills N] [--seed S] [--preset release] [--steps] [--sweep [--sample] [--kills-only]
[--real-kills N] [SCRIPT...]] [--self-test]. Each kill lands at a random moment
of save_kill's rounds of saves, in one of its situations (the home page, the events, a match, a basics level); the
restart must load every store as the last state that the game reported saved, or as one whose save had begun since.

With --steps, each of the game's steps that save several stores (a new season, a claim, a purchase, a cycle's end) is
taken once for each of its writes and killed at it; the restart must load every store as before the step or every
store as after it.

With --sweep [SCRIPT...], the play scripts (tests/play/*.play unless named) find the steps themselves: each plays once
with its writes watched (playtest --writes), and every line of it that changes more than one file of the data folder
is judged at each of its writes, as a kill there leaves the folder, and (unless --kills-only) with that write refused,
alone or with the rest of the line's writes. The restart must load every store and preference as the game held them
at one moment: so must a quit at each line that begins while a step is open. --sample plays only the few scripts that
CI runs, and --real-kills N kills each script for real, under strace, at N of those writes, which must leave the
folder as the watch's copy of it. --self-test checks the judgement on cases of its own.

One moment is the start or the end of an action, or a rest within it. An action is a line of the script, with the
lines that only wait after it once it has taken a step (what the game saves in them still answers it, as a claim that
pays a frame after its tap), or each input that a monkey gives, or in a long line each run of writes with no pause of 3 s between them; the
first line after a world starts again begins one of its own. A monkey's input
(a tap, a drag, a back key) runs from the frame in which the monkey begins it to the frame in which it begins the
next one, or its line ends; its two moments are the folder at those two frames, so a kill at any write between must
leave everything as before the input or everything as after it, and a copy that refused one of its writes stops where
the next input begins and is judged against those same two moments. What an input has the game save only after the
next input has begun is judged with that next input. What a player's or the outside world's input makes
(a tap, a key, a monkey, a lost focus, a moved clock, a quit) is judged whole, however many frames its writes take
within the pause after the input: a kill there must leave everything as before the action or everything as after
it, so a claim that pays in one frame and marks itself in the next is torn. Only in the game's own play, more than
the pause after the script's last input (the passes and tackles of a match that the bot plays), does an action have
rests: the end of a frame that wrote, with no step open, at which the game held nothing that a later save outside a
step of the action writes as it was (a quit there, which saves what the game holds, shows what it held). Within the
pause after inputs such a frame's end is a rest only where it parts the answers of two of them: the next write follows a
later input by as many frames as an earlier write follows an earlier input (three claims tapped a few frames apart,
each saved as its own animation ends), or where it parts two steps: the frame's last write is a step's and the next
write begins another, which the game takes from what the first saved (the quests' track pays its step a moment after the
claim that completed it, or at the next visit). Within a frame there is no rest, so two stores that one frame saves apart are torn; a change made in one frame and saved in a
later one makes the frames between no rest. What play only gathers for a step to take in, as a match's progress
towards an achievement's next stage, may stay in memory. A write refused alone in the game's own play is judged as
its frame left the folder, where that frame ends at a rest: a later save of other things is no part of it. A world
started again (a kill, a restart) counts its frames on from the world before. A line outside any step that only makes
what was not there (the menu's first load) may leave each store and preference as before or as after on its own.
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


def check(program, folder):
    """What `save_kill check` finds in the folder: each store's contents and each preference's value (as
    "preference KEY"), and the errors and damage that the restart met."""
    run = subprocess.run([program, "check", folder], capture_output=True, text=True)
    state, problems = {}, []
    for line in run.stdout.splitlines():
        words = line.split(maxsplit=2)
        if words[0] == "error":
            problems.append(f"the restart logged {' '.join(words[1:])}")
        elif words[0] == "damaged":
            problems.append(f"{words[1]} did not load")
        if words[0] in ("loaded", "damaged"):
            state[words[1]] = canonical(words[2]) if len(words) > 2 else ""
        elif words[0] == "preference":
            state[f"preference {words[1]}"] = words[2] if len(words) > 2 else ""
    if run.returncode != 0 and not problems:
        problems.append(f"the restart failed: {run.stderr.strip()[-300:]}")
    return state, problems


def take_step(program, step, kill_at):
    """What the restart loads after the step was killed at its write `kill_at`: each store's contents, the errors and
    damage that it met, and what the run printed."""
    folder = tempfile.mkdtemp(prefix="kill_storm.")
    try:
        run = subprocess.run([program, "step", folder, step, str(kill_at)], capture_output=True, text=True)
        if run.returncode != -signal.SIGKILL:
            return None, [f"the step ended by itself, with status {run.returncode}: {run.stderr.strip()[-300:]}"], ""
        state, problems = check(program, folder)
        stores = {name: contents for name, contents in state.items() if not name.startswith("preference ")}
        return stores, problems, run.stdout
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def storm_steps(program):
    """Kills each step at each of its writes; the stores must agree, all as before the step or all as after it."""
    listing = subprocess.run([program, "steps"], capture_output=True, text=True, check=True).stdout.splitlines()
    steps = [line.split()[0] for line in listing if line.split()[1] == "play"]
    kills = torn = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for step in steps:
            (before, before_problems, _), (after, after_problems, counted) = pool.map(
                lambda kill_at: take_step(program, step, kill_at), (-1, 0))
            writes = [int(line.split()[1]) for line in counted.splitlines() if line.startswith("writes ")]
            # A step that writes nothing where it is taken is not judged at all.
            if before is None or after is None or not writes or writes[0] == 0 or before_problems or after_problems:
                print(f"{step}: cannot be taken: {'; '.join(before_problems + after_problems)}")
                torn += 1
                continue
            changed = sorted(name for name in after if after[name] != before.get(name))
            print(f"{step}: {writes[0]} writes, changing {', '.join(changed) or 'nothing'}")
            # A play that no longer reaches its step's writes would pass with no kill at all.
            if writes[0] == 0 or not changed:
                print(f"{step}: its play took no step: it wrote nothing, or changed no store")
                torn += 1
                continue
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


# Scripts whose lines take the claims, a purchase, a match's end, a daily cycle's end and the basics career's levels
# and trophies: CI sweeps these within a few minutes; the whole sweep plays every script.
SAMPLE = ["daily_quests", "achievements", "daily_complete", "shop", "quick_match", "basics_career"]


class Checker:
    """What a start of the game on a folder loads: each store and preference, and the problems that it met. The start
    writes to the folder, so each folder is started once, and asked again of its first answer."""

    def __init__(self, program):
        self.program, self.answers = program, {}

    def __call__(self, folder):
        if folder not in self.answers:
            self.answers[folder] = check(self.program, folder)
        return self.answers[folder]


def judge(state, before, after, afresh=False):
    """Empty when every store and preference is as before the line, or every one as after it; else what is not.

    One that was not there before and is still missing counts for neither side: the game makes it afresh, as it did
    in the line (a first visit's records), so that nothing is lost. In a line that only makes what was not there
    (`afresh`, only_makes), each may be as before or as after on its own.
    """
    changed = [name for name in sorted(set(before) | set(after)) if before.get(name) != after.get(name)
               and not (before.get(name, "none") == "none" and state.get(name, "none") == "none") and not afresh]
    neither = [name for name in sorted(set(state) | set(before) | set(after))
               if state.get(name) != before.get(name) and state.get(name) != after.get(name)]
    as_before = [name for name in changed if state.get(name) == before.get(name)]
    as_after = [name for name in changed if state.get(name) == after.get(name)]
    if not neither and (not as_before or not as_after):
        return ""
    return (f"as before: {', '.join(as_before) or 'none'}; as after: {', '.join(as_after) or 'none'}; "
            f"neither: {', '.join(neither) or 'none'}")


def only_makes(before, after):
    """Whether what changes from `before` to `after` only adds what was not there: stores and preferences that were
    missing, and records or fields new to a store, every value that was there kept. So the menu's first load makes
    each mode's record, the first values of its preferences and the career's nodes for the cups. A kill amid such a
    line, outside any step, loses nothing that was there, and the next start makes again what it had not yet made."""
    for name in set(before) | set(after):
        if before.get(name) == after.get(name) or before.get(name, "none") == "none":
            continue
        mine, theirs = parse(before[name]), parse(after.get(name, "none"))
        if not isinstance(mine, dict) or not isinstance(theirs, dict):
            return False
        kept, made = flattened(mine), flattened(theirs)
        if any(made.get(path, kept) != value and value not in ({}, [], None) for path, value in kept.items()):
            return False
    return True


def script_options(script):
    with open(script) as lines:
        for line in lines:
            if line.startswith("# options: "):
                return line[len("# options: "):].split()
    return []


def read_writes(path):
    """Each action's writes, from the watch's record: {action: (line, [(n, kind, file, step)], [frame of each])};
    the lines and inputs that begin while a step is open, each with the number of its quit: [(action, line, step, n)];
    each line and each monkey's input as it begins, in order: [(line, frame)]; and the action that each monkey's input
    begins: {action: "input N: WHAT"}."""
    actions, open_steps, lines, inputs = {}, [], [], {}
    with open(path) as record:
        for entry in record:
            action, line, n, kind, name, step, told = entry.split()
            frame = int(told)
            if kind == "open":
                open_steps.append((int(action), int(line), step, int(n)))
            elif kind in ("line", "input"):
                lines.append((int(line), int(frame)))
                if kind == "input":
                    inputs[int(action)] = f"input {n}: {name.replace('+', ' ')}"
            else:
                writes = actions.setdefault(int(action), (int(line), [], []))
                writes[1].append((int(n), kind, name, step))
                writes[2].append(int(frame))
    return actions, open_steps, lines, inputs


# The lines that only wait and look, or change the window's size, which is no act of the player's: what the game
# saves meanwhile is judged by its frames. Any other (a tap, a key, a monkey, a lost focus, a moved clock, a restart)
# acts for the player or the world outside.
WAITING = {"", "#", "wait", "until", "until-state", "gone", "while", "repeat", "end", "fits", "shot", "texts", "state",
           "measure", "memory", "draw", "flat", "resize"}
# The watch's pause, in frames (WriteWatch::kPause): what writes within it of an input still answers that input.
PAUSE_FRAMES = 3 * 60


def gives_input(text):
    word = text.split()[0] if text.split() else ""
    return not (word.startswith("#") or word in WAITING)


def waiting_lines(texts):
    """The lines that give no input, as the watch takes them: what the game writes in them answers the input before."""
    return ",".join(str(number) for number, text in enumerate(texts, 1) if not gives_input(text))


def plays_by_itself(frame, lines, texts):
    """Whether the game plays on by itself at `frame`, more than the pause after the end of the last input that the
    script gave (a match's passes and tackles), rather than answering a player's or the outside world's input."""
    ends = [(begin, lines[index + 1][1] if index + 1 < len(lines) else None)
            for index, (line, begin) in enumerate(lines) if line == 0 or gives_input(texts[line - 1])]
    return all(end is not None and frame - end > PAUSE_FRAMES for begin, end in ends if begin <= frame)


def input_frames(lines, texts):
    """The frames at which the script's lines that give input begin."""
    return [begin for line, begin in lines if line > 0 and gives_input(texts[line - 1])]


def parts_inputs(n, frames, lines, texts):
    """Whether the end of the frame of write `n` parts the answers of two inputs, as taps on three claims a few frames
    apart answer each in its own frame: the next write follows a later input by as many frames as a write up to `n`
    follows an earlier one. The answer of one input that takes two frames is no such part, unless another input came
    exactly as much later."""
    if n >= len(frames) or frames[n] == frames[n - 1]:
        return False
    given = input_frames(lines, texts)
    return any(frames[n] - later == frames[m] - earlier and 0 <= frames[m] - earlier <= PAUSE_FRAMES
               for m in range(n) for earlier in given for later in given if earlier < later <= frames[n - 1])


def parts_steps(n, writes, frames):
    """Whether the end of the frame of write `n` lies between two steps: that frame's last write is a step's, and the
    next, in a later frame, begins another. Each step is whole by itself, and the game takes the second from what the
    first saved, as the quests' track pays its step a moment after the claim that completed it, or on the next visit."""
    return n < len(writes) and frames[n] != frames[n - 1] and writes[n - 1][3] != "-" and writes[n][3] != "-"


def moments(check, kills, rests, writes, frames, lines, texts):
    """The states of the folder that a kill within the action may leave, in order: the action's start and end, and
    between them each rest; and the writes that the rests follow. A rest is the end of a frame that wrote, in the
    game's own play (plays_by_itself), with no step open, at which the game held no field otherwise than the folder as
    a later save of the action outside a step writes it (carried): a quit there saves what the game held. What play
    only gathers for a step to take in, as a match's progress towards an achievement's next stage, may stay in memory;
    a change made and saved later is no rest. Within the pause after an input a rest is only where the frame's end
    parts the answers of two inputs (parts_inputs), or two steps (parts_steps)."""
    first = check(os.path.join(kills, "1"))[0]
    later = [check(os.path.join(kills, str(n)))[0] for n in range(2, len(writes) + 1)]
    later.append(check(os.path.join(kills, "end"))[0])
    found, rests_after = [first], set()
    for n in range(1, len(writes)):
        quit_folder = os.path.join(rests, str(n))
        if not os.path.exists(quit_folder + ".done") or not (plays_by_itself(frames[n - 1], lines, texts)
                                                              or parts_inputs(n, frames, lines, texts)
                                                              or parts_steps(n, writes, frames)):
            continue
        (held, held_problems), (state, problems) = check(quit_folder), check(os.path.join(kills, str(n + 1)))
        # What a step takes in later is what play gathered for it; a save outside a step that carries a change already
        # made shows that the rest fell within that change.
        outside = [saved_by(later[index - 1] if index else first, later[index])
                   for index in range(n, len(writes)) if writes[index][3] == "-"]
        if not held_problems and not problems and not carried(held, state, outside):
            found.append(state)
            rests_after.add(n)
    return found + [later[-1]], rests_after


def held_losses(quit_state, states):
    """What a quit after an action's line saves that no moment of the action holds: a kill after the action loses it."""
    return [key for key in sorted(set(quit_state).union(*states))
            if all(quit_state.get(key) != moment.get(key) for moment in states)]


def saved_by(earlier, state):
    """What one write saved: the stores and preferences that it changed, as they stand after it. A step's files
    written before it are no part of a later save outside the step."""
    return {key: value for key, value in state.items() if earlier.get(key) != value}


def carried(held, state, later):
    """Whether a field that the game held otherwise than the folder `state` has a later state's value: the later write
    saves a change that was already made."""
    for key in set(held) | set(state):
        if held.get(key) == state.get(key):
            continue
        mine, theirs = flattened(parse(held.get(key, "none"))), flattened(parse(state.get(key, "none")))
        pending = {path: value for path, value in mine.items() if theirs.get(path, mine) != value}
        for other in later:
            fields = flattened(parse(other.get(key, "none")))
            if any(path in fields and fields[path] == value for path, value in pending.items()):
                return True
    return False


def judge_moments(state, states, afresh=False):
    """Empty when every store and preference is as at one of the moments `states`, in order, or one of two following
    moments (judge); else what is not so, told against the first and the last."""
    if any(not judge(state, earlier, later, afresh) for earlier, later in zip(states, states[1:])):
        return ""
    return judge(state, states[0], states[-1], afresh)


def flattened(value, path=""):
    """A JSON value as {path: value} down to its single values, so that two of them compare field by field."""
    if isinstance(value, dict):
        return {field: leaf for key, inner in value.items()
                for field, leaf in flattened(inner, f"{path}.{key}").items()} or {path: value}
    if isinstance(value, list):
        return {field: leaf for index, inner in enumerate(value)
                for field, leaf in flattened(inner, f"{path}[{index}]").items()} or {path: value}
    return {path: value}


def record_of(path):
    """The record that a flattened field belongs to: its path without the last key."""
    return path[:path.rfind(".")] if "." in path else path


def drawn_at_the_moment(state, twins, key):
    """The fields of a store or preference that the step's end draws when it happens: those in which a quit and its
    twins, the same quit ended a few seconds later from other seeds, differ. A new cycle's opponents and its timeout
    are drawn so; a field that all of them end alike is no draw, and must end as the normal close ends it. Two draws
    alone may share a record by chance (a ladder's last opponent, of the same name and points in both)."""
    mine = flattened(parse(state.get(key, "none")))
    drawn = set()
    for twin in twins:
        theirs = flattened(parse(twin.get(key, "none")))
        drawn |= {path for path in set(mine) | set(theirs) if mine.get(path) != theirs.get(path)}
    return drawn


def judge_quit(state, twins, before, after):
    """Empty when a quit with a step open left every store and preference as before the step, or as once it is over,
    but for what the step's end draws as it happens (drawn_at_the_moment); else what is not so."""
    seen = dict(state)
    for key in sorted(set(state) | set(after)):
        if state.get(key) in (before.get(key), after.get(key)):
            continue
        drawn = drawn_at_the_moment(state, twins, key)
        mine, theirs = flattened(parse(state.get(key, "none"))), flattened(parse(after.get(key, "none")))
        # A record drawn anew, as an opponent is, is drawn whole: its other fields may fall alike by chance.
        records = {record_of(path) for path in drawn}
        if drawn and all(record_of(path) in records for path in set(mine) | set(theirs)
                         if mine.get(path) != theirs.get(path)):
            seen[key] = after.get(key)
    return judge(seen, before, after)


def told_line(texts, line, monkey_input=None):
    """How a report names the line of an action, and the monkey's input that began it."""
    text = f"`{texts[line - 1].strip()}`" if line > 0 else "(the quit after the last line)"
    return f"{text}, {monkey_input}," if monkey_input else text


def judge_quits(check, out, actions, open_steps, texts, inputs):
    """A quit at each line or monkey's input that begins while a step is open: as before the step, or as once it is
    over. What the step's end draws at the moment it happens (drawn_at_the_moment) may differ from the normal
    close's draw."""
    results = []
    for action, line, step, n in open_steps:
        quit_folder = os.path.join(out, "quit", str(n))
        # A line that only waits goes on with the action of the input before it, which is not its own.
        result = {"line": line, "text": told_line(texts, line, inputs.get(action) if gives_input(texts[line - 1])
                                                  else None), "step": step, "torn": ""}
        results.append(result)
        closing = next((later for later in sorted(actions) if later >= action
                        and any(write[3] == step for write in actions[later][1])), None)
        after_folder = closing and os.path.join(out, "kill", str(closing), "end")
        twins = [quit_folder + "-drawn", quit_folder + "-drawn-2"]
        if not all(os.path.exists(folder + ".done") for folder in [quit_folder] + twins) \
                or not after_folder or not os.path.isdir(after_folder):
            result["torn"] = "cannot be judged: the quit did not finish, or the step never wrote its files"
            continue
        (before, before_problems), (after, after_problems) = check(quit_folder + "-before"), check(after_folder)
        state, problems = check(quit_folder)
        drawn = [check(twin) for twin in twins]
        verdict = judge_quit(state, [twin for twin, _ in drawn], before, after)
        result["torn"] = "; ".join(before_problems + after_problems + problems
                                   + [problem for _, twin_problems in drawn for problem in twin_problems]
                                   + ([verdict] if verdict else []))
    return results


def real_kill(bin_folder, script, work, actions, action, n):
    """Kills the script for real at the action's write `n` (strace, at the opening of the file's temporary name that
    the write makes), and answers the folder that the kill leaves."""
    file = next(write[2] for write in actions[action][1] if write[0] == n)
    openings = sum(1 for earlier in sorted(actions) if earlier <= action for write in actions[earlier][1]
                   if write[1] == "write" and write[2] == file and (earlier < action or write[0] <= n))
    folder = os.path.join(work, f"real-{action}-{n}")
    run = subprocess.run(["strace", "-f", "-o", "/dev/null", "-P", os.path.join(folder, file + ".tmp"),
                          "-e", "trace=openat", "-e", f"inject=openat:signal=KILL:when={openings}",
                          os.path.join(bin_folder, "playtest"), "--data", folder] + script_options(script) + [script],
                         capture_output=True, text=True)
    return folder, run.returncode


def sweep_script(bin_folder, script, refuse, real_kills=0):
    """Plays one script with its writes watched and judges each line that changes several files. Answers the lines
    judged, each with its steps, kills, refusals and what tore, and what went wrong with the script itself."""
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="kill_sweep.")
    name = os.path.splitext(os.path.basename(script))[0]
    try:
        out = os.path.join(work, "out")
        with open(script) as lines:
            texts = lines.read().split("\n")
        waiting = waiting_lines(texts)
        play = subprocess.run([os.path.join(bin_folder, "playtest"), "--data", os.path.join(work, "data"),
                               "--writes", out] + (["--refuse-writes"] if refuse else [])
                              + (["--waiting", waiting] if waiting else []) + script_options(script)
                              + [script], capture_output=True, text=True)
        failure = f"the script failed: {play.stderr.strip()[-400:]}" if play.returncode != 0 else ""
        actions, open_steps, lines, inputs = read_writes(os.path.join(out, "writes"))
        check = Checker(os.path.join(bin_folder, "save_kill"))
        results = []
        quits = judge_quits(check, out, actions, open_steps, texts, inputs)
        for action in sorted(int(entry) for entry in os.listdir(os.path.join(out, "kill"))):
            line, writes, frames = actions[action]
            text = told_line(texts, line, inputs.get(action))
            # The script's own kill undoes what the world's teardown writes: no player's kill can land there.
            if line > 0 and texts[line - 1].split()[:1] == ["kill"]:
                continue
            kills = os.path.join(out, "kill", str(action))
            before, before_problems = check(os.path.join(kills, "1"))
            after, after_problems = check(os.path.join(kills, "end"))
            result = {"script": name, "line": line, "text": text, "files": sorted({w[2] for w in writes}),
                      "steps": sorted({w[3] for w in writes if w[3] != "-"}),
                      "outside": any(w[3] == "-" for w in writes), "kills": 0, "refusals": 0, "torn": []}
            if before_problems or after_problems:
                result["torn"].append(f"cannot be judged: {'; '.join(before_problems + after_problems)}")
            states, rests = moments(check, kills, os.path.join(out, "rest", str(action)), writes, frames, lines, texts)
            afresh = not result["steps"] and only_makes(before, after)
            for n, kind, file, _ in writes[1:]:
                state, problems = check(os.path.join(kills, str(n)))
                result["kills"] += 1
                verdict = judge_moments(state, states, afresh)
                torn = "; ".join(problems + ([verdict] if verdict else []))
                if torn:
                    result["torn"].append(f"killed at write {n} ({kind} {file}): {torn}")
            refusals = os.path.join(out, "refuse", str(action))
            for n, kind, file, _ in writes if refuse else []:
                # A copy that refused the journal also refused, in copies of its own, each later write and the rest.
                later = sorted((int(entry.split("-")[-1]) for entry in os.listdir(refusals)
                                if entry.startswith(f"{n}-one-then-") and not entry.endswith(".done")),
                               key=int) if os.path.isdir(refusals) else []
                for way, told in [("one", "refused alone"), ("rest", "refused with the rest")] + [
                        (f"one-then-{m}", f"refused, and write {m} after it with the rest") for m in later]:
                    folder = os.path.join(refusals, f"{n}-{way}")
                    if kind != "write" or not os.path.isdir(folder):
                        continue
                    result["refusals"] += 1
                    if not os.path.exists(folder + ".done"):
                        result["torn"].append(f"write {n} ({file}) {told}: the run did not finish the line")
                        continue
                    # A write refused alone, where its frame ends at a rest, is judged as that frame left the folder:
                    # what the game saved after the rest, of other things, is no part of it.
                    frame_end = max(m for m in range(n, len(writes) + 1) if frames[m - 1] == frames[n - 1])
                    if way == "one" and frame_end in rests and os.path.isdir(folder + "-frame"):
                        folder += "-frame"
                    state, problems = check(folder)
                    verdict = judge_moments(state, states, afresh)
                    torn = "; ".join(problems + ([verdict] if verdict else []))
                    if torn:
                        result["torn"].append(f"write {n} ({file}) {told}: {torn}")
            # What a quit after the line saves that the action left in memory, a kill on the next screen loses; a quit
            # before a later step of the action saves what a rest between the two holds.
            held = os.path.join(out, "held", str(action))
            if os.path.exists(held + ".done"):
                quit_state, problems = check(held)
                kept = held_losses(quit_state, states)
                if kept or problems:
                    result["torn"].append(f"a kill after the line loses what a quit saves: "
                                          f"{', '.join(problems + kept)}")
            results.append(result)
        # A few of the kills again, for real: the restart must be the one that the watch's copy gave.
        chance = random.Random(name)
        points = [(action, n) for action in sorted(int(entry) for entry in os.listdir(os.path.join(out, "kill")))
                  for n, kind, _, _ in actions[action][1][1:] if kind == "write"
                  and texts[actions[action][0] - 1].split()[:1] != ["kill"] and actions[action][0] > 0]
        real = chance.sample(points, min(real_kills, len(points)))
        for action, n in real:
            folder, status = real_kill(bin_folder, script, work, actions, action, n)
            line = actions[action][0]
            copy = check(os.path.join(out, "kill", str(action), str(n)))
            if status != -signal.SIGKILL or check(folder) != copy:
                failure += (f"\n  line {line}: a real kill at write {n} left another folder than the watch's copy "
                            f"(status {status})")
        return name, results, quits, len(real), failure.strip(), time.monotonic() - started
    finally:
        shutil.rmtree(work, ignore_errors=True)


def sweep(arguments, bin_folder):
    """Sweeps the play scripts; prints each line that tore, then the steps found with their kills and tears."""
    root = os.path.join(os.path.dirname(__file__), "..")
    scripts = arguments.scripts or sorted(
        os.path.join(root, "tests", "play", f"{name}.play") for name in (
            SAMPLE if arguments.sample else
            [os.path.splitext(entry)[0] for entry in os.listdir(os.path.join(root, "tests", "play"))
             if entry.endswith(".play")]))
    started = time.monotonic()
    by_step, failures = {}, 0
    lines = kills = refusals = torn_lines = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for name, results, quits, real, failure, seconds in pool.map(
                lambda script: sweep_script(bin_folder, script, not arguments.kills_only, arguments.real_kills),
                scripts):
            print(f"{name}: {len(results)} lines judged, {sum(r['kills'] for r in results)} kills, "
                  f"{sum(r['refusals'] for r in results)} refusals, {sum(bool(r['torn']) for r in results)} torn, "
                  f"{len(quits)} quits with a step open, {sum(bool(q['torn']) for q in quits)} torn, "
                  f"{real} real kills, {seconds:.0f} s", flush=True)
            if failure:
                print(f"  {failure}")
                failures += 1
            told = None
            for quit in quits:
                counts = by_step.setdefault(f"{quit['step']} (a quit while open)", [0, 0, 0, 0, 0])
                counts[0] += 1
                counts[3] += bool(quit["torn"])
                counts[4] += bool(quit["torn"])
                torn_lines += bool(quit["torn"])
                # Each line of a span that the step stays open across tears alike: the first tells it.
                if quit["torn"] and quit["torn"] != told:
                    print(f"  line {quit['line']} {quit['text']} [{quit['step']} open]: quit: {quit['torn']}")
                told = quit["torn"]
            for result in results:
                label = "+".join(result["steps"] + (["outside a step"] if result["outside"] else []))
                for problem in result["torn"]:
                    print(f"  line {result['line']} {result['text']} [{label}]: {problem}")
                counts = by_step.setdefault(label, [0, 0, 0, 0, 0])
                counts[0] += 1
                counts[1] += result["kills"]
                counts[2] += result["refusals"]
                counts[3] += bool(result["torn"])
                counts[4] += len(result["torn"])
                lines += 1
                kills += result["kills"]
                refusals += result["refusals"]
                torn_lines += bool(result["torn"])
    print("steps: lines, kills, refusals, lines torn, tears")
    for label, (count, killed, refused, torn, tears) in sorted(by_step.items()):
        print(f"  {label}: {count}, {killed}, {refused}, {torn}, {tears}")
    print(f"scripts {len(scripts)}, lines {lines}, kills {kills}, refusals {refusals}, torn {torn_lines}, "
          f"failed scripts {failures}, {time.monotonic() - started:.0f} s")
    return 0 if lines > 0 and torn_lines == 0 and failures == 0 else 1


def self_test():
    """The judgement on small cases: each a state, the moments that it may be at, and whether it is torn."""
    before, middle, after = {"a": "1", "b": "1"}, {"a": "2", "b": "1"}, {"a": "2", "b": "2"}
    cases = [
        ("as before", before, [before, after], False),
        ("as after", after, [before, after], False),
        ("one store of two saved", middle, [before, after], True),
        ("at a rest", middle, [before, middle, after], False),
        ("a store missing before and after it", {"a": "2"}, [{"a": "1"}, {"a": "2", "b": "1"}], False),
        ("a value that no moment held", {"a": "3", "b": "1"}, [before, middle, after], True),
        ("earlier and later moments mixed", {"a": "1", "b": "2"}, [before, middle, after], True),
    ]
    failed = [told for told, state, states, torn in cases if bool(judge_moments(state, states)) != torn]
    held = {"q": '{"n": 1}', "a": '{"goals": 1, "run": 5.5}'}
    folder = {"q": '{"n": 1}', "a": '{"goals": 0, "run": 2.0}'}
    rests = [
        ("a change saved later as it was", [{"a": '{"goals": 1, "run": 9.0}'}], True),
        ("what play gathers, saved with more", [{"a": '{"goals": 2, "run": 9.0}'}], False),
        ("nothing saved later", [folder], False),
    ]
    failed += [told for told, later, is_carried in rests if carried(held, folder, later) != is_carried]
    # A step takes what play gathered for the achievement, then a quest is saved outside it: that save carries the
    # quest alone.
    stepped = {"q": '{"n": 1}', "a": '{"goals": 1, "run": 5.5}'}
    quest = {**stepped, "q": '{"n": 2}'}
    if carried(held, folder, [saved_by(stepped, quest)]) or saved_by(stepped, quest) != {"q": '{"n": 2}'}:
        failed.append("a save outside a step after the step's files carries them")
    # Lines 1 and 3 give input; writes 3 s after the end of the last input are the game's own.
    lines, texts = [(1, 0), (2, 10), (3, 400), (4, 404)], ["tap /a", "wait 9", "key Space", "until /b 9"]
    playing = [("while the input's answer may last", 150, False), ("after a pause", 200, True),
               ("after a later input", 500, False), ("after it, past the pause", 600, True)]
    failed += [told for told, frame, own in playing if plays_by_itself(frame, lines, texts) != own]
    # Three taps 4 frames apart, each claim saved 26 frames after its tap in three writes; then one tap whose answer
    # takes two frames, and two taps answered 1 frame apart although they were 4 frames apart.
    claims = ([(1, 172), (2, 176), (3, 176), (4, 180), (5, 184)], ["tap /1", "gone /1", "tap /2", "tap /3", "wait 2"],
              [202] * 3 + [206] * 3 + [210] * 3)
    one = ([(1, 100), (2, 104)], ["tap /a", "wait 2"], [130, 130, 131])
    two = ([(1, 100), (2, 104), (3, 108)], ["tap /a", "tap /b", "wait 2"], [130, 131])
    parting = [("between the first two claims", claims, 3, True), ("between the last two claims", claims, 6, True),
               ("within a claim's frame", claims, 2, False), ("within one tap's answer", one, 2, False),
               ("answers nearer than their taps", two, 1, False)]
    failed += [told for told, (lines, texts, frames), n, parts in parting
               if parts_inputs(n, frames, lines, texts) != parts]
    # A claim's step, then a frame later the track's own step, or a save outside any step.
    claim = [(1, "write", "quests", "quest_claim"), (2, "remove", "steps.journal", "quest_claim")]
    track, coins = (3, "write", "quests", "quest_track"), (3, "write", "wallet", "-")
    steps = [("between a claim's step and the track's", claim + [track], [80, 80, 81], 2, True),
             ("between a step and a save outside it", claim + [coins], [80, 80, 81], 2, False),
             ("between two steps within a frame", claim + [track], [80, 80, 80], 2, False),
             ("within a step", claim + [track], [80, 80, 81], 1, False)]
    failed += [told for told, writes, frames, n, parts in steps if parts_steps(n, writes, frames) != parts]
    # A quit after a claim's line, before the track's own step: it saves what the rest between them holds.
    claimed, tracked = {"coins": "75", "quests": "1"}, {"coins": "175", "quests": "2"}
    held = [("a quit at the rest between two steps", claimed, []),
            ("a change that no moment holds", {**claimed, "xp": "2"}, ["xp"])]
    failed += [told for told, quit_state, lost in held
               if held_losses(quit_state, [{"coins": "0", "quests": "0"}, claimed, tracked]) != lost]
    # A match of the first world, then a kill: the watch counts the next world's frames on from the last of the world
    # before, so its taps come after the match's passes, not among them.
    with tempfile.NamedTemporaryFile("w", suffix=".writes", delete=False) as record:
        record.write("1 1 0 line - - 10\n1 1 1 write a - 900\n2 2 0 line - - 950\n3 3 0 line - - 951\n"
                     "4 4 0 line - - 1791\n5 5 0 line - - 1795\n5 5 1 write a - 1801\n")
    try:
        actions, _, lines, _ = read_writes(record.name)
    finally:
        os.remove(record.name)
    texts = ["until-state matchOver true 900", "kill", "until /b", "tap /a", "wait 1"]
    worlds = [("a pass long after the last tap is the game's own", plays_by_itself(actions[1][2][0], lines, texts)),
              ("the next world's write answers its tap", not plays_by_itself(actions[5][2][0], lines, texts))]
    failed += [told for told, right in worlds if not right]
    # The menu's first load: two records made where there were none, and a node new to the career.
    first = {"career": '{"nodes": {"1": {"open": true}}}', "copa": "none"}
    made = {"career": '{"nodes": {"1": {"open": true}, "17": {"open": false}}}', "copa": '{"n": 1}',
            "preference unlock": "2"}
    paid = {**made, "career": '{"nodes": {"1": {"open": true, "completed": true}}}', "coins": "5"}
    loads = [("a first load only makes", only_makes(first, made)),
             ("a claim changes what was there", not only_makes({**first, "coins": "0"}, paid)),
             ("part of a first load, killed amid it", not judge({**made, "career": first["career"]}, first, made, True)),
             ("a record that no moment of a first load held", judge({**made, "copa": '{"n": 2}'}, first, made, True)),
             ("part of a first load, were it no first load", judge({**made, "career": first["career"]}, first, made))]
    failed += [told for told, right in loads if not right]
    # A quit at a cycle's end: a new ladder of drawn opponents, sorted, with the player's own record last.
    def ladder(*items):
        return json.dumps({"ladder": [{"name": name, "points": points} for name, points in items]})
    old = {"daily": ladder(("Zed", 1200), ("Ada", 960)), "coins": "300"}
    ended = {"daily": ladder(("Bo", 1360), ("Cy", 880), ("Zed", 0)), "coins": "0"}
    quit = {"daily": ladder(("Di", 1280), ("Ev", 800), ("Zed", 0)), "coins": "0"}
    twin = {"daily": ladder(("Fa", 1280), ("Ev", 800), ("Zed", 0)), "coins": "0"}
    third = {"daily": ladder(("Gu", 1200), ("Ha", 960), ("Zed", 0)), "coins": "0"}
    kept = {**quit, "daily": ladder(("Di", 1280), ("Ev", 800), ("Zed", 1200))}
    kept_twin = {**twin, "daily": ladder(("Fa", 1280), ("Ev", 800), ("Zed", 1200))}
    kept_third = {**third, "daily": ladder(("Gu", 1200), ("Ha", 960), ("Zed", 1200))}
    quits = [("an opponent that two draws share by chance", quit, [twin, third], False),
             ("the player's record kept from before the end", kept, [kept_twin, kept_third], True),
             ("the cycle not ended, the price paid", {**old, "coins": "0"}, [{**old, "coins": "0"}] * 2, True),
             ("the step undone", old, [old, old], False)]
    failed += [told for told, state, twins, torn in quits if bool(judge_quit(state, twins, old, ended)) != torn]
    for told in failed:
        print(f"the judgement is wrong: {told}")
    print(f"self-test: {len(cases) + len(rests) + len(playing) + len(parting) + len(steps) + len(held) + len(worlds) + len(loads) + len(quits) + 1} cases, {len(failed)} wrong")
    return 1 if failed else 0


def self_test_monkey():
    """The watch's record of a monkey's line as the sweep reads it: each input an action of its own."""
    # A monkey's inputs within line 2, each an action of its own, and the waiting line after it.
    with tempfile.NamedTemporaryFile("w", prefix="kill_storm.", suffix=".writes") as record:
        record.write("1 1 0 line - - 0\n2 2 0 line - - 10\n2 2 1 input tap+/a - 12\n2 2 1 write x - 14\n"
                     "2 2 2 write y - 14\n3 2 2 input back - 40\n3 2 1 write y - 41\n4 3 0 line - - 60\n")
        record.flush()
        actions, _, lines, inputs = read_writes(record.name)
    texts = ["wait 1", "monkey 30", "wait 9"]
    monkey = [
        ("each input begins an action", sorted(actions) == [2, 3]
         and actions[2] == (2, [(1, "write", "x", "-"), (2, "write", "y", "-")], [14, 14])),
        ("each input is told with its number", inputs == {2: "input 1: tap /a", 3: "input 2: back"}),
        ("the game answers the last input within the pause", not plays_by_itself(200, lines, texts)),
        ("and plays by itself after it", plays_by_itself(300, lines, texts)),
    ]
    failed = [told for told, right in monkey if not right]
    for told in failed:
        print(f"the reading of a monkey's line is wrong: {told}")
    print(f"self-test of a monkey's line: {len(monkey)} cases, {len(failed)} wrong")
    return 1 if failed else 0


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--kills", type=int, default=200)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--preset", default="release")
    options.add_argument("--steps", action="store_true", help="kill each step that saves several stores at each write")
    options.add_argument("--sweep", action="store_true", help="judge every line of the play scripts that saves")
    options.add_argument("--sample", action="store_true", help="with --sweep: only the scripts that CI sweeps")
    options.add_argument("--kills-only", action="store_true", help="with --sweep: refuse no writes")
    options.add_argument("--real-kills", type=int, default=0,
                         help="with --sweep: kill each script for real (strace) at this many of its writes, which "
                              "must leave the folder as the watch's copy")
    options.add_argument("--self-test", action="store_true", help="check the sweep's judgement on cases of its own")
    options.add_argument("scripts", nargs="*", help="with --sweep: the scripts to play")
    arguments = options.parse_args()
    # What only the sweep reads would otherwise be dropped without a word.
    sweep_only = [name for name, given in (("--sample", arguments.sample), ("--kills-only", arguments.kills_only),
                                           ("--real-kills", arguments.real_kills != 0), ("SCRIPT", arguments.scripts))
                  if given]
    if sweep_only and not arguments.sweep:
        options.error(f"{', '.join(sweep_only)}: only with --sweep")
    if arguments.steps and arguments.sweep:
        options.error("expected --steps or --sweep, not both")
    if arguments.real_kills < 0:
        options.error(f"expected --real-kills to be a whole number from 0 up, not {arguments.real_kills}")
    if arguments.self_test:
        return max(self_test(), self_test_monkey())
    if arguments.kills < 1:
        options.error(f"expected --kills to be a whole number from 1 up, not {arguments.kills}")
    if arguments.seed < 0:
        options.error(f"expected --seed to be a whole number from 0 up, not {arguments.seed}")
    bin_folder = os.path.join(os.path.dirname(__file__), "..", "build", arguments.preset, "bin")
    program = os.path.join(bin_folder, "save_kill")
    if not os.access(program, os.X_OK):
        options.error(f"no save_kill in build/{arguments.preset}: build the preset's save_kill first")
    if arguments.sweep:
        return sweep(arguments, bin_folder)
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
                if words[0] in ("warning", "preference"):
                    continue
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
