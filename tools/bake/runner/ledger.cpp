/*
 * Turns the ledger into tab-separated text and back. Load routes each line by its kind into the
 * matching map, and Save writes those maps in their sorted order, so that equal ledgers give equal
 * text.
 */
#include "bake/runner/ledger.h"

#include <fmt/core.h>

#include <fstream>

#include "bake/runner/disk.h"

namespace Bake {

// One entry a line: kind, owner (a step, or a file's stamp), digest and path, with tabs between them.

Ledger Ledger::Load(const std::filesystem::path& path) {
  Ledger ledger;
  // If the file cannot be opened, the first getline fails and the ledger stays empty.
  std::ifstream in(path);
  std::string kind, owner, digest, name;
  while (std::getline(in, kind, '\t') && std::getline(in, owner, '\t') && std::getline(in, digest, '\t') &&
         std::getline(in, name)) {
    // A line of an unknown kind matches none of these and is dropped.
    if (kind == "file") ledger.files[name] = {owner, digest};
    if (kind == "code") ledger.steps[owner].code = digest;
    if (kind == "input") ledger.steps[owner].inputs[name] = digest;
    if (kind == "listing") ledger.steps[owner].listings[name] = digest;
    if (kind == "output") ledger.steps[owner].outputs[name] = digest;
  }
  return ledger;
}

void Ledger::Save(const std::filesystem::path& path) const {
  std::string text;
  const auto add = [&](std::string_view kind, std::string_view owner, std::string_view digest, std::string_view name) {
    text += fmt::format("{}\t{}\t{}\t{}\n", kind, owner, digest, name);
  };
  for (const auto& [name, file] : files) add("file", file.stamp, file.digest, name);
  for (const auto& [owner, step] : steps) {
    for (const auto& [name, digest] : step.inputs) add("input", owner, digest, name);
    for (const auto& [name, digest] : step.listings) add("listing", owner, digest, name);
    for (const auto& [name, digest] : step.outputs) add("output", owner, digest, name);
    // Written even when the digest is empty, so a failed step keeps its entry. The owner is
    // repeated to fill the fourth field.
    add("code", owner, step.code, owner);
  }
  WriteFile(path, text);
}

}  // namespace Bake
