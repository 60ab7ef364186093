#pragma once

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/appearance/kit_materials.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
class RenderTexture;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Effects;
class MenuWindow;
class PlayerNameRender;
class RealCareerProgress;
class TeamDefinition;
class TeamJersey;
class TeamPlayerDefinition;
enum class RealCareerCosmeticDefinitionType;
struct SoccerPlayerBuilderSettings;

/// A kit of the club career by its cosmetic's id, the first two player kits being the club's own. Null for none.
const TeamJersey* CareerKit(const TeamDefinition& team, RealCareerCosmeticDefinitionType type, int id);

/// The footballer of the menus. A tap goes through his kits (home, away, those from the shop and, where there is a shop
/// button, one still to be bought) and a drag turns him.
class QuickMatchPlayerModel : public Component, public ClickHandler, public DragHandler {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetParentWindow(MenuWindow* window);
  void SetDefaultTeamSide(TeamSide side, KitType type);
  void SetPlayerNameRender(PlayerNameRender* render);
  /// He appears once his textures are on. Without `setKits` he is the club career's model, with two kits; `isPlayer`
  /// then dresses him in the cosmetics of the user's club.
  void Show(bool setKits, bool isPlayer = false, RealCareerProgress* progress = nullptr);
  void Hide();

  // Who is shown
  void TeamChanged(const TeamPlayerDefinition* player, const TeamDefinition* team, bool isCaptain, bool updateMesh);
  /// `TeamChanged` with the last man of the roster, as most screens want it.
  void ShowStriker(const TeamDefinition& team, bool isRealCareer = false);
  void ChangeMesh(const TeamPlayerDefinition* player, bool isGoalkeeper, bool isCaptain);
  /// Changes only the gloves and sleeves.
  void ChangeMesh(bool isGoalkeeper);

  // The kit list
  void SetKits();
  /// Loads nothing: follow it with `TeamChanged` or `UpdateTexture`.
  void SetCurrentKit(KitType type, int index);
  /// Likewise by the shop's id; a kit that he does not have gives `fallback`.
  void SetCurrentKitById(KitType type, int kitId, KitType fallback = KitType::Home);
  void CycleKitType();
  KitType CurrentKitType() const { return _currentKitType; }
  /// Null without a team.
  const TeamJersey* GetCurrentKit() const;
  /// The shop's id; 0 for the team's own kits and the locked one.
  int GetAlternativeKitId() const;
  int GetAlternativeKitIndex() const { return _alternativeKitsIndex; }
  /// -1 for a kit that is not owned.
  int GetAlternativeKitIndex(int kitId);
  bool IsOnLockedKit() const { return _canBuyKit && CurrentKitIndex() + 1 >= _allKitsCount; }
  bool CanChangeKit() const { return _canChangeKit; }
  void SetCanChangeKit(bool allowed) { _canChangeKit = allowed; }
  void SetSwitchKitButton(bool allowed);
  void SetLock(bool locked);
  void PlayLockedAnim();
  void UpdateText();

  // Dressing
  /// Waits for whatever has to be loaded, then puts all of it on at once.
  void UpdateTexture();
  bool KitLoading() const { return _kitLoading; }
  /// What his kit's material wears now, and what the printer has put on his shirt ("NAME 9"; empty while hidden).
  TexturePtr KitTexture() const;
  bool IsGoalkeeper() const { return _isGoalkeeper; }
  std::string PrintedShirt() const;
  /// 0 is the face of the player or of his team.
  void SetFaceTexture(int faceId);
  void UpdateDefaultSkin();
  void SetupKitElements(bool isGoalkeeper, bool isCaptain);
  const std::shared_ptr<RenderTexture>& NameTexture();
  /// Prints his name and number in that colour.
  void UpdateRenderTexture(Color color);
  void PrintName(std::string_view surname, int number);
  /// Puts on one of the club career's cosmetics, owned or not.
  void PreviewKit(int kitId, RealCareerCosmeticDefinitionType type);
  bool PreviewKitLoading() const { return _previewKitLoading; }

  // Motion
  void DefaultAnimation();
  void RandomAnimations();
  /// While a name is edited he turns the back of his shirt to the viewer.
  void ChangeState(bool isEdit);
  void OnPointerClick(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

  std::shared_ptr<const SoccerPlayerBuilderSettings> settings;
  /// A child that takes the touches, and faces the viewer however he turns.
  Ref<Node> clickArea;
  /// All six are optional. Without `goToShopButton` there is no locked kit.
  Ref<UiText> kitText, kitNumberText;
  Ref<Button> switchKitButton, goToShopButton;
  Ref<UiImage> lockImage;
  Ref<Effects> lockEffects;
  /// For a team without a keeper's kit.
  TexturePtr goalkeeperJersey, goalkeeperGloves;
  std::shared_ptr<RenderTexture> defaultNameTexture;

 private:
  static constexpr int kOwnKits = 2;

  /// The place in the whole list.
  int CurrentKitIndex() const;
  void UpdateCounter();
  Routine ShowWhenDressed();
  void SetRenderers(bool shown);

  /// Null for a keeper whose team has no kit for him.
  const TeamJersey* WornKit() const;
  bool LoadGear(RealCareerCosmeticDefinitionType type, TexturePtr& texture);
  TexturePtr SpareGloves() const;
  void KitLoaded();
  void ShowLocked(bool locked);
  PlayerNameRender* Printer() const;
  TextureCallback WhenLoaded(void (QuickMatchPlayerModel::*then)());
  void PreviewKitLoaded() { PreviewKit(_previewKitId, _previewKitType); }
  void WearFace(const TexturePtr& face, const TexturePtr& skin, int headElement);
  void UnloadLeftTeams();

  void AnimationCooldown();
  void Rotation();
  float Yaw() const { return node->LocalEulerAngles().y; }
  float DefaultYaw();
  void SetYaw(float yaw);

  Ref<MenuWindow> _parent;
  Ref<Animator> _animator;
  Ref<PlayerNameRender> _playerNameRender;
  std::vector<Ref<SkinnedMeshRenderer>> _renderers;
  KitMaterials _materials;
  std::shared_ptr<RenderTexture> _nameTexture;
  int _headElementId = 0;

  TeamSide _teamSide = TeamSide::Home;
  const TeamDefinition* _teamDef = nullptr;
  const TeamPlayerDefinition* _playerDef = nullptr;
  std::vector<const TeamDefinition*> _unloadedDefs;
  bool _isGoalkeeper = false, _isCaptain = false;
  bool _isPlayer = false, _isRealCareerModel = false;
  RealCareerProgress* _realCareerProgress = nullptr;
  bool _hidden = true;
  bool _kitLoading = false;

  KitType _currentKitType = KitType::Home;
  int _alternativeKitsIndex = 0;
  /// The locked kit, if there is one, comes last and has no id.
  std::vector<const TeamJersey*> _alternativeKits;
  std::vector<int> _alternativeKitsIds;
  int _allKitsCount = kOwnKits;
  bool _canBuyKit = false, _canChangeKit = false;

  int _previewKitId = 0;
  RealCareerCosmeticDefinitionType _previewKitType{};
  bool _previewKitLoading = false;

  bool _canPlayRandom = false;
  float _canPlayRandomTimer = 3;
  /// As his holder placed him.
  std::optional<float> _defaultYaw;
  bool _nameEditState = false;
  bool _rotating = false, _rotateDefault = false;
  float _dragPosX = 0, _rotationSpeed = 0, _rotationTimer = 0;
};

}  // namespace Torvesk::Kestrova
