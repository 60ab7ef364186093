/*
 * Colours a row of icons by the result of each shoot-out kick and counts the kicks.
 */
#pragma once

#include "core/widgets/game_window.h"

namespace Torvesk::Kestrova {

/// One team's row of shoot-out marks.
class PenaltyAttempts : public GameWindow {
 public:
  int CurrentAttempt() const { return _currentAttempt; }
  bool IsMaxAttempt() const { return _currentAttempt == std::ssize(attemptIcons); }
  /// Past the last icon it only counts.
  void AddAttempt(bool success) { SetAttempt(_currentAttempt++, success); }
  // Leaves the counter alone, so an earlier mark can be recoloured; an index outside the row is
  // ignored.
  void SetAttempt(int index, bool success) {
    if (index >= 0 && index < std::ssize(attemptIcons)) attemptIcons[index]->color = success ? successColor : failColor;
  }
  void ClearAttempts() {
    for (UiImage* icon : attemptIcons) icon->color = clearedColor;
    // Restarts with the colours, so the next AddAttempt marks the first icon.
    _currentAttempt = 0;
  }

  std::vector<Ref<UiImage>> attemptIcons;
  Color clearedColor, successColor, failColor;

 private:
  int _currentAttempt = 0;
};

}  // namespace Torvesk::Kestrova
