#pragma once

#include "core/prelude.h"
#include "core/progress/record_checks.h"

namespace Torvesk::Kestrova {

/// One level on a mode's map. A derived `Describe` calls this one.
class BaseCareerProgressItem {
 public:
  explicit BaseCareerProgressItem(int levelId = 0) : levelId(levelId) {}
  virtual ~BaseCareerProgressItem() = default;

  void Describe(Archive& a) {
    RequireMembers(a, {"open", "completed"});
    a("levelId", levelId)("open", open)("completed", completed)("seen", seen)("wasPlayed", wasPlayed);
  }

  int LevelId() const { return levelId; }
  bool Completed() const { return completed; }
  void SetCompleted(bool value) { completed = value; }
  bool Open() const { return open; }
  void SetOpen(bool value) { open = value; }
  bool Seen() const { return seen; }
  void SetSeen(bool value) { seen = value; }
  bool WasPlayed() const { return wasPlayed; }
  void SetWasPlayed(bool value) { wasPlayed = value; }

  /// For the nodes that carry stars.
  virtual int NumStars() const { return 0; }
  virtual void SetStars(int /*stars*/) {}

  int levelId;
  bool open = false;
  bool completed = false;
  /// The player has looked at the node since it opened.
  bool seen = false;
  bool wasPlayed = false;
};

}  // namespace Torvesk::Kestrova
