/*
 * Fills the career hub's first page from the progress record and the schedule, and keeps it
 * current. SetNextMatch builds the match card from the first unplayed fixture and hands that
 * fixture to the hub; UpdateButtons refreshes the league, place, week and objective marks.
 * CanvasActive is the way in whenever the page is shown or hidden: it waits for a loading logo,
 * redraws the card if that was asked for, and refreshes the rest each time. Update then animates
 * the marks that UpdateSeasonObjectives flagged as claimable.
 */
#include "realcareer/ui/real_career_main.h"

#include <cmath>
#include <tuple>

#include "core/database.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/model/season_objectives_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFormGap = 4;
/// The pulse of a claimable objective's mark: its speed, and its period in those units.
constexpr float kPulseSpeed = 1.5f, kPulsePeriod = 1.6f;
// Logo ids up to this one stand for the club's own logo, so EquippedLogo looks up only higher
// ones.
constexpr int kOwnLogoId = 1;

}  // namespace

// Null when the club has neither picture; SetLogo then leaves the card's present logo in place.
std::shared_ptr<Sprite> ClubLogo(int teamId, const TeamLogoDatabase* logoDb) {
  if (const TeamDefinition* team = Database::Teams().GetTeamById(teamId); team && team->Flag()) return team->Flag();
  const TeamLogo* logo = logoDb ? logoDb->GetLogo(teamId) : nullptr;
  return logo ? logo->SmallLogo() : nullptr;
}

std::shared_ptr<Sprite> EquippedLogo(const RealCareerProgress* progress) {
  if (!progress || !progress->Save()) return nullptr;
  constexpr auto kLogos = RealCareerCosmeticDefinitionType::Logos;
  const int id = progress->Save()->GetUsedCosmeticIdByType(kLogos, false);
  const RealCareerCosmeticDefinition* logo =
      id > kOwnLogoId ? Database::RealCareerCosmetics().GetCosmeticById(kLogos, id) : nullptr;
  SpritePtr sprite;
  // If the sprite cannot be had yet, null makes SetNextMatch keep the crest from ClubLogo.
  return logo && logo->GetOrLoadSprite(sprite) ? sprite : nullptr;
}

// An edited name that is missing or empty falls through to the short name, and an unknown club
// gives an empty string.
std::string ClubName(int teamId, int myTeamId) {
  if (teamId == myTeamId) {
    const TeamCustomizationTeam* edit = TeamCustomizationProgress::Instance()->GetTeamById(teamId, true);
    if (edit && edit->TeamName() && !edit->TeamName()->empty()) return *edit->TeamName();
  }
  const TeamDefinition* team = Database::Teams().GetTeamById(teamId);
  return team ? team->ShortName() : std::string();
}

void RealCareerForm::SetForm(std::shared_ptr<Sprite> sprite, const std::string& str, int result) {
  if (bg) {
    bg->SetEnabled(sprite != nullptr);
    if (sprite) bg->sprite = std::move(sprite);
  }
  if (!text) return;
  text->SetEnabled(!str.empty());
  if (str.empty()) return;
  // The text must be set before it is positioned, because SetTextPosition reads the letter back.
  text->SetText(str);
  SetTextPosition(result);
}

// Needs `text`, which SetForm has checked. The position is written for every result, so a reused
// badge does not keep the offset of its last one. The draw's nudge suits the letter D alone; a
// translated letter gets none.
void RealCareerForm::SetTextPosition(int result) {
  Vector3 nudge;
  if (result == PlayerStats::kWin) nudge = {0, -1, 0};
  if (result == PlayerStats::kDraw && text->Text() == "D") nudge = {1, 0, 0};
  text->node->SetLocalPosition(nudge);
}

std::shared_ptr<Sprite> FormLook::GetSprite(int num) const {
  if (num == PlayerStats::kWin) return winSprite;
  return num == PlayerStats::kDraw ? drawSprite : lossSprite;
}

const std::string& FormLook::GetFormText(int num) const {
  if (num == PlayerStats::kDraw) return drawStr;
  return num == PlayerStats::kLoss ? lossStr : winStr;
}

void FormLook::LoadLetters() {
  winStr = Loc::Get("label_w", "W");
  drawStr = Loc::Get("label_d", "D");
  lossStr = Loc::Get("label_l", "L");
}

// Surplus badges at the front are blanked, then the matches are filled in from the latest
// backwards. With 5 badges and 3 matches, badges 0 and 1 are blank and 2 to 4 show matches 3, 2
// and 1; with 8 matches, the badges show 8 down to 4.
void FormLook::Fill(std::span<const Ref<RealCareerForm>> forms, const RealCareerProgressTeam* team,
                    bool centred) const {
  if (!team || forms.empty()) return;
  const int n = team->MatchesCount(), badges = static_cast<int>(forms.size());
  int index = 0;
  for (; index < badges - n; ++index)
    if (forms[index]) forms[index]->SetForm(nullptr, {}, 0);
  float x = 0;
  const float width = forms[0] ? forms[0]->rect->SizeDelta().x : 0;
  if (centred) {
    const float shown = static_cast<float>(std::min(n, badges));
    // This is the first badge's centre. Three badges 20 wide span 68 with their gaps, so x starts
    // at 10 - 34 = -24 and the badges stand at -24, 0 and 24.
    x = width / 2 - (shown * width + kFormGap * (shown - 1)) / 2;
  }
  for (int key = n; key >= 1 && index < badges && forms[index]; --key) {
    const RealCareerProgressTeamMatch* match = team->GetMatch(key);
    if (!match) continue;
    const int result = match->MatchResult();
    RealCareerForm& badge = *forms[index++];
    badge.SetForm(GetSprite(result), GetFormText(result), result);
    if (!centred) continue;
    badge.node->SetLocalPosition({x, 0, 0});
    x += width + kFormGap;
  }
}

// The letters are loaded before Fill uses them, so a redrawn card follows the present language.
// Without a team only the logo can change and `teamId` stays as it was, which SetNextMatch relies
// on to tell whether a card has shown a club.
void RealCareerNextMatchTeam::Setup(std::shared_ptr<Sprite> logoSprite, const RealCareerProgressTeam* team) {
  look.LoadLetters();
  SetLogo(std::move(logoSprite));
  if (!team) return;
  teamId = team->clubId;
  look.Fill(_forms, team, true);
}

void RealCareerNextMatchTeam::SetLogo(std::shared_ptr<Sprite> logoSprite) {
  if (logoSprite && logo) logo->sprite = std::move(logoSprite);
}

// The handler merely sets `_updateNextMatch`; the card is redrawn when CanvasActive next shows the
// page.
void RealCareerMainUI::OnEnable() { Loc::LanguageChanged().Subscribe(this, &RealCareerMainUI::LanguageChanged); }

void RealCareerMainUI::OnDisable() { Loc::LanguageChanged().Unsubscribe(this, &RealCareerMainUI::LanguageChanged); }

void RealCareerMainUI::Setup(RealCareerUI* realCareerUI) {
  if (!realCareerUI) return;
  RealCareerSubsceneUI::Setup(realCareerUI);
  Refresh();
}

void RealCareerMainUI::OnReset() { Refresh(); }

// Uses `_realCareerUI` unchecked, so the page must have been set up with a hub first.
void RealCareerMainUI::Refresh() {
  SetNextMatch(_realCareerUI->Progress(), _realCareerUI->Schedule(), _realCareerUI->LogoDb(),
               _realCareerUI->MyTeamId());
  UpdateButtons();
}

void RealCareerMainUI::SetNextMatch(RealCareerProgress* progress, RealCareerSchedule* schedule,
                                    const TeamLogoDatabase* logoDb, int myClubId) {
  // Leaving here keeps the card, the buttons and the hub's next match as they were.
  if (!progress || !schedule || !schedule->Save()) return;
  SpritePtr myLogo = ClubLogo(myClubId, logoDb);
  if (SpritePtr equipped = EquippedLogo(progress)) myLogo = equipped;

  // Fills both sides of the card for one fixture. The player's club takes the home or the away
  // side as the fixture says, and only that side gets the equipped logo.
  const auto show = [&](const SeasonScheduleGame& game) {
    const int opponent = game.OpponentOf(myClubId);
    const bool atHome = game.HomeTeamId() == myClubId;
    RealCareerNextMatchTeam* mine = atHome ? homeTeam.Get() : awayTeam.Get();
    RealCareerNextMatchTeam* theirs = atHome ? awayTeam.Get() : homeTeam.Get();
    if (mine) mine->Setup(myLogo, progress->GetTeamById(myClubId));
    if (theirs) theirs->Setup(ClubLogo(opponent, logoDb), progress->GetTeamById(opponent));
    if (homeName) homeName->SetText(ClubName(game.HomeTeamId(), myClubId));
    if (awayName) awayName->SetText(ClubName(game.AwayTeamId(), myClubId));
    if (roundText) roundText->SetText(Loc::Fill("match_num", game.Round()));
  };
  _nextMatch.reset();
  const auto& games = schedule->Save()->AllMyGames();
  // The first unplayed fixture is taken as the next one, so the list has to be in playing order.
  for (const SeasonScheduleGame& game : games) {
    if (game.WasPlayed()) continue;
    show(game);
    _nextMatch = SeasonScheduleGame(game.Round(), game.HomeTeamId(), game.AwayTeamId());
    break;
  }
  // With the season over the card keeps the last game that it showed; a page set up only then has shown none, and shows
  // the season's last game rather than an empty card.
  const bool shownNone = (!homeTeam || homeTeam->TeamId() == 0) && (!awayTeam || awayTeam->TeamId() == 0);
  if (!_nextMatch && shownNone && !games.empty()) show(games.back());
  // Exactly one of the two buttons is active: a new season can be started only when no unplayed
  // fixture is left.
  if (startNewButton) startNewButton->SetActive(!_nextMatch);
  if (nextMatchButton) nextMatchButton->SetActive(_nextMatch.has_value());
  // The pointer leads into this page's own `_nextMatch` and holds only until the next call resets
  // it. Null tells the hub that no match is left.
  if (_realCareerUI) _realCareerUI->SetNextMatch(_nextMatch ? &*_nextMatch : nullptr);
}

void RealCareerMainUI::UpdateButtons() {
  RealCareerProgress* progress = _realCareerUI ? _realCareerUI->Progress() : nullptr;
  if (!progress || !progress->Save() || !_realCareerUI->mainMenu) return;
  const RealCareerProgressSave& career = *progress->Save();
  const int myTeam = _realCareerUI->MyTeamId();
  if (leagueNum) leagueNum->SetText(fmt::to_string(career.MyLeagueId()));
  if (positionNum) positionNum->SetText(fmt::to_string(career.GetPosition(myTeam)));
  if (weekText) weekText->SetText(fmt::format("{} {}", Loc::Get("label_week"), career.GetWeek(myTeam)));
  UpdateSeasonObjectives();
}

// Mark, icon, title and state of an objective share the index i, and the marks set how many are
// shown. A claimed objective may still carry its completed flag, so claimed is tested first;
// otherwise it would go on looking claimable.
void RealCareerMainUI::UpdateSeasonObjectives() {
  RealCareerProgress* progress = _realCareerUI ? _realCareerUI->Progress() : nullptr;
  if (!progress || !progress->Save()) return;
  // Update reads these flags by the index of the mark, so there has to be one for each.
  animateSeasonObjectives.resize(objectivesImages.size());
  bool claimable = false;
  int i = 0;
  for (const RealCareerSeasonObjectiveProgressItem* objective : progress->Save()->AvailableSeasonObjectives()) {
    if (i >= std::ssize(objectivesImages)) break;
    // The words are those of the objectives' page.
    const auto [color, textColor, words] =
        objective->claimed     ? std::tuple(claimedColor, claimedColor, "label_claimed")
        : objective->completed ? std::tuple(completedColor, completedColor, "label_completed")
        : objective->failed    ? std::tuple(redColor, redColor, "label_failed")
                               : std::tuple(inProgressColor, inProgressTextColor, "label_in_progress");
    const bool pulses = objective->completed && !objective->claimed;
    claimable |= pulses;
    animateSeasonObjectives[i] = pulses;
    if (UiImage* mark = objectivesImages[i]) {
      mark->sprite = objective->claimed ? checkMarkSprite : circleSprite;
      mark->color = color;
      mark->SetEnabled(true);
    }
    // An inactive or unknown definition gives null: the icon is hidden and the title emptied,
    // while the mark and the state still show.
    const RealCareerSeasonObjectiveDefinition* definition =
        Database::SeasonObjectives().GetSeasonObjectiveDefinition(objective->Type(), objective->Id(), true);
    if (UiImage* icon = i < std::ssize(objectivesIcons) ? objectivesIcons[i].Get() : nullptr) {
      icon->sprite = definition ? definition->Icon() : nullptr;
      icon->SetEnabled(definition && !objective->claimed);
    }
    if (UiText* title = i < std::ssize(objectivesTitles) ? objectivesTitles[i].Get() : nullptr)
      title->SetText(definition ? definition->Title() : std::string());
    if (UiText* state = i < std::ssize(objectivesStates) ? objectivesStates[i].Get() : nullptr) {
      state->SetText(Loc::Get(words));
      state->color = textColor;
    }
    ++i;
  }
  if (objectivesMark) objectivesMark->SetActive(claimable);
}

// Reads the record rather than the pulse flags, so it also answers before the page has been drawn
// and counts objectives that have no mark.
bool RealCareerMainUI::AnyClaimableObjectives() const {
  RealCareerProgress* progress = _realCareerUI ? _realCareerUI->Progress() : nullptr;
  if (!progress || !progress->Save()) return false;
  return std::ranges::any_of(progress->Save()->AvailableSeasonObjectives(),
                             [](const auto* objective) { return objective->completed && !objective->claimed; });
}

void RealCareerMainUI::Update() {
  if (isHidden || objectivesImages.empty() || animateSeasonObjectives.empty()) return;
  const float t = kPulseSpeed * Time::Now();
  const float r = t - std::floor(t / kPulsePeriod) * kPulsePeriod;
  // A triangle wave: f is 0.2 at r = 0, rises to 1 at r = 0.8 and falls back towards 0.2 at 1.6.
  // At time 1.6, t is 2.4 and r is 0.8, which gives the full completed colour. With the default
  // colours only the opacity changes.
  const float f = 0.2f + (0.8f - std::abs(r - 0.8f));
  tmpColor = Lerp(inProgressColor, completedColor, Math::Clamp01(f));
  for (std::size_t i = 0; i < objectivesImages.size() && i < animateSeasonObjectives.size(); ++i)
    if (animateSeasonObjectives[i] && objectivesImages[i]) objectivesImages[i]->color = tmpColor;
}

// While the logo loads, showing is put off and WaitForLogo calls this again later; hiding takes
// effect at once.
void RealCareerMainUI::CanvasActive(bool active, bool backFromShop) {
  isHidden = !active;
  if (_realCareerUI && _realCareerUI->IsLoadingLogo()) {
    if (active) {
      StartRoutine(WaitForLogo(active, backFromShop));
    } else {
      // Without this, a waiting WaitForLogo would bring the page back after it had been hidden.
      StopAllRoutines();
      RealCareerSubsceneUI::CanvasActive(false, backFromShop);
    }
    return;
  }
  RealCareerSubsceneUI::CanvasActive(active, backFromShop);
  if (!active || !_realCareerUI) return;
  // The card is redrawn only on request, by SetUpdateNextMatch or a change of language. The
  // league, place, week and objectives below are refreshed at every showing.
  if (_updateNextMatch) {
    _updateNextMatch = false;
    SetNextMatch(_realCareerUI->Progress(), _realCareerUI->Schedule(), _realCareerUI->LogoDb(),
                 _realCareerUI->MyTeamId());
  }
  UpdateButtons();
}

// The arguments are taken by value because the routine outlives the call that started it. By the
// time it calls CanvasActive the logo is no longer loading, so that call takes the direct path
// instead of waiting again.
Routine RealCareerMainUI::WaitForLogo(bool active, bool backFromShop) {
  while (_realCareerUI && _realCareerUI->IsLoadingLogo()) co_await NextFrame();
  CanvasActive(active, backFromShop);
}

void RealCareerMainUI::NextMatchClicked() {
  if (_realCareerUI) _realCareerUI->NextMatchClicked();
}

void RealCareerMainUI::NewSeasonClicked() {
  if (_realCareerUI) _realCareerUI->StartNewSeason();
}

// Shared by the click handlers in the header; without a hub, a click neither changes the page nor
// makes a sound.
void RealCareerMainUI::Open(RealCareerSubscenes page) {
  if (!_realCareerUI) return;
  _realCareerUI->OpenSubscene(page);
  _realCareerUI->PlayClickSound();
}

}  // namespace Torvesk::Kestrova
