"""The work behind tidy.sh: tidy_batches.py BUILD_FOLDER JOBS PATH...

clang-tidy spends nearly all its time in headers, so sources are checked many to a translation unit.
"""

import json
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CLANG_TIDY = "clang-tidy-16"  # Older ones cannot compile the range views of GCC 12.
BATCH_SIZE = 30
PRIVATE_BLOCK = re.compile(r"^namespace \{$(.*?)^\}  // namespace$", re.M | re.S)
DECLARED_NAME = re.compile(r"^(?=[\w\[]).*?(\w+)(?:\(| =| ?\{|\[| : | final|;)", re.M)
CONSTANT_OR_MAIN = re.compile(r"\b(k[A-Z]\w*(?= =)|main(?=\())")
COMPILE_ERROR = re.compile(r"^(\S+?):\d+:\d+: error: .*\[clang-diagnostic-error\]$", re.M)
NOTE = re.compile(r"^(\S+?):\d+:\d+: note: ", re.M)
FINDING_START = re.compile(r"^(?=\S+:\d+:\d+: (?:error|warning): )", re.M)


def clang_flags(command):
    """What clang needs of a GCC command: neither its precompiled header nor its own warnings."""
    return tuple(re.findall(r"(?<= )(?:-isystem |-I|-D|-std=)(?:\"[^\"]*\"|\S+)", command))


def private_names(source):
    text = source.read_text()
    return {*DECLARED_NAME.findall("".join(PRIVATE_BLOCK.findall(text))), *CONSTANT_OR_MAIN.findall(text)}


def batches(sources):
    """Groups sources so that no two in a group declare the same private name."""
    groups = []
    for source in sorted(sources):
        names = private_names(source)
        group = next((g for g in groups if len(g[0]) < BATCH_SIZE and not names & g[1]), None)
        if group is None:
            groups.append(group := ([], set()))
        group[0].append(source)
        group[1].update(names)
    return [members for members, _ in groups]


def check(flags, sources):
    """The findings in `sources`. Those that do not compile together are checked apart."""
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.writelines(f'#include "{source}"  // NOLINT(bugprone-suspicious-include)\n' for source in sources)
        unit.flush()
        command = [CLANG_TIDY, "--quiet", "--config-file=.clang-tidy", unit.name, "--", "-Wall", "-Wextra",
                   "-Wno-missing-field-initializers", *shlex.split(" ".join(flags))]
        result = subprocess.run(command, capture_output=True, text=True)

    broken = set(COMPILE_ERROR.findall(result.stdout))
    if broken and len(sources) > 1:
        apart = [source for source in sources if str(source) in broken]
        # A private name that clashes with a header's fails in the header, and a note names the source.
        apart = apart or [source for source in sources if str(source) in NOTE.findall(result.stdout)]
        if len(apart) in (0, len(sources)):
            apart = sources[::2]
        return check(flags, apart) | check(flags, [source for source in sources if source not in apart])

    findings = set(filter(None, FINDING_START.split(result.stdout)))
    if result.returncode and not findings:
        findings.add(f"clang-tidy failed on {' '.join(map(str, sources))}:\n{result.stderr}")
    return findings


def main(build, jobs, *paths):
    wanted = [Path(path).resolve() for path in paths]
    by_flags = {}
    for entry in json.loads(Path(build, "compile_commands.json").read_text()):
        source = Path(entry["file"])
        if any(source.is_relative_to(path) for path in wanted):
            by_flags.setdefault(clang_flags(entry["command"]), []).append(source)
    if not by_flags:
        sys.exit(f"No sources in {' '.join(paths)}")

    work = [(flags, batch) for flags, sources in by_flags.items() for batch in batches(sources)]
    seen = set()
    with ThreadPoolExecutor(int(jobs)) as pool:
        for findings in pool.map(lambda job: check(*job), work):
            print(*sorted(findings - seen), sep="", end="", flush=True)
            seen |= findings
    print(f"{len(seen)} findings in {sum(map(len, by_flags.values()))} sources")
    return 1 if seen else 0


if __name__ == "__main__":
    if any(word in ("-h", "--help") for word in sys.argv[1:]):
        print(__doc__)
        sys.exit(0)
    if len(sys.argv) < 4 or not sys.argv[2].isdigit() or int(sys.argv[2]) < 1:
        sys.exit("usage: tidy_batches.py BUILD_FOLDER JOBS PATH..., with JOBS a whole number from 1 up")
    sys.exit(main(*sys.argv[1:]))
