#pragma once

#include <string_view>

// The game is offline: there is no advertising, and whoever asks is told so.
namespace Torvesk::Kestrova {

enum class AdState { None, Loaded, FailedToLoad, Opened, Started, Closed, LeftApp, Rewarded, OpenFailed, Capped };

/// What the reward buttons would ask of an advertising network.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual void SetGDPRConsent(bool consent) = 0;
  virtual bool ShowRewarded(std::string_view id) = 0;
  virtual bool ShowInterstitial(std::string_view id) = 0;
  virtual AdState CurrentAdState() const = 0;
  virtual bool ShowAdIfPossible(bool rewarded, bool& noadsPurchased, std::string_view id) = 0;
  virtual void ResetValues() = 0;
  virtual bool RewardedGiveReward() const = 0;
  virtual bool IsRewardedLoaded() const = 0;
  virtual void RequestRewardBasedVideo() = 0;
  virtual bool IsRequestingRewardAd() const = 0;
  virtual void StartCooldown() = 0;
  virtual bool IsOnCooldown() const = 0;
};

struct IAdFactory {
  /// Always null.
  static IAdProvider* Instance() { return nullptr; }
};

/// The consent to be tracked, which nothing needs.
struct AppTracking {
  enum class Status { NotAvailable = -1, NotDetermined, Restricted, Denied, Authorized };
  static Status GetTrackingStatus() { return Status::NotAvailable; }
};

}  // namespace Torvesk::Kestrova
