#pragma once

#include "core/progress/progress_manager.h"
#include "players/catalogues/team_database.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {

/// For the rules and saves of the modes.
class ProgressTest : public GameTest {
 protected:
  /// A holder with the record that it is to find in its files.
  struct Store {
    template <class T>
    Store(T& holder, const char* baseName) : holder(&holder), baseName(baseName), json(ToJson(*holder.save)) {}

    IGameModeProgressNoKit* holder;
    const char* baseName;
    std::string json;
  };

  template <class T>
  static T& Holder() {
    return *ProgressManager::Instance()->Get<T>();
  }

  /// Starts the game again, and expects these holders to load exactly what they held.
  template <class... T>
  void RestartAndReload() {
    const std::vector<std::string> before{ToJson(Holder<T>().save)...};
    Restart();
    ASSERT_TRUE((Holder<T>().LoadProgress(false) && ...));
    EXPECT_EQ(std::vector<std::string>{ToJson(Holder<T>().save)...}, before);
  }

  /// Writes the progress file of that base name.
  static void PutFile(std::string_view baseName, std::string_view json);
  /// The member names of a record in their order, nested as the record is. Lists and maps show their first element.
  static std::string Shape(std::string_view json);
  static TeamList TeamsOf(TeamType type);

  /// Puts nonsense into each value of each store in turn, and calls `play` whenever all still load.
  void PlayOnNonsense(const std::vector<Store>& stores, const std::function<void()>& play);
};

}  // namespace Torvesk::Kestrova
