/*
 * Brings a player model on and off the screen and keeps the list of kits that he can switch
 * through. `Show` refreshes the list and the texture, then leaves it to `ShowWhenDressed` to turn
 * the renderers on once the kit has loaded; `_hidden` tells that routine and the work of each
 * frame whether he is still wanted. The current kit is a type plus an index among the alternative
 * kits. `SetCurrentKit` changes both and tells the parent window, but redrawing is left to whoever
 * calls it.
 */
#include "teams_shop/ui/quick_match_player_model.h"

#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/widgets/effects.h"
#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "menus/main_menu.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/model/shop_database.h"

// His life on a screen, and his list of kits.
namespace Torvesk::Kestrova {
namespace {

// Places count from one, so the last place equals the size of the roster.
constexpr int kGoalkeeperPlace = 1, kStrikerPlace = PlayerDatabase::kRosterSize;

void SwitchModelLights(bool on) {
  if (!MainMenu::Instance()) return;
  for (Light* light : MainMenu::Instance()->playerModelDirectionalLight) light->SetEnabled(on);
}

}  // namespace

void QuickMatchPlayerModel::OnCreate() {
  const auto plain = [&] { return Material::Create(settings->menuModelShader); };
  // The last material is a copy, so changes made for this model do not reach the one in
  // `settings`.
  _materials = {plain(), plain(), plain(), plain(), settings->menuModelMaterial->Copy()};
  _materials.ApplyTo(*node);
  // Parts that are switched off at present are collected too, so that `SetRenderers` reaches them
  // later.
  for (auto* renderer : node->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) _renderers.push_back(renderer);
  SetRenderers(!_hidden);
  _animator = node->Get<Animator>();
  _animator->SetEnabled(!_hidden);
}

void QuickMatchPlayerModel::OnEnable() { Loc::LanguageChanged().Subscribe(this, &QuickMatchPlayerModel::UpdateText); }

void QuickMatchPlayerModel::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void QuickMatchPlayerModel::Update() {
  if (_hidden) return;
  AnimationCooldown();
  Rotation();
}

void QuickMatchPlayerModel::SetParentWindow(MenuWindow* window) { _parent = window; }

void QuickMatchPlayerModel::SetDefaultTeamSide(TeamSide side, KitType type) {
  // Sets the starting kit quietly: the parent window is not told and nothing is redrawn.
  _teamSide = side;
  _currentKitType = type;
}

void QuickMatchPlayerModel::SetPlayerNameRender(PlayerNameRender* render) { _playerNameRender = render; }

void QuickMatchPlayerModel::Show(bool setKits, bool isPlayer, RealCareerProgress* progress) {
  SwitchModelLights(true);
  _hidden = false;
  _canChangeKit = true;
  _isPlayer = isPlayer;
  _isRealCareerModel = !setKits;
  // Without new progress the model keeps what it was given before.
  if (progress) _realCareerProgress = progress;
  if (setKits) {
    SetKits();
  } else {
    // A career model has just the home and away kits, and nothing to buy.
    _allKitsCount = kOwnKits;
    _canBuyKit = false;
  }
  _animator->SetEnabled(true);
  SetYaw(Yaw());
  // His print and his list of kits may have changed while he was away.
  UpdateCounter();
  UpdateTexture();
  StartRoutine(ShowWhenDressed());
}

Routine QuickMatchPlayerModel::ShowWhenDressed() {
  // Gives calls made right after `Show`, such as `ShowStriker`, the rest of the frame to start a
  // load of their own before the flag is tested.
  co_await EndOfFrame();
  co_await Until([&] { return !_kitLoading; });
  // `Hide` may have come during the wait, so `_hidden` is read anew instead of simply turning him
  // on.
  SetRenderers(!_hidden);
}

void QuickMatchPlayerModel::Hide() {
  SetRenderers(false);
  // The animator is null until `OnCreate`. `Hide` may come before that, whereas `Show` needs it in
  // place.
  if (_animator) _animator->SetEnabled(false);
  _canChangeKit = _rotating = false;
  // The lights are shared, so one who was not on show leaves them to those who are.
  if (!std::exchange(_hidden, true)) SwitchModelLights(false);
}

void QuickMatchPlayerModel::SetRenderers(bool shown) {
  for (SkinnedMeshRenderer* renderer : _renderers) renderer->SetEnabled(shown);
}

void QuickMatchPlayerModel::TeamChanged(const TeamPlayerDefinition* player, const TeamDefinition* team, bool isCaptain,
                                        bool updateMesh) {
  if (_teamDef && _teamDef != team) _unloadedDefs.push_back(_teamDef);
  _teamDef = team;
  _isCaptain = isCaptain;
  // Without `updateMesh` only the team and the captaincy are recorded; the look stays as it is.
  if (!updateMesh || !team) return;
  ChangeMesh(player, player && player == Database::Players().GetPlayerByTeamId(team->ID(), kGoalkeeperPlace),
             isCaptain);
}

void QuickMatchPlayerModel::ShowStriker(const TeamDefinition& team, bool isRealCareer) {
  const PlayerDatabase& players = Database::Players();
  // Null if the team has nobody in that place. It is passed on all the same, as neither captain
  // nor goalkeeper.
  const TeamPlayerDefinition* striker = players.GetPlayerByTeamId(team.ID(), kStrikerPlace);
  TeamChanged(striker, &team, striker && striker->PlayerId() == players.GetTeamCaptainId(team.ID(), isRealCareer),
              true);
}

void QuickMatchPlayerModel::ChangeMesh(const TeamPlayerDefinition* player, bool isGoalkeeper, bool isCaptain) {
  _playerDef = player;
  _isGoalkeeper = isGoalkeeper;
  _isCaptain = isCaptain;
  // A goalkeeper has a single kit; `CycleKitType` refuses him as well.
  if (switchKitButton) switchKitButton->SetInteractable(!isGoalkeeper);
  UpdateTexture();
}

// Keeps the player and swaps only the kit's elements, with no update of the texture.
void QuickMatchPlayerModel::ChangeMesh(bool isGoalkeeper) {
  _isGoalkeeper = isGoalkeeper;
  SetupKitElements(isGoalkeeper, _isCaptain);
}

void QuickMatchPlayerModel::SetKits() {
  std::vector<const TeamJersey*> kits;
  std::vector<int> ids;
  const bool endsLocked = Database::Shop().GetAllUnlockedKits(kits, ids, !goToShopButton);
  _canBuyKit = endsLocked && kits.back();
  _alternativeKits.clear();
  _alternativeKitsIds.clear();
  for (std::size_t i = 0; i < kits.size(); ++i) {
    if (!kits[i]) continue;
    _alternativeKits.push_back(kits[i]);
    // `ids` may be shorter than `kits`. A kit whose index lies beyond the ids is not owned, and
    // `GetAlternativeKitId` answers 0 for it.
    if (i < ids.size()) _alternativeKitsIds.push_back(ids[i]);
  }
  _allKitsCount = kOwnKits + static_cast<int>(_alternativeKits.size());
  UpdateCounter();
}

void QuickMatchPlayerModel::SetCurrentKit(KitType type, int index) {
  _currentKitType = type;
  _alternativeKitsIndex = index;
  SetLock(false);
  // Told last, once type and index are in place: `QuickMatchNew` responds by asking both models
  // whether they wear a locked kit.
  if (_parent) _parent->KitChanged();
}

void QuickMatchPlayerModel::SetCurrentKitById(KitType type, int kitId, KitType fallback) {
  const int index = type == KitType::Alternative ? GetAlternativeKitIndex(kitId) : 0;
  // An alternative kit that is not in the list has index -1, which becomes the fallback type with
  // index 0. For the home and away kits `kitId` is ignored.
  SetCurrentKit(index < 0 ? fallback : type, std::max(index, 0));
}

void QuickMatchPlayerModel::CycleKitType() {
  if (!_canChangeKit || _isGoalkeeper || _kitLoading) return;
  const int next = CurrentKitIndex() + 1 < _allKitsCount ? CurrentKitIndex() + 1 : 0;
  // With three alternative kits the positions run from 0 to 4: 1 is the away kit, 4 is the
  // alternative kit with index 2, and after it comes 0, the home kit.
  SetCurrentKit(static_cast<KitType>(std::min(next, kOwnKits)), std::max(next - kOwnKits, 0));
  UpdateTexture();
  PlaySound(SoundType::ButtonClick);
  RandomAnimations();
  _canPlayRandom = false;
}

// Correct only while the index is 0 for the home and away kits, as `CycleKitType` and
// `SetCurrentKitById` keep it.
int QuickMatchPlayerModel::CurrentKitIndex() const { return static_cast<int>(_currentKitType) + _alternativeKitsIndex; }

const TeamJersey* QuickMatchPlayerModel::GetCurrentKit() const {
  if (!_teamDef) return nullptr;
  if (_currentKitType == KitType::Alternative && _alternativeKitsIndex < std::ssize(_alternativeKits)) {
    return _alternativeKits[_alternativeKitsIndex];
  }
  // An alternative index beyond the end of the list ends up here too and gives the home kit.
  return _currentKitType == KitType::Away ? &_teamDef->AwayJersey() : &_teamDef->HomeJersey();
}

int QuickMatchPlayerModel::GetAlternativeKitId() const {
  const bool owned = _currentKitType == KitType::Alternative && _alternativeKitsIndex < std::ssize(_alternativeKitsIds);
  return owned ? _alternativeKitsIds[_alternativeKitsIndex] : 0;
}

int QuickMatchPlayerModel::GetAlternativeKitIndex(int kitId) {
  // Rebuilds the list first, so the index fits the kits now unlocked. It may no longer fit after
  // another `SetKits`.
  SetKits();
  const auto found = std::ranges::find(_alternativeKitsIds, kitId);
  return found == _alternativeKitsIds.end() ? -1 : static_cast<int>(found - _alternativeKitsIds.begin());
}

void QuickMatchPlayerModel::SetSwitchKitButton(bool allowed) {
  // The flag is needed besides the button, as `CycleKitType` checks the flag.
  _canChangeKit = allowed;
  if (switchKitButton) switchKitButton->SetInteractable(allowed);
}

void QuickMatchPlayerModel::SetLock(bool locked) {
  if (goToShopButton) goToShopButton->node->SetActive(locked);
  if (lockImage) lockImage->SetEnabled(locked);
}

void QuickMatchPlayerModel::PlayLockedAnim() {
  if (lockEffects) lockEffects->CallAnim(EffectAnimations::Shaking, false);
}

void QuickMatchPlayerModel::UpdateText() {
  // Indexed by the value of `KitType`, so the keys must keep the order of its enumerators.
  constexpr const char* kKeys[] = {"home_kit", "away_kit", "alternative_kit"};
  if (!kitText) return;
  kitText->SetText(_isGoalkeeper ? Loc::Get("goalie_kit", "GOALIE KIT")
                                 : Loc::Get(kKeys[static_cast<int>(_currentKitType)]));
}

void QuickMatchPlayerModel::UpdateCounter() {
  if (!kitNumberText) return;
  const int count = _isGoalkeeper ? 1 : _allKitsCount;
  // The alternative kit with index 1 out of five kits reads 4/5. The clamp keeps the position
  // within the count when the list is shorter than the index, and gives a goalkeeper 1/1.
  kitNumberText->SetText(fmt::format("{}/{}", std::min(CurrentKitIndex() + 1, count), count));
}

}  // namespace Torvesk::Kestrova
