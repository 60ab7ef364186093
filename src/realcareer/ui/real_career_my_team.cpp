/*
 * Runs the club page of the career mode, where the player browses, buys and wears cosmetics and
 * can move to the squad editor. The page object switches between those two parts and keeps the
 * shared player model in step. On the cosmetics side a chosen category becomes a sorted grid of
 * reused tiles, which load their pictures on their own and report to a counter on the grid's
 * owner; the grid stays hidden until that counter is back at zero. A click on a tile returns to
 * the grid's owner, which wears the item, swaps two kits, or opens the purchase window, and that
 * window buys only once it has closed. A grid number and a number per tile load keep late loads
 * from touching newer content. The two Setup methods must run first, as they supply the career,
 * the team and the worn IDs that the rest reads.
 */
#include "realcareer/ui/real_career_my_team.h"

#include <utility>

#include "core/database.h"
#include "core/saves/save_step.h"
#include "core/services/analytics_controller.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "menus/main_menu.h"
#include "menus/widgets/scrolling.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/ui/real_career_team_management.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/ui/quick_match_player_model.h"

namespace Torvesk::Kestrova {
namespace {

using Kind = RealCareerCosmeticDefinitionType;
using Category = RealCareerMyTeamCustomizationType;

constexpr float kTileGap = 20;
constexpr float kTopOffset = 20;
// Margin on each side of a tile's picture; player kits are drawn without it.
constexpr float kInset = 10;
/// The loading ball's turn, in degrees a second.
constexpr float kBallSpeed = -180;
// Tints for a tile's plate when its item is locked or owned but not worn, and the fade of a locked
// item's picture.
constexpr float kLockedGrey = 180.0f / 255, kOwnedGrey = 210.0f / 255, kLockedPictureAlpha = 0.4f;
/// A price begins after the coin at the button's left, which a narrow tile would otherwise draw over its first digit.
constexpr Vector2 kCaptionOffset{10, 9}, kPriceCaptionOffset{40, 9};
constexpr float kKitPicture = 600, kOtherPicture = 400;

// Ties a tab to the kind of item it lists. Home and away kits share one kind, so moving between
// those two tabs keeps the sorted list and refreshes the tiles' states.
struct CategoryRow {
  Category category;
  Kind kind;
  bool home;
};
constexpr CategoryRow kCategories[] = {
    {Category::Logos, Kind::Logos, false},         {Category::HomeKits, Kind::PlayerKits, true},
    {Category::AwayKits, Kind::PlayerKits, false}, {Category::GoalieKits, Kind::GoalieKits, false},
    {Category::Balls, Kind::Balls, false},
};

// Returns null for a category without a row, such as None, which LoadCosmeticsByCustomType takes
// to mean that there is nothing to list.
const CategoryRow* RowOf(Category category) {
  for (const CategoryRow& row : kCategories)
    if (row.category == category) return &row;
  return nullptr;
}

/// The grid's order: the club's own first, then what is owned, what quests give last, and by price.
struct RealCareerCosmeticComparer {
  // A negative result puts x first, and the first test that differs decides. An owned item at 900
  // thus comes before an unowned one at 100, while two unowned shop items at 100 and 500 fall
  // through to the price and give -1.
  int Compare(const RealCareerCosmeticDefinition* x, const RealCareerCosmeticDefinition* y) const {
    if (x->UseDefault() != y->UseDefault()) return x->UseDefault() ? -1 : 1;
    if (save) {
      const bool ownsX = save->IsCosmeticUnlocked(x->ID(), x->Type()),
                 ownsY = save->IsCosmeticUnlocked(y->ID(), y->Type());
      if (ownsX != ownsY) return ownsX ? -1 : 1;
    }
    if (x->IsFromDailyQuests() != y->IsFromDailyQuests()) return x->IsFromDailyQuests() ? 1 : -1;
    return x->Price() < y->Price() ? -1 : (x->Price() > y->Price() ? 1 : 0);
  }

  // Borrowed, and may be null, in which case ownership plays no part in the order.
  const RealCareerProgressSave* save;
};

/// Which picture a tile or a button shows: the club's own emblem or kit, or the item's icon.
enum class Source { Flag, HomeKit, AwayKit, None, Icon };

// Default items borrow the club's own pictures, so a default logo shows the flag, and default
// player kits show the home jersey for ID 1 and the away jersey for ID 2. Any other default player
// kit has no picture. Without a team there is nothing to borrow, and the item's icon is used.
Source SourceOf(const RealCareerCosmeticDefinition& def, const TeamDefinition* team) {
  if (!team) return Source::Icon;
  if (def.UseDefault() && def.Type() == Kind::Logos) return Source::Flag;
  if (def.UseDefault() && def.Type() == Kind::PlayerKits) {
    if (def.ID() == 1) return Source::HomeKit;
    return def.ID() == 2 ? Source::AwayKit : Source::None;
  }
  return Source::Icon;
}

// True means that the answer is already in sprite, which is null for Source::None. On false the
// callers wait for done and then ask a second time to collect the loaded picture, so the callback
// itself only has to signal.
bool Ask(const RealCareerCosmeticDefinition& def, const TeamDefinition* team, Source source, SpritePtr& sprite,
         SpriteCallback done) {
  switch (source) {
    case Source::Flag: return team->GetOrLoadFlag(sprite, std::move(done));
    case Source::HomeKit: return team->HomeJersey().GetOrLoadRenderSprite(sprite, std::move(done));
    case Source::AwayKit: return team->AwayJersey().GetOrLoadRenderSprite(sprite, std::move(done));
    case Source::None: sprite = nullptr; return true;
    case Source::Icon: return def.GetOrLoadCosmeticSprite(sprite, std::move(done));
  }
  return true;
}

// Converts by number, so both enums must agree on the values 1 to 6. A kind of 0 or 7 is reported
// as Unknown.
AnalyticsCosmeticType ConvertCosmeticType(Kind kind) {
  const int value = static_cast<int>(kind);
  return value >= 1 && value <= 6 ? static_cast<AnalyticsCosmeticType>(value) : AnalyticsCosmeticType::Unknown;
}

}  // namespace

// A tile

void RealCareerCosmetic::Setup(RealCareerMyTeamCustomizationUI* page, bool locked, bool active,
                               const RealCareerCosmeticDefinition* def, const TeamDefinition* teamDef) {
  if (!def || !page) return;
  // Has to run while _cosmeticDef still names the earlier item, because a pending unload releases
  // the picture of whatever item is stored there.
  UnloadNow();
  StopAllRoutines();
  // A load that this tile began for the grid on show no longer counts: the one begun now does.
  if (_cosmeticLoading && parent && _countedGrid == parent->GridId()) parent->LoadingCosmeticsCounter(false);
  _cosmeticLoading = false;
  // Makes the callback of any earlier load stale: it holds the old number and returns without
  // clearing the flag that the new load waits on.
  ++_loadId;
  parent = page;
  _cosmeticDef = def;
  // The caller may pass a default item as locked, since for kinds other than player kits it looks
  // at the save alone. The club's own items are opened here.
  const bool effectiveLocked = locked && !def->UseDefault();
  if (cosmeticImg) {
    const float inset = def->Type() == Kind::PlayerKits ? 0 : kInset;
    cosmeticImg->rect->SetOffsets({inset, inset}, {-inset, -inset});
  }
  // Draws the tile as locked with a fully transparent picture, so that the previous item's picture
  // doesn't show while the new one loads.
  ChangeState(true, false, true);
  StartRoutine(LoadPicture(teamDef, effectiveLocked, active, _loadId));
}

// Asks for the picture once with a callback. If it isn't ready, the tile adds itself to the page's
// counter, waits frame by frame until the callback clears _cosmeticLoading, then asks again. Only
// after that are the real locked and active states drawn.
Routine RealCareerCosmetic::LoadPicture(const TeamDefinition* teamDef, bool locked, bool active, int loadId) {
  const RealCareerCosmeticDefinition& def = *_cosmeticDef;
  const Source source = SourceOf(def, teamDef);
  SpritePtr sprite;
  const Ref<RealCareerCosmetic> self(this);
  const bool ready = Ask(def, teamDef, source, sprite, [self, loadId](const SpritePtr&) {
    // Only the tile's latest load counts, and only for the grid that it was begun for.
    if (!self || self->_loadId != loadId || !self->_cosmeticLoading) return;
    self->_cosmeticLoading = false;
    // The count is given back only to the grid that received it. A tile counted for grid 4 that
    // finishes when grid 5 is on show must not lower the count of grid 5, which could then appear
    // before its own pictures are in.
    if (!self->_waitForLoadToUnload && self->parent && self->_countedGrid == self->parent->GridId())
      self->parent->LoadingCosmeticsCounter(false);
  });
  if (!ready) {
    _cosmeticLoading = true;
    // Remembered together with the count, so that the callback can tell whether that grid is still
    // the current one.
    _countedGrid = parent->GridId();
    parent->LoadingCosmeticsCounter(true);
    while (_cosmeticLoading) co_await NextFrame();
    if (loadId != _loadId) co_return;
    Ask(def, teamDef, source, sprite, {});
  }
  cosmeticSprite = sprite;
  if (cosmeticImg) cosmeticImg->sprite = sprite;
  // An item's icon counts as loaded whatever came back, whereas a club picture that is null keeps
  // the tile's image transparent.
  const bool loadingSprite = source == Source::Icon ? false : sprite == nullptr;
  ChangeState(locked, active, loadingSprite);
}

// Redraws the whole tile from three flags and the item's definition. It changes nothing in the
// save, but for a worn player kit it reads the save and the open category, so both must be up to
// date before the call.
void RealCareerCosmetic::ChangeState(bool locked, bool active, bool loadingSprite) {
  if (!parent || !_cosmeticDef || !button || !mainBg || !buttonBg || !locker || !coins || !cosmeticImg || !buttonText ||
      !activePlayerKitObj)
    return;
  const RealCareerCosmeticDefinition& def = *_cosmeticDef;
  mainBg->sprite = mainBgActive;
  // The plate's sprite is the same in all states and the tint tells them apart: white for worn,
  // the lighter grey for owned, the darker grey for locked. Locked wins if both flags are set.
  mainBg->color = active && !locked ? Color::kWhite
                                    : (locked ? Color(kLockedGrey, kLockedGrey, kLockedGrey, 1)
                                              : Color(kOwnedGrey, kOwnedGrey, kOwnedGrey, 1));
  locker->SetEnabled(false);
  coins->SetEnabled(locked);
  cosmeticImg->color = Color::kWhite.WithAlpha(loadingSprite ? 0 : (locked ? kLockedPictureAlpha : 1));
  buttonText->rect->SetOffsetMin(kCaptionOffset);
  activePlayerKitObj->SetActive(active && def.Type() == Kind::PlayerKits);
  // A worn item can't be clicked, with one exception made further down for player kits.
  button->SetInteractable(!active);

  if (locked) {
    const int league = parent->GetCurrentLeagueId();
    // League numbers fall as the club rises. An item with LeagueUnlock 3 is closed in league 5, as
    // 3 < 5, and opens on reaching league 3; a value of 0 means no league condition. The price is
    // still shown next to the lock.
    if (def.LeagueUnlock() > 0 && def.LeagueUnlock() < league) {
      locker->SetEnabled(true);
      buttonText->SetText(Format("{0:n0}", def.Price()));
      buttonText->rect->SetOffsetMin(kPriceCaptionOffset);
      // Tiles are reused: without a plate of its own, a locked item would wear the "use" or "active" plate of the item
      // that the tile showed before.
      if (buttonBgLocked) buttonBg->sprite = buttonBgLocked;
    } else if (def.IsFromShop() && def.IsFromDailyQuests()) {
      locker->SetEnabled(true);
      buttonText->SetText(Loc::Get("pratcise_locked"));
      // Such an item is earned through quests, so the coin is hidden and no price is written.
      coins->SetEnabled(false);
    } else {
      buttonText->SetText(Format("{0:n0}", def.Price()));
      buttonBg->sprite = buttonBgBuy;
      buttonText->rect->SetOffsetMin(kPriceCaptionOffset);
    }
    return;
  }
  if (active) {
    // The tile's own "active" text, not the one of the challenges' bonuses: that one is plural in Russian, where a
    // single item worn reads in the singular.
    buttonText->SetText(Loc::Get("cosmetic_active"));
    buttonBg->sprite = buttonBgActive;
    if (def.Type() != Kind::PlayerKits) return;
    // Read from the save, so whoever changes the worn kits has to store both slots before
    // redrawing the tiles.
    const int home = parent->GetUsedIdByType(Kind::PlayerKits, true);
    const bool isHome = def.ID() == home;
    if (activePlayerKitText) activePlayerKitText->SetText(Loc::Get(isHome ? "match_home" : "match_away"));
    const Category open = parent->CurrentCustomizationType();
    // A worn kit stays clickable only in the other slot's tab, where the click swaps the two. The
    // home kit, for instance, can be clicked while away kits are open but not while home kits are.
    button->SetInteractable(isHome ? open == Category::AwayKits : open == Category::HomeKits);
    return;
  }
  buttonText->SetText(Loc::Get("label_use"));
  buttonBg->sprite = buttonBgUse;
}

// While a load is in flight the release is put off until it ends; the flag tells UnloadNow that a
// release is still owed.
void RealCareerCosmetic::UnloadSprite() {
  if (_cosmeticLoading) {
    _waitForLoadToUnload = true;
    StartRoutine(UnloadWhenLoaded());
    return;
  }
  Unload();
}

// Surplus tiles are switched off when a shorter list is shown, and a release they still owe is
// carried out here.
void RealCareerCosmetic::OnDisable() { UnloadNow(); }

void RealCareerCosmetic::UnloadNow() {
  // An unload that waits for the tile's load would be stopped with its routines, when the tile is set up again or put
  // away: the picture of the earlier grid is let go at once, which a load in flight survives.
  if (std::exchange(_waitForLoadToUnload, false)) Unload();
}

Routine RealCareerCosmetic::UnloadWhenLoaded() {
  while (_cosmeticLoading) co_await NextFrame();
  _waitForLoadToUnload = false;
  Unload();
}

// Empties the image first, then releases the item's picture unless it is a club default or is
// still worn. A worn item's icon is kept because the category's button asks for that same icon.
// The test goes by the page's stored IDs, so those must follow each change of worn item.
void RealCareerCosmetic::Unload() {
  if (cosmeticImg) {
    cosmeticImg->sprite = nullptr;
    cosmeticImg->color = Color::kWhite.WithAlpha(0);
  }
  cosmeticSprite = nullptr;
  if (_cosmeticDef && parent && !_cosmeticDef->UseDefault() &&
      !parent->CheckIfUsed(_cosmeticDef->ID(), _cosmeticDef->Type()))
    _cosmeticDef->Unload(false);
}

// Passes true, which the page also uses to drop the large logo, whereas a tile's ordinary release
// passes false.
void RealCareerCosmetic::UnloadBigLogo() const {
  if (_cosmeticDef) _cosmeticDef->Unload(true);
}

void RealCareerCosmetic::ButtonClicked() {
  if (parent && _cosmeticDef) parent->CosmeticButtonClicked(this, _cosmeticDef);
}

void RealCareerCosmetic::PreviewKitClicked() {
  if (parent && _cosmeticDef && (_cosmeticDef->Type() == Kind::PlayerKits || _cosmeticDef->Type() == Kind::GoalieKits))
    parent->PreviewKitClicked(_cosmeticDef);
}

// Zero heads the exclusive group, a positive number its league, and a negative one leaves the
// heading empty. With the fallback text, 3 gives "LEAGUE 3".
void RealCareerCosmeticSeparator::SetGroupName(int id) {
  if (!groupName) return;
  if (id == 0) return groupName->SetText("Exclusive");
  groupName->SetText(id > 0 ? Format(Loc::Get("label_league_x", "LEAGUE {0}"), id) : std::string());
}

// Any earlier load is stopped before the arguments are checked, so it can't later overwrite a
// newer picture. A null item or team leaves the present picture in place.
void RealCareerMyTeamButton::SetImage(const RealCareerCosmeticDefinition* cosmeticDef, const TeamDefinition* teamDef) {
  StopAllRoutines();
  if (!cosmeticDef || !teamDef) return;
  StartRoutine(Load(cosmeticDef, teamDef));
}

// Follows the same pattern as a tile's load, asking, waiting and asking again, but isn't counted
// by the page: the grid doesn't wait for these buttons.
Routine RealCareerMyTeamButton::Load(const RealCareerCosmeticDefinition* def, const TeamDefinition* teamDef) {
  const Source source = SourceOf(*def, teamDef);
  SpritePtr sprite;
  const Ref<RealCareerMyTeamButton> self(this);
  if (!Ask(*def, teamDef, source, sprite, [self](const SpritePtr&) {
        if (self) self->_renderLoading = false;
      })) {
    _renderLoading = true;
    while (_renderLoading) co_await NextFrame();
    Ask(*def, teamDef, source, sprite, {});
  }
  renderSprite = sprite;
  if (img) img->sprite = sprite;
}

// The purchase window

void RealCareerMyTeamConfirmWindow::SetupConfirm(RealCareerMyTeamCustomizationUI* page, RealCareerCosmetic* cosmetic,
                                                 const RealCareerCosmeticDefinition* def) {
  if (!page || !cosmetic || !def) return;
  // Cleared on each opening, so that a yes given for an earlier item can't carry over to this one.
  _purchaseProduct = false;
  _parent = page;
  _cosmetic = cosmetic;
  _def = def;
  if (title) title->SetText(GetTitle(def->Type()));
  if (bgTypeImage && energyBgSprite) bgTypeImage->sprite = energyBgSprite;
  // Stays empty when the item can be bought. Otherwise it holds the reason it can't, and that text
  // takes the place of the buy button. The league test matches the one the tiles use.
  std::string condition;
  if (def->LeagueUnlock() > 0 && def->LeagueUnlock() < page->GetCurrentLeagueId()) {
    condition = fmt::format("{} {}", Loc::Get("label_unlockin"),
                            Format(Loc::Get("label_league_x", "LEAGUE {0}"), def->LeagueUnlock()));
  } else if (def->Type() == Kind::PlayerKits && def->IsFromShop() && def->IsFromDailyQuests()) {
    condition = fmt::format("{} {}", Loc::Get("label_unlockin"), Loc::Get("menu_dailyquests"));
  }
  if (buttonObj) buttonObj->SetActive(condition.empty());
  if (dqText) {
    dqText->SetEnabled(!condition.empty());
    dqText->SetText(condition);
  }
  const bool kit = def->Type() == Kind::PlayerKits || def->Type() == Kind::GoalieKits;
  if (logo) logo->rect->SetSize(Vector2::kOne * (kit ? kKitPicture : kOtherPicture));
  if (price) price->SetText(Format("{0:n0}", def->Price()));
  if (logo) {
    SpritePtr sprite;
    // Asked without a callback, so the logo is shown only if the picture is already loaded when
    // the window opens.
    const bool ready = def->GetOrLoadCosmeticSprite(sprite) && sprite;
    logo->SetEnabled(ready);
    if (ready) logo->sprite = sprite;
  }
  if (_animator) {
    // Drops a hide request that may still be pending, so that show is the only one left set.
    _animator->ResetTrigger("hide");
    _animator->SetTrigger("show");
  }
  // ButtonClicked ignores presses while this is set, so an answer can't be given in the middle of
  // the animation.
  _isAnimating = true;
  // While this is set, the page's back action closes the window instead of leaving the category.
  _isUp = true;
}

std::string RealCareerMyTeamConfirmWindow::GetTitle(Kind type) {
  switch (type) {
    case Kind::Logos: return Loc::Get("label_logo");
    case Kind::Balls: return Loc::Get("label_ball");
    case Kind::PlayerKits: return Loc::Get("player_kit");
    case Kind::GoalieKits: return Loc::Get("goalie_kit2");
    default: return {};
  }
}

// Only records the answer and starts the closing animation. The purchase itself waits for
// HideEvent.
void RealCareerMyTeamConfirmWindow::ButtonClicked(bool purchase) {
  if (_isAnimating) return;
  _purchaseProduct = purchase;
  if (_animator) {
    _animator->ResetTrigger("show");
    _animator->SetTrigger("hide");
  }
  _isAnimating = true;
  if (_parent) _parent->PlayClickSound();
}

// Completes the closing. The state is reset before the purchase starts, so the window already
// counts as down while BuyCosmetic runs.
void RealCareerMyTeamConfirmWindow::HideEvent() {
  _isAnimating = false;
  _isUp = false;
  if (_parent && _cosmetic && _def && _purchaseProduct) _parent->BuyCosmetic(_cosmetic, _def);
}

// The cosmetics page

RealCareerProgressSave* RealCareerMyTeamCustomizationUI::Save() const {
  // Null until Setup has supplied a career with progress; the methods that call this either fall
  // back to a default or stop.
  return _realCareerUI && _realCareerUI->Progress() ? _realCareerUI->Progress()->Save() : nullptr;
}

void RealCareerMyTeamCustomizationUI::Setup(RealCareerUI* realCareerUI, RealCareerMyTeamUI* myTeam) {
  if (!realCareerUI || !myTeam) return;
  _realCareerUI = realCareerUI;
  _realCareerMyTeamUI = myTeam;
  // Starts on the overview, with no category for ShowLastOpenType to reopen.
  _lastOpenType = currentCustomizationType = Category::None;
  for (const RealCareerMyTeamCustomizationButtons& tab : buttons) tab.ChangeType(tab.type == Category::None, true);
  DisableCanvases();
  LoadDefaultAssets();
}

// Fills the stored worn IDs and the team before the buttons are set, as both are needed to choose
// their pictures. Setup calls it after storing _realCareerUI, which is used here without a check.
void RealCareerMyTeamCustomizationUI::LoadDefaultAssets() {
  _usedHomeKitId = GetUsedIdByType(Kind::PlayerKits, true);
  _usedAwayKitId = GetUsedIdByType(Kind::PlayerKits, false);
  _usedGoalieKitId = GetUsedIdByType(Kind::GoalieKits, false);
  _usedLogoId = GetUsedIdByType(Kind::Logos, false);
  _usedBallId = GetUsedIdByType(Kind::Balls, false);
  _teamDef = Database::Teams().GetTeamById(_realCareerUI->MyTeamId());
  const RealCareerDatabase& catalogue = Database::RealCareerCosmetics();
  const std::pair<RealCareerMyTeamButton*, const RealCareerCosmeticDefinition*> shown[] = {
      {homeKitButton, catalogue.GetCosmeticById(Kind::PlayerKits, _usedHomeKitId)},
      {awayKitButton, catalogue.GetCosmeticById(Kind::PlayerKits, _usedAwayKitId)},
      {goalieKitButton, catalogue.GetCosmeticById(Kind::GoalieKits, _usedGoalieKitId)},
      {logoButton, catalogue.GetCosmeticById(Kind::Logos, _usedLogoId)},
      {ballButton, catalogue.GetCosmeticById(Kind::Balls, _usedBallId)},
  };
  for (const auto& [button, item] : shown)
    if (button) button->SetImage(item, _teamDef);
}

int RealCareerMyTeamCustomizationUI::GetUsedIdByType(Kind type, bool homeKit) const {
  const RealCareerProgressSave* save = Save();
  // Without a save, ID 1 stands for every kind.
  return save ? save->GetUsedCosmeticIdByType(type, homeKit) : 1;
}

int RealCareerMyTeamCustomizationUI::GetCurrentLeagueId() const {
  const RealCareerProgressSave* save = Save();
  // Without a save the club counts as being in the league with the highest number, so an item
  // whose LeagueUnlock lies between 0 and that number stays closed.
  return save ? save->MyLeagueId() : MainMenu::RealCareerMaxLeagues;
}

// Compares with the stored IDs, not with the save. A player kit counts as used in either slot, so
// that opening the away tab doesn't release the home kit's picture.
bool RealCareerMyTeamCustomizationUI::CheckIfUsed(int id, Kind type) const {
  switch (type) {
    case Kind::Logos: return id == _usedLogoId;
    case Kind::Balls: return id == _usedBallId;
    case Kind::GoalieKits: return id == _usedGoalieKitId;
    case Kind::PlayerKits: return id == _usedHomeKitId || id == _usedAwayKitId;
    default: return false;
  }
}

void RealCareerMyTeamCustomizationUI::PlayClickSound() const {
  if (_realCareerUI) _realCareerUI->PlayClickSound();
}

void RealCareerMyTeamCustomizationUI::CategoryClicked(Category type) {
  if (type == currentCustomizationType) return;
  const bool fromOverview = currentCustomizationType == Category::None;
  // Comes before the list is built: the tiles read the open category to decide whether a worn kit
  // can be clicked, and this call also hides the old grid and clears its loads. Coming from the
  // overview the switch is instant, between tabs it isn't.
  ChangeSubscene(type, fromOverview);
  const CategoryRow* row = RowOf(type);
  CreateListOfCosmetics(row->kind, row->home);
  PlayClickSound();
}

void RealCareerMyTeamCustomizationUI::ChangeSubscene(Category type, bool instant) {
  // Opening the category that is already open does nothing unless instant is set, which is how a
  // return to the page forces the canvases to be shown again.
  if (type == currentCustomizationType && !instant) return;
  for (const RealCareerMyTeamCustomizationButtons& tab : buttons) {
    // Off comes before on, so when both types are the same the tab ends up on.
    if (tab.type == currentCustomizationType) tab.ChangeType(false, instant);
    if (tab.type == type) tab.ChangeType(true, instant);
  }
  // Both move together, but DisableCanvases leaves them alone. That is why the category is still
  // known when the player comes back from the shop.
  currentCustomizationType = _lastOpenType = type;
  if (_realCareerMyTeamUI) {
    const bool away = type == Category::AwayKits, goalie = type == Category::GoalieKits;
    const bool kits = type == Category::HomeKits || away || goalie;
    // Away kits dress the model in the away kit, goalie kits turn it into the keeper, and any kit
    // category forbids changing kits on the model. Goalie kits, for example, pass true, true,
    // false.
    _realCareerMyTeamUI->SetPlayerModel(!away, goalie, !kits);
  }
  UpdateCanvases();
}

// Abandons the loads of the current grid. With a count of zero nothing is pending, and the page's
// other routines are left running.
void RealCareerMyTeamCustomizationUI::ResetCounter() {
  if (_loadingCosmeticsCounter == 0) return;
  _loadingCosmeticsCounter = 0;
  // Loads in flight belong to a grid that is no more.
  ++_gridId;
  StopAllRoutines();
}

// Shows either the overview or the category view. The grid itself is hidden in both cases;
// CreateListOfCosmetics brings it back once its pictures are in.
void RealCareerMyTeamCustomizationUI::UpdateCanvases() {
  const bool overview = currentCustomizationType == Category::None;
  if (mainCanvas) mainCanvas->SetEnabled(overview);
  if (mainRaycaster) mainRaycaster->SetEnabled(overview);
  if (customizationCanvas) customizationCanvas->SetEnabled(!overview);
  if (customizationRaycaster) customizationRaycaster->SetEnabled(!overview);
  ResetCounter();
  if (cosmeticsCanvas) cosmeticsCanvas->SetEnabled(false);
  if (cosmeticsRaycaster) cosmeticsRaycaster->SetEnabled(false);
  if (loadingBall) loadingBall->SetEnabled(false);
  if (_realCareerMyTeamUI) _realCareerMyTeamUI->ButtonsActive(overview);
}

void RealCareerMyTeamCustomizationUI::DisableCanvases() {
  for (Canvas* canvas : {mainCanvas.Get(), customizationCanvas.Get(), cosmeticsCanvas.Get()})
    if (canvas) canvas->SetEnabled(false);
  for (Raycaster* raycaster : {mainRaycaster.Get(), customizationRaycaster.Get(), cosmeticsRaycaster.Get()})
    if (raycaster) raycaster->SetEnabled(false);
  if (loadingBall) loadingBall->SetEnabled(false);
  if (_realCareerMyTeamUI) _realCareerMyTeamUI->ButtonsActive(false);
  ResetCounter();
  UnloadLastCosmetics();
}

void RealCareerMyTeamCustomizationUI::UnloadLastCosmetics() {
  // None means that no grid has been built since the last release, so there is nothing to let go.
  if (_previouslyLoadedType == Kind::None) return;
  UnloadCosmetics(_previouslyLoadedType);
  // The next list is then treated as a new kind, which sorts it afresh and scrolls it back to its
  // start.
  _previouslyLoadedType = Kind::None;
}

// The tiles are one pool shared by the kinds, so the whole pool is released, whichever kind it
// shows.
void RealCareerMyTeamCustomizationUI::UnloadCosmetics(Kind /*type*/) {
  for (RealCareerCosmetic* tile : createdCosmetics)
    if (tile) tile->UnloadSprite();
}

void RealCareerMyTeamCustomizationUI::BackClicked() {
  // With the purchase window open, back declines the purchase and stays in the category.
  if (confirmWindow && confirmWindow->IsUp()) return confirmWindow->ButtonClicked(false);
  ChangeSubscene(Category::None, true);
  PlayClickSound();
  UnloadLastCosmetics();
}

void RealCareerMyTeamCustomizationUI::LoadCosmeticsByCustomType(Category type) {
  if (const CategoryRow* row = RowOf(type)) CreateListOfCosmetics(row->kind, row->home);
}

// Has to pass instant as true, because the last type is normally still the current one and would
// otherwise be skipped. If it is None, the overview is shown and no list is built.
void RealCareerMyTeamCustomizationUI::ShowLastOpenType() {
  ChangeSubscene(_lastOpenType, true);
  LoadCosmeticsByCustomType(_lastOpenType);
}

void RealCareerMyTeamCustomizationUI::CreateListOfCosmetics(Kind type, bool homeKits) {
  RealCareerProgressSave* save = Save();
  if (!save || !cosmeticTemplate || !cosmeticSeparatorTemplate || !scroll) return;
  // Moving between home and away kits keeps the kind, so the order and the scroll position stay as
  // they are. An item bought in the meantime therefore keeps its place until the list is next
  // sorted.
  const bool newKind = type != _previouslyLoadedType;
  if (newKind) {
    // Must come before the tiles are set up, while they still refer to the items whose pictures
    // are to be released.
    UnloadCosmetics(_previouslyLoadedType);
    const auto all = Database::RealCareerCosmetics().AllCosmeticsByType(type);
    sortedItems.clear();
    for (const RealCareerCosmeticDefinition& item : all) sortedItems.push_back(&item);
    const RealCareerCosmeticComparer comparer{save};
    SortWith(sortedItems, [&comparer](const auto* x, const auto* y) { return comparer.Compare(x, y); });
  }
  _loadingCosmeticsCounter = 0;
  // The new number is in place before any tile starts loading. Callbacks from the earlier grid no
  // longer match it, and the new loads count up from zero.
  ++_gridId;
  UiRect* content = scroll->content;
  // One tile is made even for an empty list, as PlaceTiles takes its measurements from the first.
  if (createdCosmetics.empty()) createdCosmetics.push_back(cosmeticTemplate.Instantiate(content->node));
  // Counts the tiles in use rather than the list entries, so a null entry leaves no gap in the
  // grid.
  int placed = 0;
  const CosmeticsProgress& shop = *CosmeticsProgress::Instance();
  for (const RealCareerCosmeticDefinition* def : sortedItems) {
    if (!def) continue;
    // The pool only grows. With 8 tiles made and 12 items to show, 4 more are created; a later
    // list of 5 reuses the first 5.
    if (std::ssize(createdCosmetics) < placed + 1)
      createdCosmetics.push_back(cosmeticTemplate.Instantiate(content->node));
    RealCareerCosmetic* tile = createdCosmetics[placed];
    tile->node->SetActive(true);
    bool locked = false, active = false;
    if (type == Kind::PlayerKits) {
      // Both slots are marked in either tab, so the kit worn in the other slot can be recognised
      // and swapped.
      active = def->ID() == save->GetUsedCosmeticIdByType(type, true) ||
               def->ID() == save->GetUsedCosmeticIdByType(type, false);
      if (def->UseDefault()) {
        locked = false;
      } else if (def->IsFromShop()) {
        // A kit that also exists in the shop counts as owned if either the shop's progress or the
        // career save has it.
        locked = !(shop.IsPurchased(def->ShopId()) || save->IsCosmeticUnlocked(def->ID(), type));
      } else {
        locked = !save->IsCosmeticUnlocked(def->ID(), type);
      }
    } else {
      locked = !save->IsCosmeticUnlocked(def->ID(), type);
      active = def->ID() == GetUsedIdByType(type, homeKits);
    }
    tile->node->name = fmt::format("cosmetic_{}", def->ID());
    tile->Setup(this, locked, active, def, _teamDef);
    ++placed;
  }
  _placedTiles = placed;
  if (newKind) {
    _previouslyLoadedType = type;
    // Needed only for a new kind, since the same sorted list fills the same number of tiles.
    // Switching a tile off also settles a release it still owes.
    for (int i = placed; i < std::ssize(createdCosmetics); ++i) createdCosmetics[i]->node->SetActive(false);
  }
  PlaceTiles();
  if (newKind) scroll->SetVerticalPosition(1);
  // At this point the counter holds the loads that the tiles have begun. At zero the grid appears
  // at once; otherwise the ball turns until the last load reports back.
  UpdateCosmeticsCanvas();
  if (_loadingCosmeticsCounter > 0) StartRoutine(SpinWhileLoading());
}

void RealCareerMyTeamCustomizationUI::PlaceTiles() {
  if (createdCosmetics.empty() || !createdCosmetics.front() || !scroll) return;
  // Kept so that Update can notice a later change of size.
  _placedTileSize = createdCosmetics.front()->rect->Size();
  const float w = _placedTileSize.x, h = _placedTileSize.y;
  // Centres a row of six tiles around zero. A width of 180 gives a step of 200, so the columns
  // stand at -500, -300, -100, 100, 300 and 500.
  const float x0 = -2.5f * (w + kTileGap);
  for (int i = 0; i < _placedTiles && i < std::ssize(createdCosmetics); ++i) {
    const int column = i % _cosmeticsInRow, row = i / _cosmeticsInRow;
    createdCosmetics[i]->rect->SetAnchoredPosition(
        {x0 + static_cast<float>(column) * (w + kTileGap), -(kTopOffset + static_cast<float>(row) * (h + kTileGap))});
  }
  // Rounds up, so that an incomplete last row has its space. With six in a row, 13 tiles give (13
  // + 5) / 6 = 3 rows.
  const int rows = (_placedTiles + _cosmeticsInRow - 1) / _cosmeticsInRow;
  const float lastRowTop = kTopOffset + static_cast<float>(std::max(rows - 1, 0)) * (h + kTileGap);
  // For 3 rows of height 200 the last row begins at 20 + 2 * 220 = 460, and the content is 200 +
  // 40 + 460 = 700 high. An empty list still gets the height of one row, 260.
  scroll->content->SetHeight(h + 40 + lastRowTop);
  const float room = PanelRoom();
  _placedRoom = room;
  // The list's own margins inside the panel, above and below.
  const float margins = gridPanel ? gridPanel->Height() - scroll->rect->Height() : 0;
  const float shown = std::min(scroll->content->Height(), room - margins);
  // Raises the panel's lower edge by the space the list doesn't need. With a room of 900, margins
  // of 60 and a content of 700, the edge moves up by 140; a content of 1200 is cut to 840, the
  // edge stays at 0 and the fades come on.
  if (gridPanel) gridPanel->SetOffsetMin(gridPanel->OffsetMin().WithY(room - margins - shown));
  if (fades) fades->GradientsActive(scroll->content->Height() > shown);
}

// Measured from the parent's height and the panel's upper edge, because PlaceTiles moves the lower
// edge. Using the panel's own height would make each layout look like a new change to Update. A
// parent of 1000 and an upper offset of -100 leave 900.
float RealCareerMyTeamCustomizationUI::PanelRoom() const {
  if (!gridPanel) return scroll->rect->Height();
  return UiRect::Of(*gridPanel->node->Parent())->Height() + gridPanel->OffsetMax().y;
}

// Lays the grid out again when the tiles or the space around them change size. PlaceTiles stores
// the new measurements, so one change leads to one new layout rather than one in each frame.
void RealCareerMyTeamCustomizationUI::Update() {
  const bool built = _previouslyLoadedType != Kind::None && !createdCosmetics.empty() && createdCosmetics.front();
  if (built && (createdCosmetics.front()->rect->Size() != _placedTileSize || PanelRoom() != _placedRoom)) PlaceTiles();
}

// Keeps the grid invisible and unclickable until no load is counted, so its pictures appear
// together.
void RealCareerMyTeamCustomizationUI::UpdateCosmeticsCanvas() {
  const bool ready = _loadingCosmeticsCounter == 0;
  if (cosmeticsCanvas) cosmeticsCanvas->SetEnabled(ready);
  if (cosmeticsRaycaster) cosmeticsRaycaster->SetEnabled(ready);
  if (loadingBall) loadingBall->SetEnabled(_loadingCosmeticsCounter > 0);
}

// Turns the ball by elapsed time, half a second making 90 degrees, and shows the grid when the
// count reaches zero. ResetCounter stops it early if the grid is abandoned.
Routine RealCareerMyTeamCustomizationUI::SpinWhileLoading() {
  while (_loadingCosmeticsCounter > 0) {
    if (loadingBall)
      loadingBall->node->SetLocalEulerAngles(
          {0, 0, loadingBall->node->LocalEulerAngles().z + kBallSpeed * Time::Delta()});
    co_await NextFrame();
  }
  UpdateCosmeticsCanvas();
}

void RealCareerMyTeamCustomizationUI::CosmeticButtonClicked(RealCareerCosmetic* cosmetic,
                                                            const RealCareerCosmeticDefinition* def) {
  RealCareerProgressSave* save = Save();
  if (!cosmetic || !def || !save) return;
  const bool homeOpen = currentCustomizationType == Category::HomeKits;
  // For player kits this is the kit in the slot whose tab is open; for the other kinds the slot
  // plays no role in what is stored here.
  const int used = GetUsedIdByType(def->Type(), homeOpen);
  const bool owned = def->UseDefault() || save->IsCosmeticUnlocked(def->ID(), def->Type());
  if (owned) {
    if (def->ID() == used) return;
    // The kit is already worn in the other slot. Simply wearing it here would put it in both, so
    // the two trade places: with home 1 and away 2, clicking 1 among the away kits gives home 2
    // and away 1.
    if (currentCustomizationType == Category::AwayKits && def->ID() == _usedHomeKitId)
      return SwapPlayerKits(cosmetic, def, used, false);
    if (homeOpen && def->ID() == _usedAwayKitId) return SwapPlayerKits(cosmetic, def, used, true);
    if (createdCosmetics.empty()) return;
    // The item worn until now goes back to its "use" state. It may have no visible tile, and then
    // there is nothing to redraw.
    if (RealCareerCosmetic* previous = FindCosmetic(used)) {
      previous->ChangeState(false, false, false);
      if (def->Type() == Kind::Logos && previous->Def()) previous->Def()->Unload(true);
    }
    // Stored before the tile is redrawn, since ChangeState looks up the worn home kit in the save.
    save->SetUsedCosmeticIdByType(def->ID(), def->Type(), homeOpen);
    _realCareerUI->Progress()->SaveProgress();
    cosmetic->ChangeState(false, true, false);
    UpdateUsedId(def, homeOpen);
    QuickMatchPlayerModel* model = _realCareerMyTeamUI ? _realCareerMyTeamUI->GetPlayerModel() : nullptr;
    if (def->Type() == Kind::PlayerKits || def->Type() == Kind::GoalieKits) {
      if (model) model->UpdateTexture();
    } else if (def->Type() == Kind::Logos) {
      if (model) model->UpdateTexture();
      _realCareerUI->UpdateNextMatch();
      // Comes after UpdateUsedId, because the routine picks the logo by the stored ID.
      LoadBigLogo();
    }
  } else {
    MainMenu* menu = _realCareerUI->mainMenu;
    // A refusal ends the click before any window opens. An item closed by its league gets as far
    // as the window, which then shows the condition instead of the buy button.
    if (!menu || !menu->UseCoins(def->Price(), true)) return;
    if (confirmWindow) confirmWindow->SetupConfirm(this, cosmetic, def);
  }
  PlayClickSound();
}

void RealCareerMyTeamCustomizationUI::SwapPlayerKits(RealCareerCosmetic* cosmetic,
                                                     const RealCareerCosmeticDefinition* def, int otherKitId,
                                                     bool homeKit) {
  RealCareerProgressSave* save = Save();
  // The kit to be traded must have a visible tile. If it has none, the method leaves before
  // anything is stored, so a swap is never half done.
  RealCareerCosmetic* other = otherKitId > 0 ? FindCosmetic(otherKitId) : nullptr;
  if (!cosmetic || !def || !save || !other || !other->Def()) return;
  save->SetUsedCosmeticIdByType(def->ID(), Kind::PlayerKits, homeKit);
  // Both slots are set before the single SaveProgress call, so the progress saved there holds the
  // finished swap.
  save->SetUsedCosmeticIdByType(otherKitId, Kind::PlayerKits, !homeKit);
  _realCareerUI->Progress()->SaveProgress();
  UpdateUsedId(def, homeKit);
  UpdateUsedId(other->Def(), !homeKit);
  cosmetic->ChangeState(false, true, false);
  // Both kits are still worn, so both tiles are drawn as active; the redraw exchanges their home
  // and away labels.
  other->ChangeState(false, true, false);
  if (QuickMatchPlayerModel* model = _realCareerMyTeamUI ? _realCareerMyTeamUI->GetPlayerModel() : nullptr)
    model->UpdateTexture();
  PlayClickSound();
}

RealCareerCosmetic* RealCareerMyTeamCustomizationUI::FindCosmetic(int id) const {
  for (RealCareerCosmetic* tile : createdCosmetics)
    if (tile && tile->node->IsActiveInHierarchy() && tile->GetID() == id) return tile;
  return nullptr;
}

// Updates the stored ID and the category's button together. The stored ID also protects the item's
// picture from release, so a new worn item has to pass through here. homeKit matters for player
// kits alone.
void RealCareerMyTeamCustomizationUI::UpdateUsedId(const RealCareerCosmeticDefinition* def, bool homeKit) {
  if (!def) return;
  RealCareerMyTeamButton* button = nullptr;
  switch (def->Type()) {
    case Kind::Logos: _usedLogoId = def->ID(), button = logoButton; break;
    case Kind::Balls: _usedBallId = def->ID(), button = ballButton; break;
    case Kind::GoalieKits: _usedGoalieKitId = def->ID(), button = goalieKitButton; break;
    case Kind::PlayerKits:
      (homeKit ? _usedHomeKitId : _usedAwayKitId) = def->ID();
      button = homeKit ? homeKitButton : awayKitButton;
      break;
    default: return;
  }
  if (button) button->SetImage(def, _teamDef);
}

void RealCareerMyTeamCustomizationUI::BuyCosmetic(RealCareerCosmetic* cosmetic,
                                                  const RealCareerCosmeticDefinition* def) {
  RealCareerProgressSave* save = Save();
  // An item that is already unlocked is turned away before any coins are used, so it isn't paid
  // for twice.
  if (!cosmetic || !def || !save || save->IsCosmeticUnlocked(def->ID(), def->Type())) return;
  MainMenu* menu = _realCareerUI->mainMenu;
  // Lives until the method returns, so the payment, the unlocking and the shop's entry all fall
  // within it.
  const SaveStep step(SaveSteps::kClubCosmetic);
  // Payment comes first, and a refusal leaves the item locked.
  if (!menu || !menu->UseCoins(def->Price(), false)) return;
  save->AddCosmetic(def->ID(), def->Type());
  _realCareerUI->Progress()->SaveProgress();
  AnalyticsController::Instance()->LogCosmeticPurchased(menu->GetCoins(), menu->GetCurrentEnergy(),
                                                        AnalyticsCosmeticContext::Career,
                                                        ConvertCosmeticType(def->Type()), def->ID());
  // Buying doesn't put the item on: the tile changes to "use", and wearing it takes another click.
  cosmetic->ChangeState(false, false, false);
  // The same kit may be sold in the shop too. Its entry there is marked as well, so it counts as
  // purchased on both sides; a ShopId of 0 has no such entry.
  if (def->Type() == Kind::PlayerKits && def->IsFromShop() && def->ShopId() > 0) {
    if (const CosmeticDefinition* twin = Database::Shop().GetCosmeticById(def->ShopId()))
      CosmeticsProgress::Instance()->SetCosmetic(*twin, true);
  }
}

void RealCareerMyTeamCustomizationUI::PreviewKitClicked(const RealCareerCosmeticDefinition* def) {
  if (!def || !_realCareerUI || !_realCareerMyTeamUI) return;
  if (def->Type() != Kind::PlayerKits && def->Type() != Kind::GoalieKits) return;
  // Changes the model alone. Neither the save nor the worn IDs are touched by this method.
  if (QuickMatchPlayerModel* model = _realCareerMyTeamUI->GetPlayerModel()) model->PreviewKit(def->ID(), def->Type());
}

void RealCareerMyTeamCustomizationUI::LoadBigLogo() { StartRoutine(LoadBigLogoRoutine()); }

// Gets the worn logo's large picture loaded ahead of use; the sprite received here is not shown by
// this routine.
Routine RealCareerMyTeamCustomizationUI::LoadBigLogoRoutine() {
  const RealCareerCosmeticDefinition* logo =
      _usedLogoId != 0 ? Database::RealCareerCosmetics().GetCosmeticById(Kind::Logos, _usedLogoId) : nullptr;
  if (!logo) co_return;
  SpritePtr sprite;
  const Ref<RealCareerMyTeamCustomizationUI> self(this);
  if (!logo->GetOrLoadSprite(sprite, [self](const SpritePtr&) {
        if (self) self->_logoLoading = false;
      })) {
    _logoLoading = true;
    while (_logoLoading) co_await NextFrame();
    logo->GetOrLoadSprite(sprite);
  }
  // The player may have chosen another logo during the wait. The stored ID then names that one,
  // and the picture just loaded is released.
  if (_usedLogoId != logo->ID()) logo->Unload(true);
}

// The page

void RealCareerMyTeamUI::Setup(RealCareerUI* realCareerUI) {
  if (!realCareerUI) return;
  RealCareerSubsceneUI::Setup(realCareerUI);
  _teamId = realCareerUI->MyTeamId();
  _teamDef = Database::Teams().GetTeamById(_teamId);
  // Zero means that there is no part to return to from the shop.
  _lastKnownSubscene = 0;
  currentSubscene = RealCareerMyTeamSubsceneType::None;
  for (const RealCareerMyTeamSubscene& part : subscenes)
    part.ChangeSubscene(part.type == RealCareerMyTeamSubsceneType::None, true);
  if (teamManagementUI) teamManagementUI->Setup(realCareerUI, this);
  if (customizationUI) customizationUI->Setup(realCareerUI, this);
  ButtonsActive(false);
  // CanvasActive does nothing until this is set.
  _isInited = true;
}

void RealCareerMyTeamUI::CanvasActive(bool active, bool backFromShop) {
  if (!_isInited) return;
  if (active) {
    if (teamManagementUI) {
      teamManagementUI->InitCaptainImage();
      teamManagementUI->ShowPlayerModel();
    }
    // A return from the shop reopens the part, and in the cosmetics also the category, that was on
    // show before. Any other opening starts at the cosmetics overview.
    if (backFromShop && _lastKnownSubscene > 0) {
      const auto last = static_cast<RealCareerMyTeamSubsceneType>(_lastKnownSubscene);
      ChangeSubscene(last, true);
      if (last == RealCareerMyTeamSubsceneType::Custom && customizationUI) {
        // Comes after the page's own ChangeSubscene, which turns the page's buttons on: opening a
        // category has to turn them off again.
        customizationUI->ChangeSubscene(customizationUI->LastOpenType(), true);
        customizationUI->LoadCosmeticsByCustomType(customizationUI->LastOpenType());
      }
    } else {
      ChangeSubscene(RealCareerMyTeamSubsceneType::Custom, true);
      if (customizationUI) customizationUI->ChangeSubscene(RealCareerMyTeamCustomizationType::None, true);
    }
  } else {
    // Moving to None returns before _lastKnownSubscene is written, so the part being left is still
    // remembered for a return from the shop.
    ChangeSubscene(RealCareerMyTeamSubsceneType::None, true);
    Hide();
  }
  RealCareerSubsceneUI::CanvasActive(active, backFromShop);
}

void RealCareerMyTeamUI::ChangeSubscene(RealCareerMyTeamSubsceneType type, bool instant) {
  if (type == currentSubscene) return;
  // Leaving the cosmetics hides their canvases and releases the grid's pictures, but keeps the
  // category.
  if (currentSubscene == RealCareerMyTeamSubsceneType::Custom && customizationUI) customizationUI->DisableCanvases();
  // SetSubscene acts on currentSubscene, so the old part is switched off before the assignment and
  // the new one on after it.
  SetSubscene(false, instant);
  currentSubscene = type;
  if (type == RealCareerMyTeamSubsceneType::None) return;
  SetSubscene(true, instant);
  _lastKnownSubscene = static_cast<int>(type);
  ButtonsActive(true);
  if (QuickMatchPlayerModel* model = GetPlayerModel()) {
    model->ChangeState(type == RealCareerMyTeamSubsceneType::PlayerEdit);
    SetPlayerModel(true, false, true);
  }
}

void RealCareerMyTeamUI::SetSubscene(bool active, bool instant) {
  for (const RealCareerMyTeamSubscene& part : subscenes)
    if (part.type == currentSubscene) part.ChangeSubscene(active, instant);
}

void RealCareerMyTeamUI::ButtonsActive(bool active) {
  if (buttonsCanvas) buttonsCanvas->SetEnabled(active);
  if (buttonsRaycaster) buttonsRaycaster->SetEnabled(active);
}

void RealCareerMyTeamUI::Show(bool /*backFromShop*/) {
  if (teamManagementUI) teamManagementUI->ShowPlayerModel();
}

void RealCareerMyTeamUI::Hide() {
  if (teamManagementUI) teamManagementUI->HidePlayerModel();
  ButtonsActive(false);
}

void RealCareerMyTeamUI::OnReset() {
  if (customizationUI) customizationUI->UnloadLastCosmetics();
}

// True while there is still a step back to take within the page. It is false on the cosmetics
// overview, where BackClicked has nothing to do.
bool RealCareerMyTeamUI::BackButtonCheck() const {
  return CurrentCustomizationType() != RealCareerMyTeamCustomizationType::None ||
         currentSubscene != RealCareerMyTeamSubsceneType::Custom;
}

void RealCareerMyTeamUI::BackClicked() {
  // A category left for the squad is no longer on show: back then leaves the squad, as its tab would.
  const bool onCosmetics = currentSubscene == RealCareerMyTeamSubsceneType::Custom;
  if (onCosmetics && CurrentCustomizationType() != RealCareerMyTeamCustomizationType::None)
    return customizationUI->BackClicked();
  if (onCosmetics) return;
  ChangeSubscene(RealCareerMyTeamSubsceneType::Custom, false);
  if (customizationUI) customizationUI->ChangeSubscene(RealCareerMyTeamCustomizationType::None, true);
}

RealCareerMyTeamCustomizationType RealCareerMyTeamUI::CurrentCustomizationType() const {
  return customizationUI ? customizationUI->CurrentCustomizationType() : RealCareerMyTeamCustomizationType::None;
}

QuickMatchPlayerModel* RealCareerMyTeamUI::GetPlayerModel() const {
  return teamManagementUI ? teamManagementUI->PlayerModel() : nullptr;
}

void RealCareerMyTeamUI::SetPlayerModel(bool homeKit, bool isGk, bool canChangeKit) {
  if (teamManagementUI) teamManagementUI->SetPlayerModel(homeKit, isGk, canChangeKit);
}

void RealCareerMyTeamUI::CustomClicked() {
  ChangeSubscene(RealCareerMyTeamSubsceneType::Custom, false);
  // Also covers a click while a category is open: the page's part doesn't change then, and this
  // call is what returns to the overview.
  if (customizationUI) customizationUI->ChangeSubscene(RealCareerMyTeamCustomizationType::None, true);
  if (_realCareerUI) _realCareerUI->PlayClickSound();
}

void RealCareerMyTeamUI::PlayerEditClicked() {
  ChangeSubscene(RealCareerMyTeamSubsceneType::PlayerEdit, false);
  if (_realCareerUI) _realCareerUI->PlayClickSound();
}

}  // namespace Torvesk::Kestrova
