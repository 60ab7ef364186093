#!/usr/bin/env python3
"""Holds the sources to the floors of docs/architecture.md: nothing includes from a floor above its own."""

import pathlib
import re
import sys

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"

FLOORS = [
    {"engine"},
    {"core"},
    {"players", "ball", "controls", "ai", "legacy_controllers"},
    {"match", "practice", "challenge_levels"},
    {"startup", "menus", "teams_shop", "career", "season", "cups", "realcareer", "challenges", "devtools"},
    {"scenes"},
    {"app"},
]
ENGINE, CORE, PITCH, PLAYING, MODES, SCENES, APP = range(len(FLOORS))

# A library's headers stay inside the engine, and the operating system's inside its platform folder.
LIBRARIES = re.compile(r"(glm|nlohmann|openssl|GLES3|freetype|ft2build|hb|bt|Bullet|LinearMath|stb|tiny_gltf|vorbis)")
PLATFORM = re.compile(r"(SDL|unistd|fcntl|sys/)")


def floor_of(path):
    return next(floor for floor, folders in enumerate(FLOORS) if path.parts[0] in folders)


def is_records(path):
    """Rules and catalogues, which need neither a scene nor a screen."""
    return "model" in path.parts or "catalogues" in path.parts


def complaint(source, header):
    own, other = floor_of(source), floor_of(header)
    if "model" in source.parts and other > CORE and not is_records(header):
        return "a mode's model includes only the engine, core, catalogues and other models"
    if other <= own or (is_records(source) and is_records(header)):
        return None
    # The pitch reports to its scene, and both read the modes' records; neither tie shows in a header.
    if source.suffix == ".cpp" and own >= PITCH and (other == PLAYING or is_records(header)):
        return None
    if own == PLAYING and is_records(header):
        return None
    return "that is a floor above"


def main():
    complaints = []
    for file in sorted(SOURCES.rglob("*.[ch]*")):
        source = file.relative_to(SOURCES)
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = re.match(r'#include (["<])(.+)[">]', line)
            if not include:
                continue
            quote, name = include.groups()
            if quote == '"':
                reason = complaint(source, pathlib.Path(name))
            elif PLATFORM.match(name) and source.parts[:2] != ("engine", "platform"):
                reason = "that belongs in engine/platform"
            else:
                reason = "that belongs in the engine" if LIBRARIES.match(name) and floor_of(source) != ENGINE else None
            if reason:
                complaints.append(f"src/{source}:{number}: {name}: {reason}")
    print("\n".join(complaints) or "The includes keep to their floors.")
    return bool(complaints)


if __name__ == "__main__":
    if any(word in ("-h", "--help") for word in sys.argv[1:]):
        print(__doc__)
        sys.exit(0)
    if len(sys.argv) > 1:
        sys.exit(f"check_includes.py: expected nothing, not {' '.join(sys.argv[1:])!r} (-h tells what it does)")
    sys.exit(main())
