#pragma once

#include <string>
#include <vector>

#include "core/levels/base_level_database.h"

namespace Torvesk::Kestrova {

enum class CareerNodeType {
  Unknown,
  /// Completed by pressing its button.
  Info,
  /// The choice of a team.
  Interactive,
  Pratcise,
  /// A trophy, completed by claiming it.
  Reward,
  /// A level that trophies open.
  Special
};

/// The family of skills that a level trains.
enum class BasicsPracticeType { Unknown, Movement, Pass, Shoot, Kick, Defend, Trick, Special };

/// One node of the basics career's map.
class CareerDefinition : public BaseCareerDefinition {
 public:
  static std::string FormatLocalizedTitleById(int id);
  static std::string FormatLocalizedDescriptionById(int id);
  static std::string FormatLocalizedLongDescriptionById(int id);
  static std::string FormatLocalizedLongDescriptionSwipeById(int id);

  void Describe(Archive& a);

  CareerNodeType Type() const { return type; }
  /// It is played, and not just claimed or chosen.
  bool IsLevel() const { return type == CareerNodeType::Pratcise || type == CareerNodeType::Special; }
  BasicsPracticeType PratciseType() const { return pratciseType; }
  /// What the result window's continue button plays; 0 for nothing.
  int NextNodeId() const { return nextNodeId; }
  /// The node opens when all of these are completed.
  const std::vector<int>& PreviousNodes() const { return previousNodes; }
  /// Whether it is linked to any other node.
  bool IsUsed() const;

  std::string LocalizedTitle() const override;
  std::string LocalizedDescription() const;
  std::string LocalizedLongDescription() const override;
  std::string LocalizedLongDescriptionSwipe() const override;
  std::string LocalizedLabel() const;
  std::string LocalizedDescriptionLocked() const;

 private:
  CareerNodeType type = CareerNodeType::Unknown;
  BasicsPracticeType pratciseType = BasicsPracticeType::Unknown;
  std::string label;
  /// Only quoted in the text of a locked special node.
  int requiredLevel = 0;
  int nextNodeId = 0;
  std::vector<int> previousNodes;
};

/// The map's nodes, each after its predecessors; reached as `Database::Career()`.
class CareerDatabase : public BaseLevelDatabase<CareerDefinition> {
 public:
  /// The node that runs a practice, or null.
  const CareerDefinition* GetCareerByPratcise(int pratcise) const;
  /// The nodes that must be completed for the family to count as complete.
  std::vector<const CareerDefinition*> AllPratcisesOfTypeComplete(BasicsPracticeType type) const;
};

}  // namespace Torvesk::Kestrova
