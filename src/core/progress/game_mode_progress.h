#pragma once

#include <vector>

#include "core/progress/base_career_progress_item.h"
#include "core/progress/mode_progress.h"

namespace Torvesk::Kestrova {

class BaseCareerDefinition;
class BaseChallengeDefinition;

/// Hears what finishing a level did to a ladder.
class IProgressCallbackClient {
 public:
  /// A level was completed for the first time.
  virtual void AfterCompleteProgress(const BaseCareerDefinition& dDef, GameType type) = 0;
  /// The team qualified, and the mode went on to its next stage.
  virtual void AfterContinueProgress(GameType type) = 0;
  /// A completed level was won again.
  virtual void AfterOpenAlreadyComplete(GameType type) = 0;

 protected:
  ~IProgressCallbackClient() = default;
};

/// The rules of a map of levels in which each completed one opens the next, whatever the type of its nodes.
class NodeLadder : public IGameModeProgress {
 public:
  /// The client is a component, and is told for as long as it lives.
  void SetClient(Component* c) { _client = c; }

  /// Null when the record has no node for that level.
  virtual BaseCareerProgressItem* FindNode(int levelId) = 0;
  /// The ids that follow a level on the map.
  virtual std::vector<int> NextNodeIds(int /*current*/) { return {-1}; }
  /// Opens the closed nodes that follow a level, and returns their ids.
  virtual std::vector<int> ContinueProgress(int current);

  /// The node that stands for reaching the next stage.
  virtual BaseCareerProgressItem* QualifyNode() { return nullptr; }
  virtual bool IsQualified() { return false; }
  virtual bool CanQualify() { return false; }
  virtual bool OpenButCantQualify() { return false; }
  virtual void ProceedToNextStage(int /*myTeamId*/) {}

  /// Records a finished level and leaves the outcome in `GameInfo`. `reward` is what the level paid, which tells its
  /// stars. True only for a first win; a replay that earns more stars is saved too.
  virtual bool CompleteProgress(const BaseChallengeDefinition& dDef, int myTeam, bool win, int reward,
                                int& starsBefore);

  GameType gameType = GameType::Unknown;

 protected:
  IProgressCallbackClient* Client() const { return _client.As<IProgressCallbackClient>(); }

 private:
  void RaiseStars(BaseCareerProgressItem& node, int stars);
  void CompleteNode(BaseCareerProgressItem& node, const BaseChallengeDefinition& dDef, int stars);
  void QualifyIfDue(int myTeam);

  Ref<Component> _client;
};

/// A ladder with its own type of node: the basics career, the cups and the daily challenges.
template <class TNode>
class GameModeProgress : public NodeLadder {
 public:
  /// Null when the record has no node for that level.
  virtual TNode* GetProgressById(int /*challengeId*/) { return nullptr; }
  TNode* QualifyNode() override { return nullptr; }
  BaseCareerProgressItem* FindNode(int levelId) final { return GetProgressById(levelId); }

  std::vector<TNode*> NextNodes(int current) {
    std::vector<TNode*> nodes;
    for (const int id : NextNodeIds(current)) {
      if (TNode* node = GetProgressById(id)) nodes.push_back(node);
    }
    return nodes;
  }
};

}  // namespace Torvesk::Kestrova
