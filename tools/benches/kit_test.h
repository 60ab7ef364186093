#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Dropdown;
class Sprite;
class TextField;
}  // namespace Engine

namespace Torvesk::Kestrova {
class FaceDefinition;
class PlayerNameRender;
class QuickMatchPlayerModel;
class RealCareerCosmeticDefinition;
class TeamDefinition;
class TeamLogoDatabase;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

/// Shows a team, a face or a real-career kit on the menu's footballer, as chosen in four lists or typed as ids.
class KitTest : public Component, public Singleton<KitTest> {
 public:
  /// Rows of an opened list, in canvas units.
  static constexpr float kEntryHeight = 34;
  enum class List { Teams = 1, Faces = 2, PlayerKits = 3, GoalieKits = 4 };

  /// Where an opened list of `count` rows, `height` high, scrolls to show row `selected` in its middle: 1 is the top.
  static float ScrollPosition(float height, int count, int selected);
  /// The field's number when it is a whole number above 0, else the list's.
  static int IdChoice(const TextField* field, int listId, std::string_view what);

  void OnCreate() override { SetInstance(this); }
  void OnFirstFrame() override;
  void Update() override;

  void LoadTeam() { StartRoutine(LoadTeam_Coroutine()); }
  void TurnPlayerModel();
  void SetFace();
  void LoadCosmetic(bool playerKit);
  void OnDropdownClick(int list);
  void Loaded() { _loading = false; }

  const TeamDefinition* ShownTeam() const { return _teamDef; }
  const TeamLogoDatabase* LogoDatabase() const { return _teamLogoDatabase.get(); }
  bool LoadingLogoDatabase() const { return _loadingLogoDatabase; }

  /// The team-logo database, loaded in the background at the start.
  std::string _teamLogoDatabaseRef = "Databases/teamLogos";
  Ref<QuickMatchPlayerModel> playerModel;
  Ref<PlayerNameRender> playerNameRender;
  Ref<Dropdown> dropdownTeams, dropdownFaces, dropdownPlayerKits, dropdownGoalieKits;
  Ref<TextField> inputTeamId, inputFaceId, inputPlayerKitId, inputGoalieKitId;
  std::vector<const TeamDefinition*> allTeamsList;
  std::vector<const FaceDefinition*> allFacesList;
  std::vector<const RealCareerCosmeticDefinition*> allPlayerKitsList, allGoalieKitsList;
  /// The editor's switch: show the chosen team again.
  bool _load = false;

 private:
  Routine LoadTeam_Coroutine();

  int _teamId = 0;
  bool _loadingLogoDatabase = false;
  bool _playerTurned = false;
  std::shared_ptr<const TeamLogoDatabase> _teamLogoDatabase;
  bool _loading = false;
  const TeamDefinition* _teamDef = nullptr;
  std::shared_ptr<Sprite> _teamLogo;
};

}  // namespace Torvesk::Kestrova::Benches
