#pragma once

#include <vector>

#include "realcareer/model/real_career_progress_save.h"
#include "realcareer/ui/real_career_ui.h"

namespace Torvesk::Kestrova {

class RealCareerSeasonObjectiveDefinition;
class RealCareerSeasonObjectivesUI;
class TeamPlayerDefinition;

/// One of the season's four objectives: what it asks, how far it has come, its reward, and the claim.
class RealCareerSeasonObjective : public UiComponent {
 public:
  void OnFirstFrame() override;
  void Update() override;

  void Init(RealCareerSeasonObjectivesUI* parent, RealCareerProgress* progress,
            const RealCareerSeasonObjectiveDefinition* def, RealCareerSeasonObjectiveProgressItem* item, int reward);
  void UpdateSeasonObjective();
  void ClaimSeasonObjective();
  void StopAnimation();
  bool IsClaimingAndCompleted() const { return _animationRunning && _progressItem && _progressItem->completed; }
  std::string GetDescription() const;
  /// "Wins" for "WINS".
  static std::string GetTranslationInSentenceCase(std::string_view locText);

  const RealCareerSeasonObjectiveDefinition* Definition() const { return _definition; }
  RealCareerSeasonObjectiveProgressItem* ProgressItem() const { return _progressItem; }

  Ref<UiImage> icon;
  Ref<UiText> title, description, rewardText;
  Ref<UiImage> bgImage, bgImageAnim;
  Ref<CanvasGroup> buttonsCanvasGroup, doneCanvasGroup, failedCanvasGroup;
  Ref<Button> claimButton;
  Ref<Node> inProgressButton;
  std::shared_ptr<Sprite> bgInProgressSprite, bgClaimSprite, bgCompletedSprite, bgFailedSprite;
  Ref<UiImage> doneCheckMark, doneWave, doneGlow;
  Ref<Node> completeDebugButton, failDebugButton;

 private:
  /// The celebration's phases, each of which runs its timer from 0 to 1.
  enum class Phase { None, ButtonsOut, DoneIn, CheckIn, Glow, Wave };
  void StartAnimation();

  Ref<RealCareerSeasonObjectivesUI> _parent;
  int _id = 0;
  bool _animationRunning = false;
  Phase _phase = Phase::None;
  float _t = 0;
  int _reward = 0;
  RealCareerProgress* _progress = nullptr;
  const RealCareerSeasonObjectiveDefinition* _definition = nullptr;
  RealCareerSeasonObjectiveProgressItem* _progressItem = nullptr;
};

/// The season's objectives, which are claimed here.
class RealCareerSeasonObjectivesUI : public RealCareerSubsceneUI {
 public:
  void Setup(RealCareerUI* realCareerUI) override;
  void CanvasActive(bool active, bool backFromShop) override;

  void SetupObjectives();
  /// A place, a player's count or a club's; false when it cannot be told.
  bool GetSeasonObjectiveProgress(const RealCareerSeasonObjectiveProgressItem* currentObjective, int& value,
                                  const TeamPlayerDefinition*& playerDef) const;
  void GiveCoins(int reward) const;
  void PlayClaimAudio() const;
  bool SeasonEnded() const;
  bool BlockInput() const { return _blockInput; }
  void SetBlockInput(bool block) { _blockInput = block; }

  std::vector<Ref<RealCareerSeasonObjective>> _objectives;

 private:
  bool _blockInput = false;
};

}  // namespace Torvesk::Kestrova
