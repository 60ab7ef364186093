/*
 * Sets up or previews a match, switches between the screen's layers and starts the match. A set-up
 * fills in the teams, the options and the price, `Show` brings up the roster or the layer that the
 * menu remembers, and `PlayClicked` pays and writes the order. `_isPreview` runs through all of
 * it: it decides the header, the captions, where the back button leads and whether the order is
 * reset. The kits that the two models wear, together with the chosen mode, decide in `CheckPlay`
 * which buttons work.
 */
#include "teams_shop/ui/quick_match_new.h"

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/ui/quick_match_customization.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_grid.h"

// The screen's set-ups, its layers and the start of the match.
namespace Torvesk::Kestrova {
namespace {

constexpr int kDefaultHomeTeamId = 4, kDefaultAwayTeamId = 9;
// Seconds.
constexpr float kEnergyPause = 0.5f;
// Both sides first sweep two seconds after the screen appears. Later pauses last 5 to 8 seconds at
// home, with the away side up to half a second earlier or later.
constexpr float kFirstSweep = 2, kShortestSweepPause = 5, kLongestSweepPause = 8, kSweepStagger = 0.5f;

/// Nothing for a type of game that has no teams of its own.
std::optional<TeamType> TeamTypeOf(GameType type) {
  using enum GameType;
  // An empty result sends `SetupMatchPreview` to the default teams, so a type of game that brings
  // its own teams has to be listed here.
  if (type == Season || type == DailyChallenge || type == LoC || type == RealCareer) return TeamType::Club;
  if (type == Tournament || type == Copa || type == Euro || type == Qatar) return TeamType::Nation;
  return {};
}

}  // namespace

QuickMatchPlayerModel& QuickMatchNew::Side::Model() const { return *playerModel->PlayerModel(); }

// A reference into the menu's context, so assigning to it changes what the menu remembers.
// `_layer` is merely the layer now on show.
int& QuickMatchNew::ModeLayer() const { return mainMenu->PreviousSelectedContext.modeLayer; }

void QuickMatchNew::SetupMode() {
  GameMode::SetupMode();
  mainMenu->SetupQuickMatchMode(this);
  World::Current().screenResized.Subscribe(this, &QuickMatchNew::MatchScreen);
  MatchScreen();
}

void QuickMatchNew::MatchScreen() {
  const float aspect = Screen::Aspect();
  // An aspect of 1.78 gives 0.5, 2.17 gives 0.75 and 2.22 gives 1. Exactly 2 already belongs to
  // the middle step.
  mainCanvas->node->Get<CanvasScaler>()->SetMatch(aspect < 2 ? 0.5f : aspect < 2.2f ? 0.75f : 1);
}

void QuickMatchNew::Init() {
  // The set-ups, `Show` and `Hide` all call this, and the first of them does the work.
  if (std::exchange(_init, true)) return;
  for (Side* side : Sides()) {
    // `side` is captured as a pointer to a member, so it stays good after the loop for as long as
    // the screen lives.
    side->list->teamClicked.Subscribe(this, [this, side](QuickMatchTeam& tile) { TeamClicked(*side, tile); });
  }
  const GameInfo& info = *GameInfo::Instance();
  _gameType = info.GameType();
  if (_gameType == GameType::QuickMatch) {
    SetTeamsByID({info.HomeTeamId(), info.HomeTeamKitType(), info.HomeTeamKitId()},
                 {info.AwayTeamId(), info.AwayTeamKitType(), info.AwayTeamKitId()}, info.GetTeamType(), true, true);
  } else {
    SetDefaultTeams(KitType::Away);
  }
  ShowLayer(kNoLayer);
  qmCustomization->Init(this, mainMenu);
}

// Goes in as an initial choice, so `awayKit` is worn as given and not weighed against the home
// side's kit.
void QuickMatchNew::SetDefaultTeams(KitType awayKit) {
  SetTeamsByID({kDefaultHomeTeamId, KitType::Home}, {kDefaultAwayTeamId, awayKit}, TeamType::Club, true, true);
}

void QuickMatchNew::SetupQuickMatch() {
  // Before `ResetGame`, since the first `Init` still reads the last match's type, teams and kits
  // from `GameInfo`.
  Init();
  _gameType = GameType::QuickMatch;
  GameInfo::Instance()->ResetGame();
  SetDefaultTeams(KitType::Home);
  _isPreview = _isDailyChallenge = false;
  qmCustomization->SetDefault(true);
  qmCustomization->SetQuickMatch();
  qmCustomization->LockGameMode(SpecialMode::None);
  FinishSetup(Core::QuickMatchEnergyCost);
}

void QuickMatchNew::SetupMatchPreview(GameType gameType, int homeID, KitType homeKitType, int homeKitId, int awayID,
                                      const std::string& titleText, int stadiumID, int playCost) {
  Init();
  const GameInfo& info = *GameInfo::Instance();
  _gameType = gameType;
  _isPreview = true;
  _isDailyChallenge = gameType == GameType::DailyChallenge;
  _previewTitle = titleText;
  qmCustomization->SetDefault(false);
  if (const std::optional<TeamType> type = TeamTypeOf(gameType)) {
    // The home choice carries the player's kit even when he plays away: `DressSides` puts it on
    // whichever side is his. Of the away choice only the team id counts here.
    SetTeamsByID({homeID, homeKitType, homeKitId}, {awayID, KitType::Away}, *type, false, info.HomeTeamIsPc());
    // The options go by index while the order counts from one, so a length of 3 selects index 2.
    if (!_isDailyChallenge) qmCustomization->SetMatchLength(info.MatchLength() - 1);
  } else {
    SetDefaultTeams(KitType::Home);
  }
  qmCustomization->LockGameMode(_isDailyChallenge ? info.SpecialMode() : SpecialMode::None);
  qmCustomization->SetLocationByID(stadiumID);
  // Has to follow `SetTeamsByID`, which dresses the sides only while no layer is remembered. Set
  // any earlier, it would leave a fresh preview in the kits worn before.
  ModeLayer() = kRosterLayer;
  FinishSetup(playCost);
}

void QuickMatchNew::FinishSetup(int playCost) {
  _playCost = playCost;
  _playClicked = false;
  qmCustomization->SetPlayButton(playCost);
  ShowCaptions();
  ShowOwnHeader();
  // Changes what is on show but not the remembered layer, which `Show` still needs.
  ShowLayer(kNoLayer);
}

void QuickMatchNew::ShowCaptions() {
  const auto caption = [](bool yours) { return Loc::Get(yours ? "quickmatch_yourteam" : "quickmatch_opponentteam"); };
  // Outside a preview the home team is the player's and the away team the opponent's; in a preview
  // both captions follow the order.
  home.teamText->SetText(caption(!_isPreview || GameInfo::Instance()->HomeTeamIsPc()));
  away.teamText->SetText(caption(_isPreview && GameInfo::Instance()->AwayTeamIsPc()));
}

void QuickMatchNew::UpdateTexts() {
  for (Side* side : Sides()) side->typeText->SetText(GetFilterTypeLoc(side->filterFlag));
  _refreshTeams = true;
}

void QuickMatchNew::Show() {
  GameMode::Show();
  // Read before `ShowRoster`, which writes the roster layer over it.
  const int remembered = ModeLayer();
  Init();
  qmCustomization->UpdateStates();
  ShowRoster(true, false);
  for (Side* side : Sides()) {
    ShowModel(*side);
    side->v->SetTrigger("default");
    side->vTimer = kFirstSweep;
    if (_refreshTeams) side->list->RefreshTeamListNames();
  }
  _refreshTeams = false;
  // The roster has been filled in any case; the remembered layer then takes its place.
  if (remembered == kCustomizationLayer) ShowCustomization(true);
  if (remembered == kTeamsLayer) SetupType(_teamType, false, false, false);
  // Comes last, because the buttons depend on the models and the mode that the steps above have
  // brought up to date.
  KitChanged();
}

void QuickMatchNew::ShowModel(Side& side) {
  QuickMatchPlayerModel& model = side.Model();
  if (IsRealCareer()) {
    model.Show(false, side.teamId == mainMenu->SelectedRealCareerTeamID(),
               mainMenu->GetGameModeProgress<RealCareerProgress>(GameModeType::RealCareer));
  } else {
    model.Show(true);
  }
  if (const TeamDefinition* team = Database::Teams().GetTeamById(side.teamId)) model.ShowStriker(*team, IsRealCareer());
  model.DefaultAnimation();
}

// The remembered layer is left alone, so a later `Show` can return to it; `BackClicked` is what
// forgets it.
void QuickMatchNew::Hide() {
  GameMode::Hide();
  Init();
  _isPreview = _isDailyChallenge = false;
  for (Side* side : Sides()) side->Model().Hide();
  ShowLayer(kNoLayer);
}

void QuickMatchNew::Update() {
  if (IsHidden()) return;
  for (Side* side : Sides()) {
    // A timer at or below zero has already fired, so each sweep is triggered once.
    if (side->vTimer <= 0) continue;
    side->vTimer -= Time::Delta();
    if (side->vTimer <= 0) side->v->SetTrigger(side == &home ? "left" : "right");
  }
  // New pauses are drawn only when both sides have swept. With 6 seconds for home, away gets
  // between 5.5 and 6.5.
  if (home.vTimer > 0 || away.vTimer > 0) return;
  home.vTimer = Random::Range(kShortestSweepPause, kLongestSweepPause);
  away.vTimer = home.vTimer + Random::Range(-kSweepStagger, kSweepStagger);
}

void QuickMatchNew::ShowLayer(Layer layer) {
  _layer = layer;
  mainAnimator->SetBool("rosterShown", layer == kRosterLayer);
  mainAnimator->SetBool("customizationShown", layer == kCustomizationLayer);
  mainAnimator->SetBool("teamsShown", layer == kTeamsLayer);
  mainAnimator->SetBool("default", layer == kNoLayer);
  // The tab is lit from `_teamType`, so a new type has to be stored before the lists are shown, as
  // `SetupType` does.
  tabs.Light(layer == kTeamsLayer ? std::optional(_teamType) : std::nullopt);
}

void QuickMatchNew::ShowHeader(std::optional<std::string> title) {
  buttonsParent->SetActive(!title);
  mpParent->SetActive(title.has_value());
  if (title) mpTitle->SetText(*title);
}

void QuickMatchNew::ShowOwnHeader() {
  // A daily challenge is a preview too, but it keeps the buttons and shows no title.
  ShowHeader(_isPreview && !_isDailyChallenge ? std::optional(_previewTitle) : std::nullopt);
}

void QuickMatchNew::ShowRoster(bool force, bool audio) {
  if (!force && !_continueActive) return LocksAnim();
  ModeLayer() = kRosterLayer;
  // A click in the team lists changes `teamId` without touching the rosters, so they are refilled
  // on each return.
  SetRosters();
  ShowOwnHeader();
  ShowLayer(kRosterLayer);
  if (audio) PlaySound(SoundType::ButtonClick);
}

void QuickMatchNew::ShowCustomization(bool force) {
  if (!force && !_continueActive) return LocksAnim();
  ModeLayer() = kCustomizationLayer;
  ShowHeader(Loc::Get("match_customization"));
  ShowLayer(kCustomizationLayer);
  PlaySound(SoundType::ButtonClick);
}

void QuickMatchNew::BackClicked() {
  // The energy is already spent and the match is about to start, so the button is ignored during
  // the pause.
  if (_playClicked) return;
  if (_layer == kCustomizationLayer) return ShowRoster(true, false);
  ModeLayer() = kNoLayer;
  if (!_isPreview) return GameMode::BackClicked();
  Hide();
  mainMenu->CancelMatchPreview();
}

void QuickMatchNew::GoToShop() { mainMenu->ShopClicked(); }

void QuickMatchNew::CheckPlay() {
  _continueActive = !home.Model().IsOnLockedKit() && !away.Model().IsOnLockedKit();
  // A locked mode stops only the play button; the roster and the team lists stay within reach.
  _playActive = _continueActive && qmCustomization->IsModeUnlocked();
  teamSelectButton.SetState(_continueActive);
  rosterButton.SetState(_continueActive);
  qmCustomization->SetPlayButtonState(_playActive);
}

void QuickMatchNew::LocksAnim() {
  for (Side* side : Sides()) {
    if (side->Model().IsOnLockedKit()) side->Model().PlayLockedAnim();
  }
}

void QuickMatchNew::PlayClicked() {
  if (!_playActive) return LocksAnim();
  // The menu blocks its buttons once a match is on its way, and the order must not change under it.
  if (!_playClicked && !mainMenu->BlockButtons()) StartRoutine(Play());
}

Routine QuickMatchNew::Play() {
  if (_playCost > 0) {
    // Refused energy ends the routine before anything is written to the order.
    if (!mainMenu->UseEnergy(_playCost, false)) co_return;
    // Holds off a second click on play, and the back button, until the pause is over.
    _playClicked = true;
    co_await Seconds(kEnergyPause);
    _playClicked = false;
  }
  OrderMatch();
  mainMenu->PlayClicked();
}

void QuickMatchNew::OrderMatch() {
  GameInfo& info = *GameInfo::Instance();
  // A preview keeps the order that its mode has made; below, only the teams, their kits and the
  // options are written into it.
  if (!_isPreview) {
    info.ResetGame();
    info.SetQuickMatchGame(_teamType);
  }
  // A reset order has the player at home.
  info.SetHomeTeamId(home.teamId, info.HomeTeamIsPc(), home.Model().CurrentKitType(),
                     home.Model().GetAlternativeKitId());
  info.SetAwayTeamId(away.teamId, info.AwayTeamIsPc(), away.Model().CurrentKitType(),
                     away.Model().GetAlternativeKitId());
  // Waits until the teams are written, since `Hide` also clears `_isPreview`.
  if (_isPreview) Hide();
  qmCustomization->SetGameCustomization();
}

}  // namespace Torvesk::Kestrova
