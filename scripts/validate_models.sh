#!/bin/bash
# Runs the Khronos glTF validator over every baked model. Needs node and npm, which nothing else does.
# usage: scripts/validate_models.sh [PACK_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pack=${1:-$root/build/dev/share/kestrova}
tools=$root/build/gltf-validator

[ -d "$tools/node_modules/gltf-validator" ] || npm install --silent --prefix "$tools" gltf-validator@2.0.0-dev.3.10
mapfile -t models < <(find "$pack" -name '*.glb' | sort)
[ ${#models[@]} -gt 0 ] || { echo "no models in $pack: build the target 'assets' first" >&2; exit 1; }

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
