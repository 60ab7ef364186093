#pragma once

#include <string>

#include "tests/support/game_test.h"

namespace Torvesk::Kestrova::Benches {

/// A world for the benches' own tests.
class BenchTest : public GameTest {
 protected:
  /// On a node of its own, its creation callbacks run.
  template <class T>
  static T& Make(std::string name) {
    const CreationScope scope;
    return *Node::Create(std::move(name)).Add<T>();
  }
};

}  // namespace Torvesk::Kestrova::Benches
