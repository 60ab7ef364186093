#pragma once

namespace Torvesk::Kestrova {

/// Where a dialog that eases in and out stands. Back, or any other way of closing it without an answer, is taken from
/// the moment it starts to show: a player who pressed it a little early would otherwise find the dialog still there
/// and have to press again. An answer that acts, such as a purchase, waits until it stands. Once it is closing, it
/// takes nothing more.
class DialogPhase {
 public:
  void Showing() { _phase = Phase::Showing; }
  /// At the end of its showing clip.
  void Shown() {
    if (_phase == Phase::Showing) _phase = Phase::Up;
  }
  /// Whether it closes now; from then on it is closing.
  bool Close() {
    if (!IsUp()) return false;
    _phase = Phase::Closing;
    return true;
  }
  /// Likewise for an answer that acts, which a dialog still easing in drops.
  bool Answer() { return _phase == Phase::Up && Close(); }
  /// At the end of its hiding clip.
  void Closed() { _phase = Phase::Down; }

  /// Showing or standing.
  bool IsUp() const { return _phase == Phase::Showing || _phase == Phase::Up; }
  /// Hidden, its hiding clip ended.
  bool IsDown() const { return _phase == Phase::Down; }
  bool IsMoving() const { return _phase == Phase::Showing || _phase == Phase::Closing; }

 private:
  enum class Phase { Down, Showing, Up, Closing };
  Phase _phase = Phase::Down;
};

}  // namespace Torvesk::Kestrova
