#pragma once

#include <vector>

#include "realcareer/model/real_career_progress_save.h"
#include "realcareer/ui/real_career_statistics.h"

namespace Torvesk::Kestrova {

class CosmeticsProgress;
class QuickMatchPlayerModel;
class RealCareerMyTeamCustomizationUI;
class RealCareerMyTeamUI;
class RealCareerTeamManagementUI;
class TeamDefinition;

enum class RealCareerMyTeamSubsceneType { None, Custom, PlayerEdit };
enum class RealCareerMyTeamCustomizationType { None, Logos, HomeKits, AwayKits, GoalieKits, Balls };

using RealCareerMyTeamSubscene = SwitchedPart<RealCareerMyTeamSubsceneType>;
using RealCareerMyTeamCustomizationButtons = SwitchedPart<RealCareerMyTeamCustomizationType>;

/// One item of the grid: its picture, and its price or state on its button.
class RealCareerCosmetic : public UiComponent {
 public:
  void Setup(RealCareerMyTeamCustomizationUI* parent, bool locked, bool active, const RealCareerCosmeticDefinition* def,
             const TeamDefinition* teamDef);
  void ChangeState(bool locked, bool active, bool loadingSprite);
  void UnloadSprite();
  void UnloadBigLogo() const;
  void ButtonClicked();
  void PreviewKitClicked();

  const RealCareerCosmeticDefinition* Def() const { return _cosmeticDef; }
  int GetID() const { return _cosmeticDef ? _cosmeticDef->ID() : 0; }
  bool IsLoading() const { return _cosmeticLoading; }

  Ref<UiImage> mainBg, cosmeticImg, locker, buttonBg, coins;
  Ref<UiText> buttonText;
  Ref<Button> button;
  Ref<Node> activePlayerKitObj;
  Ref<UiText> activePlayerKitText;
  std::shared_ptr<Sprite> mainBgInactive, mainBgActive, buttonBgBuy, buttonBgUse, buttonBgActive;
  /// The plate of an item that its league still locks, whatever the tile showed before it was reused.
  std::shared_ptr<Sprite> buttonBgLocked;
  std::shared_ptr<Sprite> cosmeticSprite;

 private:
  /// Loads by the rule of its kind; `loadId` tells this load from those that the tile began for earlier grids.
  Routine LoadPicture(const TeamDefinition* teamDef, bool locked, bool active, int loadId);
  void OnDisable() override;
  Routine UnloadWhenLoaded();
  /// The unload that waits, if any, without waiting.
  void UnloadNow();
  void Unload();

  Ref<RealCareerMyTeamCustomizationUI> parent;
  const RealCareerCosmeticDefinition* _cosmeticDef = nullptr;
  bool _cosmeticLoading = false;
  bool _waitForLoadToUnload = false;
  /// The latest load; a picture that arrives for an older one is dropped.
  int _loadId = 0;
  /// The grid for which the load in flight is counted, if any.
  int _countedGrid = 0;
};

/// Is never shown: the grid needs it to be there.
class RealCareerCosmeticSeparator : public UiComponent {
 public:
  void SetGroupName(int id);

  Ref<UiText> groupName;
};

/// A category's button on the overview, with the item in use.
class RealCareerMyTeamButton : public UiComponent {
 public:
  void SetImage(const RealCareerCosmeticDefinition* cosmeticDef, const TeamDefinition* teamDef);

  Ref<UiImage> img;
  std::shared_ptr<Sprite> renderSprite;

 private:
  Routine Load(const RealCareerCosmeticDefinition* def, const TeamDefinition* teamDef);

  bool _renderLoading = false;
};

/// Asks before a purchase, or tells what unlocks an item.
class RealCareerMyTeamConfirmWindow : public UiComponent {
 public:
  void SetupConfirm(RealCareerMyTeamCustomizationUI* parent, RealCareerCosmetic* cosmetic,
                    const RealCareerCosmeticDefinition* cosmeticDef);
  static std::string GetTitle(RealCareerCosmeticDefinitionType type);
  std::string GetTypeDesc() const { return {}; }
  void ButtonClicked(bool purchase);
  void ShowEvent() { _isAnimating = false; }
  void HideEvent();
  bool IsAnimating() const { return _isAnimating; }
  bool IsUp() const { return _isUp; }

  Ref<UiText> title, type, price, dqText;
  Ref<UiImage> logo, bgTypeImage;
  Ref<Node> buttonObj;
  std::shared_ptr<Sprite> kitBgSprite, energyBgSprite;
  Ref<Animator> _animator;

 private:
  Ref<RealCareerMyTeamCustomizationUI> _parent;
  Ref<RealCareerCosmetic> _cosmetic;
  const RealCareerCosmeticDefinition* _def = nullptr;
  bool _purchaseProduct = false;
  bool _isAnimating = false;
  bool _isUp = false;
};

/// The club's cosmetics: an overview of what is in use, and for each category a grid of what there is.
class RealCareerMyTeamCustomizationUI : public UiComponent {
 public:
  static constexpr int _cosmeticsInRow = 6;

  /// Places the grid again when its tiles have taken another size, as a screen of another shape gives them.
  void Update() override;
  void Setup(RealCareerUI* realCareerUI, RealCareerMyTeamUI* realCareerMyTeamUI);
  RealCareerMyTeamCustomizationType CurrentCustomizationType() const { return currentCustomizationType; }
  void ChangeSubscene(RealCareerMyTeamCustomizationType type, bool instant);
  void LoadCosmeticsByCustomType(RealCareerMyTeamCustomizationType type);
  void ShowLastOpenType();
  void CreateListOfCosmetics(RealCareerCosmeticDefinitionType type, bool homeKits);
  void BackClicked();
  void DisableCanvases();
  void UpdateCanvases();
  void UpdateCosmeticsCanvas();
  /// Six to a row, centred, from the top; and the content as tall as the rows.
  void PlaceTiles();
  void UnloadCosmetics(RealCareerCosmeticDefinitionType type);
  void UnloadLastCosmetics();
  void LoadDefaultAssets();
  int GetUsedIdByType(RealCareerCosmeticDefinitionType type, bool homeKit) const;
  int GetCurrentLeagueId() const;
  bool CheckIfUsed(int id, RealCareerCosmeticDefinitionType type) const;
  void LoadingCosmeticsCounter(bool up) { _loadingCosmeticsCounter += up ? 1 : -1; }
  int LoadingCounter() const { return _loadingCosmeticsCounter; }
  /// Tells the current grid's loads from those of earlier ones.
  int GridId() const { return _gridId; }
  void PlayClickSound() const;
  bool IsLogoLoading() const { return _logoLoading; }
  RealCareerMyTeamCustomizationType LastOpenType() const { return _lastOpenType; }

  void LogoClicked() { CategoryClicked(RealCareerMyTeamCustomizationType::Logos); }
  void HomeKitClicked() { CategoryClicked(RealCareerMyTeamCustomizationType::HomeKits); }
  void AwayKitClicked() { CategoryClicked(RealCareerMyTeamCustomizationType::AwayKits); }
  void GoalieKitClicked() { CategoryClicked(RealCareerMyTeamCustomizationType::GoalieKits); }
  void BallClicked() { CategoryClicked(RealCareerMyTeamCustomizationType::Balls); }

  // What a tap on a tile does.
  void CosmeticButtonClicked(RealCareerCosmetic* cosmetic, const RealCareerCosmeticDefinition* cosmeticDef);
  void SwapPlayerKits(RealCareerCosmetic* cosmetic, const RealCareerCosmeticDefinition* cosmeticDef, int otherKitId,
                      bool homeKit);
  RealCareerCosmetic* FindCosmetic(int id) const;
  void UpdateUsedId(const RealCareerCosmeticDefinition* cosmeticDef, bool homeKit);
  void BuyCosmetic(RealCareerCosmetic* cosmetic, const RealCareerCosmeticDefinition* cosmeticDef);
  void PreviewKitClicked(const RealCareerCosmeticDefinition* cosmeticDef);
  void LoadBigLogo();

  RealCareerMyTeamCustomizationType currentCustomizationType = RealCareerMyTeamCustomizationType::None;
  std::vector<RealCareerMyTeamCustomizationButtons> buttons;
  Ref<Canvas> mainCanvas, customizationCanvas, cosmeticsCanvas;
  Ref<Raycaster> mainRaycaster, customizationRaycaster, cosmeticsRaycaster;
  Ref<UiImage> loadingBall;
  Ref<RealCareerMyTeamConfirmWindow> confirmWindow;
  Ref<RealCareerMyTeamButton> logoButton, homeKitButton, awayKitButton, goalieKitButton, ballButton;
  Prefab<RealCareerCosmetic> cosmeticTemplate;
  Prefab<RealCareerCosmeticSeparator> cosmeticSeparatorTemplate;
  Ref<ScrollView> scroll;
  /// Optional: the panel around `scroll`, filling its parent below a fixed top. It ends below a grid that is shorter
  /// than that room, rather than leaving the rest of it empty.
  Ref<UiRect> gridPanel;
  Ref<ScrollWithGradients> fades;
  std::vector<Ref<RealCareerCosmetic>> createdCosmetics;
  std::vector<const RealCareerCosmeticDefinition*> sortedItems;
  int _usedHomeKitId = 1, _usedAwayKitId = 2, _usedGoalieKitId = 1, _usedLogoId = 1, _usedBallId = 1;

 private:
  void CategoryClicked(RealCareerMyTeamCustomizationType type);
  void ResetCounter();
  Routine SpinWhileLoading();
  Routine LoadBigLogoRoutine();
  /// The height that the grid's panel may take, in canvas units.
  float PanelRoom() const;
  RealCareerProgressSave* Save() const;

  Ref<RealCareerUI> _realCareerUI;
  Ref<RealCareerMyTeamUI> _realCareerMyTeamUI;
  RealCareerMyTeamCustomizationType _lastOpenType = RealCareerMyTeamCustomizationType::None;
  RealCareerCosmeticDefinitionType _previouslyLoadedType = RealCareerCosmeticDefinitionType::None;
  int _loadingCosmeticsCounter = 0;
  int _gridId = 0;
  /// The tiles placed in the grid built, and the size and the panel's room that they were placed for.
  int _placedTiles = 0;
  Vector2 _placedTileSize;
  float _placedRoom = 0;
  const TeamDefinition* _teamDef = nullptr;
  bool _logoLoading = false;
};

/// The hub's page of the player's club: its cosmetics, and its squad's names, numbers and captain.
class RealCareerMyTeamUI : public RealCareerSubsceneUI {
 public:
  void Setup(RealCareerUI* realCareerUI) override;
  void CanvasActive(bool active, bool backFromShop) override;
  void OnReset() override;

  bool BackButtonCheck() const;
  void BackClicked();
  bool IsLoadingLogo() const { return customizationUI && customizationUI->IsLogoLoading(); }
  RealCareerMyTeamCustomizationType CurrentCustomizationType() const;
  void ChangeSubscene(RealCareerMyTeamSubsceneType type, bool instant);
  void SetSubscene(bool active, bool instant);
  void ButtonsActive(bool active);
  void Show(bool backFromShop);
  void Hide();
  QuickMatchPlayerModel* GetPlayerModel() const;
  void SetPlayerModel(bool homeKit, bool isGk, bool canChangeKit);

  void CustomClicked();
  void PlayerEditClicked();

  int TeamId() const { return _teamId; }
  const TeamDefinition* TeamDef() const { return _teamDef; }
  RealCareerMyTeamSubsceneType CurrentSubscene() const { return currentSubscene; }

  RealCareerMyTeamSubsceneType currentSubscene = RealCareerMyTeamSubsceneType::None;
  std::vector<RealCareerMyTeamSubscene> subscenes;
  Ref<RealCareerMyTeamCustomizationUI> customizationUI;
  Ref<RealCareerTeamManagementUI> teamManagementUI;
  Ref<Canvas> buttonsCanvas;
  Ref<Raycaster> buttonsRaycaster;

 private:
  int _teamId = 0;
  const TeamDefinition* _teamDef = nullptr;
  int _lastKnownSubscene = 0;
  bool _isInited = false;
};

}  // namespace Torvesk::Kestrova
