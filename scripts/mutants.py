#!/usr/bin/env python3
"""Mutation probes: do the tests notice when a rule of the code is broken?

scripts/mutants.py FOLDER... makes small mutants of the C++ files in the named folders, one line changed at a time (a
comparison moved, a condition negated, `&&` for `||`, an integer constant moved by one, a call removed, `true` for
`false`), builds the test programs that cover each file and runs their tests. A mutant that no test notices survives and
is printed with its file, line and change. CONTRIBUTING.md tells how to read the result.

The mutants are built in copies of the source tree under the build folder (one copy for each job), so the working tree
and its builds are never touched. Outside CI; it may take hours.
"""

import argparse
import concurrent.futures
import dataclasses
import fnmatch
import json
import os
import pathlib
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
SUFFIXES = {".cpp", ".h"}

# Lines that only report: breaking them changes no rule.
REPORTING = re.compile(
    r"\b(Log::\w+|LogFailure|LogLevel|assert|static_assert|DebugDraw::\w+|fmt::print|std::(cerr|cout|printf))\b")
KEYWORDS = {"return", "if", "else", "for", "while", "switch", "case", "delete", "throw", "co_return", "co_yield",
            "co_await", "do", "sizeof", "new", "goto", "using", "typedef", "template", "static_assert", "default"}
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
FLIPPED = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGIC = re.compile(r"(?<=\s)(&&|\|\|)(?=\s)")
INTEGER = re.compile(r"(?<![\w.'])\d+(?![\w.'])")
BOOLEAN = re.compile(r"\b(true|false)\b")
CONDITION = re.compile(r"\b(if|while)\s*\(")
# Parameters, as in a declaration: a type and a name.
DECLARATION = re.compile(r"[(,]\s*(const\s+)?[\w:]+(<[^()]*>)?[&*]*\s+[&*]*\w+\s*[,)=]")
CALL = re.compile(r"^([A-Za-z_][\w:]*)(?:(?:\.|->|::)\w+|\[[^\]]*\])*(?:<[^;=]*>)?\(.*\);$")


@dataclasses.dataclass
class Mutant:
    path: str  # relative to the source tree
    line: int  # from 1
    change: str
    before: str
    after: str
    status: str = ""

    def where(self):
        return f"{self.path}:{self.line}"


def mask(text):
    """The text with comments, strings and character literals blanked out, of the same length and lines."""
    out = list(text)
    i, n = 0, len(text)

    def blank(start, end):
        for k in range(start, end):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            blank(i, end)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(i, end)
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            blank(i, end)
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and not text[i - 1].isalpha():
                i += 1  # a digit separator
                continue
            k = i + 1
            while k < n and text[k] != c and text[k] != "\n":
                k += 2 if text[k] == "\\" else 1
            blank(i, min(k + 1, n))
            i = k + 1
        else:
            i += 1
    return "".join(out)


def matching_paren(code, start):
    depth = 0
    for k in range(start, len(code)):
        if code[k] == "(":
            depth += 1
        elif code[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def line_mutants(path, number, line, code):
    """The mutants of one line; `code` is the line with its comments and strings blanked."""
    stripped = code.strip()
    if not stripped or stripped.startswith("#") or REPORTING.search(code):
        return []
    found = []

    def add(start, end, replacement, change):
        found.append(Mutant(path, number, change, line, line[:start] + replacement + line[end:]))

    for m in COMPARISON.finditer(code):
        op = m.group(1)
        add(m.start(), m.end(), FLIPPED[op], f"{op} -> {FLIPPED[op]}")
    for m in LOGIC.finditer(code):
        op = m.group(1)
        other = "||" if op == "&&" else "&&"
        add(m.start(), m.end(), other, f"{op} -> {other}")
    for m in CONDITION.finditer(code):
        open_paren = m.end() - 1
        close = matching_paren(code, open_paren)
        inner = line[open_paren + 1:close]
        if close > 0 and ";" not in code[open_paren:close] and inner.strip():
            add(open_paren + 1, close, f"!({inner})", f"{m.group(1)} ({inner}) -> {m.group(1)} (!({inner}))")
    for m in INTEGER.finditer(code):
        value = int(m.group(0))
        for moved in ([value + 1, value - 1] if value > 0 else [value + 1]):
            add(m.start(), m.end(), str(moved), f"{value} -> {moved}")
    for m in BOOLEAN.finditer(code):
        other = "false" if m.group(1) == "true" else "true"
        add(m.start(), m.end(), other, f"{m.group(1)} -> {other}")
    call = CALL.match(stripped)
    indent = len(line) - len(line.lstrip())
    if (call and call.group(1) not in KEYWORDS and matching_paren(stripped, stripped.index("(")) == len(stripped) - 2
            and not DECLARATION.search(stripped) and (indent >= 4 or path.endswith(".cpp"))):
        found.append(Mutant(path, number, f"call removed: {line.strip()}", line, line[:indent] + "{}"))
    return found


def file_mutants(path):
    text = (ROOT / path).read_text(encoding="utf-8")
    lines, codes = text.split("\n"), mask(text).split("\n")
    mutants = []
    for number, (line, code) in enumerate(zip(lines, codes), start=1):
        mutants += line_mutants(path, number, line, code)
    return mutants


def sources(folders, only):
    files = []
    for folder in folders:
        base = (ROOT / folder).resolve()
        if not base.is_dir():
            sys.exit(f"mutants: no folder {folder}")
        for file in sorted(base.rglob("*")):
            relative = file.relative_to(ROOT).as_posix()
            if file.suffix in SUFFIXES and (not only or any(fnmatch.fnmatch(relative, p) for p in only)):
                files.append(relative)
    return sorted(set(files))


def tests_for(path, programs):
    """The test program that covers a source file and the gtest filter of its tests: the tests of the same folder."""
    parts = pathlib.PurePosixPath(path).parts[1:-1]  # below src/
    if not parts:
        return None, None
    program = f"test_engine_{parts[1]}" if parts[0] == "engine" and len(parts) > 1 else f"test_{parts[0]}"
    if program not in programs:
        return None, None
    rest = list(parts[2:] if parts[0] == "engine" else parts[1:])
    head = ["tests", "engine", parts[1]] if parts[0] == "engine" else ["tests", parts[0]]
    while rest and not (ROOT.joinpath(*head, *rest)).is_dir():
        rest.pop()
    if not rest:
        return program, None
    suites = set()
    for file in ROOT.joinpath(*head, *rest).rglob("*.cpp"):
        suites.update(re.findall(r"^\s*(?:TYPED_)?TEST(?:_F|_P)?\(\s*(\w+)\s*,", file.read_text(), re.M))
    if not suites:
        return program, None
    return program, ":".join(f"{s}.*:*/{s}.*" for s in sorted(suites))


RUNNING = set()
STOPPING = threading.Event()


def stop_all():
    STOPPING.set()
    for process in list(RUNNING):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def run(command, cwd, timeout, log):
    """Exit status of a command, or None when it ran out of time (its whole process group is ended)."""
    with open(log, "w") as out:
        process = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        RUNNING.add(process)
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return None
        finally:
            RUNNING.discard(process)


def tree_files():
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT, check=True,
                            capture_output=True).stdout.decode().split("\0")
    return [f for f in listed if f and (ROOT / f).is_file()]


class Tree:
    """A private copy of the source tree with its own build folder."""

    def __init__(self, home, jobs):
        self.root = home
        self.build = home / "build" / "mutants"
        self.jobs = jobs
        self.pending = home / "pending.json"

    def sync(self):
        self.recover()
        wanted = set(tree_files())
        for name in wanted:
            source, copy = ROOT / name, self.root / name
            data = source.read_bytes()
            if not copy.exists() or copy.read_bytes() != data:
                copy.parent.mkdir(parents=True, exist_ok=True)
                copy.write_bytes(data)
                shutil.copymode(source, copy)
        for folder in ("src", "tests", "tools", "benchmarks", "fuzz"):
            for copy in (self.root / folder).rglob("*"):
                if copy.is_file() and copy.relative_to(self.root).as_posix() not in wanted:
                    copy.unlink()

    def configure(self):
        if not (self.build / "build.ninja").exists():
            subprocess.run(["cmake", "-S", str(self.root), "-B", str(self.build), "-G", "Ninja",
                            "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)

    def programs(self):
        listed = subprocess.run(["ninja", "-C", str(self.build), "-t", "targets", "all"], check=True,
                                capture_output=True, text=True).stdout
        return set(re.findall(r"^bin/(test_\w+):", listed, re.M))

    def build_programs(self, programs, timeout, log):
        return run(["ninja", "-C", str(self.build), f"-j{self.jobs}"] + [f"bin/{p}" for p in programs],
                   self.root, timeout, log)

    def run_tests(self, program, gtest_filter, timeout, log):
        command = [str(self.build / "bin" / program)]
        if gtest_filter:
            command.append(f"--gtest_filter={gtest_filter}")
        return run(command, self.build / "tests", timeout, log)

    def apply(self, mutant):
        file = self.root / mutant.path
        original = file.read_bytes()
        self.pending.write_text(json.dumps({"path": mutant.path, "text": original.decode()}))
        lines = original.decode().split("\n")
        assert lines[mutant.line - 1] == mutant.before, f"{mutant.where()} changed since the mutants were made"
        lines[mutant.line - 1] = mutant.after
        file.write_text("\n".join(lines))

    def recover(self):
        """Puts back the file of an unfinished mutant. It is newer than the mutant's objects, which build again."""
        if not self.pending.exists():
            return
        record = json.loads(self.pending.read_text())
        (self.root / record["path"]).write_text(record["text"])
        self.pending.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folders", nargs="+", metavar="FOLDER", help="folders of sources, such as src/cups/model")
    parser.add_argument("--limit", type=int, help="at most this many mutants, drawn at random")
    parser.add_argument("--seed", type=int, default=1, help="the draw of --limit (default 1)")
    parser.add_argument("--jobs", type=int, default=1, help="mutants tried at once, each in its own copy (default 1)")
    parser.add_argument("--only", action="append", default=[], metavar="PATTERN",
                        help="only files whose path matches, such as '*schedule*'; PATTERN:LINE only that line")
    parser.add_argument("--list", action="store_true", help="print the mutants without trying them")
    parser.add_argument("--timeout", type=float,
                        help="seconds a mutant's tests may take (default: 3 times the original's, and 30)")
    parser.add_argument("--tests", action="append", default=[], metavar="PROGRAM[:FILTER]",
                        help="run these test programs for every file instead of the folder's own")
    parser.add_argument("--again", action="append", default=[], metavar="REPORT",
                        help="only the mutants that survived in an earlier run's printed report (repeatable)")
    parser.add_argument("--build", default=str(ROOT / "build" / "mutants-trees"), help="where the copies are kept")
    args = parser.parse_args()
    if args.jobs < 1:
        parser.error(f"expected --jobs to be a whole number from 1 up, not {args.jobs}")
    if args.limit is not None and args.limit < 0:
        parser.error(f"expected --limit to be a whole number from 0 up, not {args.limit}")
    if args.timeout is not None and not args.timeout > 0:
        parser.error(f"expected --timeout to be a number of seconds above 0, not {args.timeout}")
    for report in args.again:
        if not pathlib.Path(report).is_file():
            parser.error(f"expected --again to name an earlier run's report, a file, not {report}")

    # A pattern may end in a line number: FILE:LINE keeps only the mutants of that line.
    files = [re.sub(r":\d+$", "", p) for p in args.only]
    lines = [(re.sub(r":\d+$", "", p), int(p.rsplit(":", 1)[1])) for p in args.only if re.search(r":\d+$", p)]
    mutants = [m for f in sources(args.folders, files) for m in file_mutants(f)]
    if lines:
        mutants = [m for m in mutants if any(fnmatch.fnmatch(m.path, f) and m.line == n for f, n in lines)
                   or not any(fnmatch.fnmatch(m.path, f) for f, _ in lines)]
    if args.again:
        wanted = set()
        for report in args.again:
            for line in pathlib.Path(report).read_text().splitlines():
                found = re.match(r"SURVIVED (.+?):(\d+): (.*)$", line)
                if found:
                    wanted.add((found.group(1), int(found.group(2)), found.group(3)))
        mutants = [m for m in mutants if (m.path, m.line, m.change) in wanted]
    if args.limit is not None and args.limit < len(mutants):
        mutants = sorted(random.Random(args.seed).sample(mutants, args.limit), key=lambda m: (m.path, m.line))
    if args.list:
        for m in mutants:
            print(f"{m.where()}: {m.change}\n    {m.after.strip()}")
        print(f"{len(mutants)} mutants")
        return 0

    def terminate(*_):
        raise KeyboardInterrupt()

    signal.signal(signal.SIGTERM, terminate)
    home = pathlib.Path(args.build)
    trees = [Tree(home / f"tree-{k}", 1) for k in range(max(1, args.jobs))]
    first_jobs = max(1, args.jobs)
    for tree in trees:
        tree.root.mkdir(parents=True, exist_ok=True)
        tree.sync()
        tree.configure()
    programs = trees[0].programs()
    for program in {t.split(":", 1)[0] for t in args.tests} - set(programs):
        parser.error(f"expected --tests to name a test program, one of {' '.join(sorted(programs))}, not {program}")

    # Which tests each file answers to, and how long they take on the original.
    plan = {}
    for m in mutants:
        if m.path in plan:
            continue
        if args.tests:
            plan[m.path] = [tuple((t.split(":", 1) + [None])[:2]) for t in args.tests]
        else:
            program, gtest_filter = tests_for(m.path, programs)
            plan[m.path] = [(program, gtest_filter)] if program else []
    needed = sorted({p for runs in plan.values() for p, _ in runs})
    baseline = {}
    for tree in trees:
        tree.jobs = first_jobs
        status = tree.build_programs(needed, None, tree.root / "build.log")
        tree.jobs = 1
        if status != 0:
            sys.exit(f"mutants: the original does not build, see {tree.root / 'build.log'}")
    for runs in {tuple(r) for r in plan.values()}:
        for program, gtest_filter in runs:
            if (program, gtest_filter) in baseline:
                continue
            start = time.monotonic()
            log = trees[0].root / "baseline.log"
            if trees[0].run_tests(program, gtest_filter, None, log) != 0 or " 0 tests " in log.read_text():
                sys.exit(f"mutants: the original fails or runs no test in {program} {gtest_filter or ''}, see {log}")
            baseline[(program, gtest_filter)] = time.monotonic() - start

    free = list(trees)
    lock = threading.Lock()

    def attempt(mutant):
        if STOPPING.is_set():
            return mutant
        with lock:
            tree = free.pop()
        try:
            runs = plan[mutant.path]
            if not runs:
                mutant.status = "untested"
                return mutant
            tree.apply(mutant)
            try:
                status = tree.build_programs(sorted({p for p, _ in runs}), 900, tree.root / "mutant-build.log")
                if STOPPING.is_set():
                    return mutant
                if status != 0:
                    mutant.status = "not compiling"
                    return mutant
                mutant.status = "survived"
                for program, gtest_filter in runs:
                    limit = args.timeout or 3 * baseline[(program, gtest_filter)] + 30
                    status = tree.run_tests(program, gtest_filter, limit, tree.root / "mutant-tests.log")
                    if STOPPING.is_set():
                        mutant.status = ""
                        return mutant
                    if status != 0:
                        mutant.status = "killed" if status is not None else "killed (hung)"
                        break
            finally:
                tree.recover()
            return mutant
        finally:
            with lock:
                free.append(tree)

    made = killed = survived = broken = untested = 0
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=len(trees))
    try:
        for done, mutant in enumerate(pool.map(attempt, mutants), start=1):
            if mutant.status.startswith("killed"):
                killed += 1
            elif mutant.status == "survived":
                survived += 1
                print(f"SURVIVED {mutant.where()}: {mutant.change}\n    {mutant.after.strip()}", flush=True)
            elif mutant.status == "not compiling":
                broken += 1
            elif mutant.status == "untested":
                untested += 1
            made += 1 if mutant.status else 0
            print(f"[{done}/{len(mutants)}] {mutant.where()} {mutant.change}: {mutant.status}", file=sys.stderr,
                  flush=True)
    except KeyboardInterrupt:
        stop_all()
        print("mutants: interrupted; the copies are put back", file=sys.stderr)
    finally:
        stop_all()
        pool.shutdown(wait=True, cancel_futures=True)
        for tree in trees:
            tree.recover()
    print(f"made {made}, killed {killed}, survived {survived}, not compiling {broken}"
          + (f", no test program {untested}" if untested else ""))
    return 1 if made < len(mutants) else 0


if __name__ == "__main__":
    sys.exit(main())
