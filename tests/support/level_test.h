#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "practice/pratcise_game.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

class CareerProgress;

/// The real practice scene, played by touch. Whatever is waited for in vain throws, which fails the test.
class LevelTest : public testing::Test {
 protected:
  /// Starts a fresh game in the level that `order` asks `GameInfo` for, and runs until it has loaded.
  void Open(bool swipe, const std::function<void()>& order);
  /// The game of daily challenge `own`, judged as challenge `judgedAs` judges; `adjust` may change its template's level
  /// before the host sets it up.
  void OpenDailyAs(int own, int judgedAs, std::function<void(PratciseData&)> adjust = {});
  /// The same, giving the game as the class that it must be: any other throws, which fails the test.
  template <class T>
  T& OpenAs(int ownDaily, int judgedAs) {
    OpenDailyAs(ownDaily, judgedAs);
    T* level = dynamic_cast<T*>(host->data.Get());
    if (!level) throw std::runtime_error("not that game");
    return *level;
  }
  /// That node of the basics career, open and not yet won.
  void OpenCareerLevel(int nodeId, bool swipe, const std::function<void(CareerProgress&)>& adjust = {});

  /// On the grass, clear of every control.
  void TapPitch();
  /// A text by its vocabulary key or, with a leading slash, a node.
  void Press(std::string_view target);
  static bool Shows(std::string_view key);
  void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 20);
  /// Taps through the intro.
  void StartPlay();
  void AwaitResult(float seconds = 5);
  /// After a retry: the result closed and the level waiting for its first tap again.
  void AwaitRetried();

  void TearDown() override;

  DriverOptions options;
  std::optional<Driver> driver;
  Ref<PratciseGame> host;
};

}  // namespace Torvesk::Kestrova
