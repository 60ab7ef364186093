#pragma once

#include "bake/clips/script.h"

namespace Bake::Clips {

/// What the controllers must know in advance about a graph's layers, read off the graph and its clips (derived ones
/// included): an action record for each state that has a "record", and the timing tables of passes and locomotion.
Json DeriveActionTables(const Json& graph, const std::map<std::string, Script>& scripts);

}  // namespace Bake::Clips
