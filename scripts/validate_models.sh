#!/bin/bash
# Runs the Khronos glTF validator over every baked model. Needs node and npm, which nothing else does.
# usage: scripts/validate_models.sh [PACK_FOLDER]
root=$(cd "$(dirname "$0")/.." && pwd)
# A folder named from where the script was started, before the shared part goes to the project's root.
pack=$(realpath -m -- "${1:-$root/build/dev/share/kestrova}")
source "$root/scripts/common.sh"
at_most 1 "$@"
tools=$root/build/gltf-validator

# The pack is looked at before anything is fetched.
mapfile -t models < <(find "$pack" -name '*.glb' 2>/dev/null | sort)
[ ${#models[@]} -gt 0 ] || { echo "validate_models.sh: no models in $pack: build the target 'assets' first" >&2; exit 1; }
[ -d "$tools/node_modules/gltf-validator" ] || npm install --silent --prefix "$tools" gltf-validator@2.0.0-dev.3.10

NODE_PATH=$tools/node_modules node - "${models[@]}" <<'SCRIPT'
const fs = require('fs'), path = require('path'), validator = require('gltf-validator');
const read = file => new Uint8Array(fs.readFileSync(file));
const kWarning = 1;

(async () => {
  for (const model of process.argv.slice(2)) {
    const {issues} = await validator.validateBytes(read(model), {
      externalResourceFunction: async uri => read(path.resolve(path.dirname(model), decodeURIComponent(uri))),
    });
    console.log(`${path.basename(model)}: ${issues.numErrors} errors, ${issues.numWarnings} warnings`);
    for (const issue of issues.messages.filter(each => each.severity <= kWarning).slice(0, 10)) {
      console.log(`  ${issue.pointer}: ${issue.message}`);
    }
    if (issues.numErrors > 0) process.exitCode = 1;
  }
})();
SCRIPT
