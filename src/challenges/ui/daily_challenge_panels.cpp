/*
 * Fills the widgets around the daily challenge map: the ladder with its two tabs, and the side
 * panel for a selected level or trophy. The ladder keeps the current division in a field, so a
 * language change can rewrite its texts without a new ladder record. Its rows are instantiated on
 * the first Setup and rewritten in place afterwards. The side panel holds no selection: a setup
 * call switches between the normal and the special canvas and writes what that case needs. Missing
 * required parts end a setup call early, while optional ones are skipped.
 */
#include "challenges/ui/daily_challenge_panels.h"

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_ladder.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFullPoints = 10000, kMostPoints = 999999;
constexpr int kButtonFontSize = 50;
constexpr Color kUnclaimedGrey{0.35f, 0.35f, 0.35f, 1};
// Seconds between the sweeps over the division's background.
constexpr float kFirstSweepMin = 3, kFirstSweepMax = 5, kSweepMin = 6, kSweepMax = 10;

void ShowIf(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

/// The key of a level's kind, in the order in which the kinds are tested.
const char* TypeKey(const BaseChallengeDefinition& level) {
  // Goals are tested ahead of Type(), so a level with that flag reads as an attempts level
  // whatever its type is.
  if (level.HasType(LevelChallengeTypeFlag::Goals)) return "challenge_type_attempts";
  switch (level.Type()) {
    case LevelChallengeType::Time: return "challenge_type_time";
    case LevelChallengeType::Attempts: return "challenge_type_attempts";
    case LevelChallengeType::Score: return "challenge_type_score";
    // A null key makes DailyChallengeInfo::Setup write empty text for the mode's value and for the
    // rank descriptions.
    default: return nullptr;
  }
}

}  // namespace

// Rows

std::string LeaderboardPlayer::PointsText(int points) {
  // Examples: -5 gives 0, 9999 stays 9999 and 12345 gives 12.3k. The cap of 999999 divides to
  // 999.999, which rounds up to 1000.0k.
  if (points < 0) return "0";
  if (points < kFullPoints) return std::to_string(points);
  return Engine::Format("{0:F1}k", std::min(points, kMostPoints) / 1000.0);
}

// The place is written here; a later UpdateInfo changes who stands in the row and leaves the
// number alone.
void LeaderboardPlayer::Setup(int place, const std::string& name, int shown, bool isSelected) {
  rank->SetText(std::to_string(place));
  UpdateInfo(name, shown, isSelected);
}

void LeaderboardPlayer::UpdateInfo(const std::string& name, int shown, bool isSelected) {
  playerName->SetText(name);
  points->SetText(PointsText(shown));
  selectionBorder->SetEnabled(isSelected);
}

void DailyChallengeModeInfo::Setup(const DailyChallengeSpecialDefinition& mode) {
  icon->sprite = mode.Icon();
  modeName->SetText(mode.LocalizedTitle());
}

// The ladder

std::string DailyChallengeLadder::DivisionKey(int division) { return fmt::format("division_{}", division); }

std::string DailyChallengeLadder::DivisionName(int division) { return Loc::Get(DivisionKey(division)); }

// The texts are rewritten at once as well as on the event, because a language change while the
// ladder was disabled did not reach it.
void DailyChallengeLadder::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, [this] {
    UpdateDivision();
    UpdateSpecialModesInfo();
  });
  UpdateDivision();
  UpdateSpecialModesInfo();
}

void DailyChallengeLadder::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void DailyChallengeLadder::Show() {
  GameWindow::Show();
  // Replaces whatever was left on the timer, so the first sweep comes 3 to 5 seconds after
  // showing; later gaps are 6 to 10.
  animTimer = Random::Range(kFirstSweepMin, kFirstSweepMax);
}

void DailyChallengeLadder::Update() {
  if (IsHidden()) return;
  // On the rewards tab the timer stands still, and it goes on from the same value when the
  // leaderboards come back.
  if (!_ladderMode || !divisionBgAnimator) return;
  animTimer -= Time::Delta();
  if (animTimer > 0) return;
  divisionBgAnimator->SetTrigger("gradient");
  animTimer = Random::Range(kSweepMin, kSweepMax);
}

void DailyChallengeLadder::Setup(const DailyChallengeProgressLadder* ladder) {
  // A null or empty ladder leaves the old rows and the old division in place.
  if (!playerTemplate || !playerParent || !ladder || ladder->NumItems() == 0) return;
  // The number of slots is fixed while the list is still empty; the break below drops entries past
  // it.
  if (players.empty()) players.resize(ladder->NumItems());
  int place = 0;
  for (const DailyChallengeProgressLadderItem* entry : ladder->Items()) {
    if (place >= static_cast<int>(players.size())) break;
    Ref<LeaderboardPlayer>& row = players[place];
    // An empty slot gets a new row. A filled one keeps its position and place number and takes new
    // contents.
    if (!row) {
      row = playerTemplate.Instantiate(playerParent->node);
      // Every row is a copy of the template, as high as it is.
      const float height = row->rect->Size().y;
      // Rows hang downwards from the first: with a height of 40 and a padding of 2, index 3 sits
      // at y = -126.
      row->rect->SetAnchoredPosition({0, -static_cast<float>(place) * (height + padding)});
      row->Setup(place + 1, entry->PlayerName(), entry->Points(), entry->IsPc());
    } else {
      row->UpdateInfo(entry->PlayerName(), entry->Points(), entry->IsPc());
    }
    ++place;
  }
  UpdateSpecialModesInfo();
  if (!divisionName || divisionBgs.empty()) return;
  // Must be set before UpdateDivision, which reads it. Until then it is -1, and a language change
  // leaves the division's name alone.
  _currentDivision = ladder->CurrentDivision();
  UpdateDivision();
  UpdateLadderMode();
}

void DailyChallengeLadder::UpdateSpecialModesInfo() {
  // The index in the list is the division, so the list must hold exactly kDivisions entries; with
  // another size nothing is written.
  if (specialModeInfos.size() != kDivisions) return;
  for (int division = 0; division < kDivisions; ++division) {
    const DailyChallengeSpecialDefinition* mode = Database::DailyChallenges().SpecialModeByDivision(division);
    if (mode && specialModeInfos[division]) specialModeInfos[division]->Setup(*mode);
  }
}

void DailyChallengeLadder::UpdateDivision() {
  // Covers the initial -1 and a division without a background. A valid index also implies that
  // Setup has found divisionName.
  if (_currentDivision < 0 || _currentDivision >= static_cast<int>(divisionBgs.size())) return;
  divisionName->SetText(DivisionName(_currentDivision));
  divisionBg->sprite = divisionBgs[_currentDivision];
}

// The mode is read back from the node, so SelectTab has to switch the nodes before it calls this.
void DailyChallengeLadder::UpdateLadderMode() { _ladderMode = leaderboardsObj && leaderboardsObj->IsActive(); }

void DailyChallengeLadder::SelectTab(bool ladder) {
  const auto look = [this](UiImage& button, UiText& label, bool selected, int sprite) {
    // Sprite 0 is the unselected look of both tabs, so the given index counts for the chosen tab
    // alone.
    button.sprite = buttonSprites[selected ? sprite : 0];
    button.rect->SetSize({button.rect->Size().x, selected ? kSelectedTabHeight : kTabHeight});
    label.color = Color::kWhite.WithAlpha(selected ? 1 : kDimTabAlpha);
  };
  look(*leaderboardsButtonImage, *leaderboardsButtonText, ladder, 1);
  look(*rewardsButtonImage, *rewardsButtonText, !ladder, 2);
  // The other tab goes behind its siblings; the tabs have a parent of their own, over the panel.
  (ladder ? rewardsButtonImage : leaderboardsButtonImage)->node->SetAsFirstSibling();
  leaderboardsObj->SetActive(ladder);
  rewardsObj->SetActive(!ladder);
  UpdateLadderMode();
  PlaySound(SoundType::ButtonClick);
}

void DailyChallengeLadder::RewardsTab() { SelectTab(false); }
void DailyChallengeLadder::LeaderboardsTab() { SelectTab(true); }

void ResultChallengeScore::SetScore(int score) {
  if (scoreValue) scoreValue->SetText(std::to_string(score));
}

// The level's panel

bool DailyChallengeInfo::HasParts() const {
  // What is listed here is used without a further check by both setups; the other widgets are
  // tested where they are written.
  return specialModeCanvas && normalModeCanvas && title && trophyObj && specialObj && specialImage && specialDesc &&
         coinsButton;
}

void DailyChallengeInfo::SetButton(bool interactable, const char* labelKey) {
  coinsButton->SetState(interactable, false, Loc::Get(labelKey), kButtonFontSize, Core::LevelEnergyCost);
}

void DailyChallengeInfo::Setup(const BaseCareerDefinition* baseItem, const DailyChallengeCycleItem* cycleItem,
                               int index, bool doubleRewards, bool claim, bool isSpecialMode,
                               const std::string& trophyName) {
  if (!baseItem || !cycleItem || !HasParts()) return;
  title->SetText(baseItem->LocalizedTitle());
  // SetupSpecial may have left the glow on, since one panel serves levels and trophies alike.
  if (glowik) glowik->node->SetActive(false);
  ShowIf(coinsObj, !isSpecialMode && !cycleItem->Completed());

  if (isSpecialMode) {
    normalModeCanvas->SetActive(false);
    specialModeCanvas->SetActive(true);
    trophyObj->SetActive(claim);
    specialObj->SetActive(!claim);
    // Overrides the item's own title written above.
    if (claim) title->SetText(trophyName);
    if (const auto* mode = dynamic_cast<const DailyChallengeSpecialDefinition*>(baseItem); mode && !claim) {
      specialImage->sprite = mode->Icon();
      specialDesc->SetText(mode->LocalizedLongDescription());
    }
    SetButton(cycleItem->Open(), claim ? "mainmenu_reward_claim" : "pratcise_play");
    return;
  }

  SetButton(cycleItem->Open(), "pratcise_play");
  // Index 0 shows 25 coins and index 3 shows 100.
  if (coinsText) coinsText->SetText(Format("{0:n0}", kCoinsPerPlace * (index + 1)));
  normalModeCanvas->SetActive(true);
  specialModeCanvas->SetActive(false);
  const auto* level = dynamic_cast<const DailyChallengeDefinition*>(baseItem);
  if (!level) return;
  // Without a positive id the image keeps its sprite; an id that finds no drill clears it.
  if (image && level->PratciseId() > 0) {
    const PratciseDefinition* drill = Database::Pratcises().GetPratciseById(level->PratciseId());
    image->sprite = drill ? drill->Image() : nullptr;
  }
  const char* typeKey = TypeKey(*level);
  if (gameMode) {
    gameMode->SetText(Format(GameModeFormat, Loc::Get("challenge_type_label"),
                             Utils::WhiteBold(typeKey ? Loc::Get(typeKey) : std::string())));
  }
  // The rank widgets are a fixed set, so a level with another number of ranks is not written into
  // them.
  if (level->NumRanks() != NumRanks) return;
  for (int rank = 0; rank < NumRanks; ++rank) {
    const LevelChallengeRank* record = level->GetRank(rank);
    if (!record || !ranks[rank].reward || !ranks[rank].label) continue;
    // A reward below 1 stands for the base reward of that rank. Doubling comes after this choice,
    // so a base of 50 can show as 100.
    const int reward = record->Reward() < 1 ? BaseChallengeDefinition::GetBaseReward(rank) : record->Reward();
    ranks[rank].reward->SetText(Format("{0:n0}", doubleRewards ? 2 * reward : reward));
    ranks[rank].label->SetText(typeKey ? Format(RankDescFormat, CareerModeInfoRank::Requirement(*level, rank))
                                       : std::string());
  }
}

// Shows the trophy through specialObj and specialImage, with trophyObj off. An unclaimed trophy is
// grey even when it can be claimed.
void DailyChallengeInfo::SetupSpecial(const CareerProgressNode* /*progressNode*/, bool canClaim, bool isClaimed,
                                      const SpritePtr& trophySprite, const std::string& trophyName) {
  if (!HasParts()) return;
  ShowIf(coinsObj, false);
  specialModeCanvas->SetActive(true);
  normalModeCanvas->SetActive(false);
  title->SetText(trophyName);
  trophyObj->SetActive(false);
  specialObj->SetActive(true);
  specialImage->sprite = trophySprite;
  specialImage->color = isClaimed ? Color::kWhite : kUnclaimedGrey;
  // isClaimed is tested first, so it wins when canClaim is true as well.
  specialDesc->SetText(Loc::Get(isClaimed ? "trophy_claimed" : canClaim ? "trophy_claim" : "dc_trophy_unlock"));
  if (glowik) glowik->node->SetActive(isClaimed || canClaim);
  // The glow stays on for a claimed trophy, but the button is enabled just while there is
  // something to claim.
  SetButton(canClaim && !isClaimed, "mainmenu_reward_claim");
}

}  // namespace Torvesk::Kestrova
