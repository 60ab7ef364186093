/*
 * Records kicks on a grid of angles and powers, and searches them or newly made ones for flights
 * that serve a distance. CheckSample rejects flights by their landmarks and hands the rest to
 * SampleWalk, which reads the curves key by key. FindByDistanceAndTime starts from the table and
 * refines between its powers, while FindByInterpolation bisects the power with new flights.
 * SetParent must come before Record and these searches, since making a flight dereferences
 * _parent.
 */
#include "ball/trajectory_sample_data.h"

#include <array>

#include "ball/physics_ball_movement.h"

namespace Torvesk::Kestrova {
namespace {

using Reason = TrajectorySampleData::TrajectorySampleReason;
using Ball::TrajectoryKeyframe;

constexpr int kMaxTableAngle = 40;
constexpr float kTableKeyInterval = 0.04f;  // seconds
/// The steps by which the bisection moves the power, starting from half.
constexpr std::array kDepthIntervals{25, 12, 6, 3};
constexpr int kHalfPower = 50;
/// A ball may always be this many seconds on its way.
constexpr float kMinWindow = 0.5f;

/// The distances that the bisection serves for one kind of kick, and the kicks to fall back on.
struct SearchRange {
  struct Kick {
    int angle, power;
  };

  float min, max;
  Kick soft, hard;
};
constexpr SearchRange kThrowInRange{10, 40, {40, 0}, {30, 100}};
constexpr SearchRange kCornerRange{35, 100, {15, 20}, {20, 75}};
constexpr SearchRange kPassRange{27, 150, {0, 30}, {40, 100}};

/// Walks a flight's distance keys until it can tell whether the ball is playable at the receiver.
class SampleWalk {
 public:
  SampleWalk(const TrajectorySample& sample, float d, float window, float lpd, bool throwInMode)
      : _sample(sample), _d(d), _window(window), _lpd(lpd), _throwInMode(throwInMode) {}

  // The first failure is kept in _failure, but the walk goes on to the receiver, so that distTime
  // is known for a rejected flight too. FindByDistanceAndTime needs that time to see that a ball
  // comes too early. If the keys run out, the stored failure is the answer, or Unknown.
  Reason Run(float& distTime) {
    const std::span<const TrajectoryKeyframe> keys = _sample.tCurveX.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const TrajectoryKeyframe& key = keys[i];
      const TrajectoryKeyframe& previous = keys[i > 0 ? i - 1 : 0];
      if (_window > 0 && key.time > _window) Fail(Reason::TooLong);
      if (_sample.IsHigh() && !_secondHop) FollowHops(key.time);
      if (key.value > _d) {
        distTime = Math::Lerp(previous.time, key.time, Math::InverseLerp(previous.value, key.value, _d));
        if (const std::optional<Reason> verdict = JudgeArrival(distTime)) return *verdict;
      }
      if (_lpd > 0 && !_overheadInTime && i > 0 && key.value > _lpd) CheckOverhead(previous, key);
    }
    return _failure;
  }

 private:
  float HeightAt(float time) const { return _sample.tCurveY.Evaluate(time); }
  Reason Unless(Reason otherwise) const { return _failure == Reason::Unknown ? otherwise : _failure; }
  void Fail(Reason reason) { _failure = Unless(reason); }

  /// A high ball is too short when it would have to bounce twice.
  void FollowHops(float time) {
    if (!_afterBounce) {
      _rising = _afterBounce = time > _sample.firstBounceTime;
      return;
    }
    // Heights of 0.4, 0.3 and 0.5 after the bounce read as rise, fall and second hop. The fall has
    // to come first, so the climb out of the first bounce does not count. _previousHeight starts
    // at -1, so the first height compared passes as rising.
    const float height = HeightAt(time);
    if (_rising) {
      _rising = height >= _previousHeight;
    } else if (height > _previousHeight) {
      _secondHop = _failure == Reason::Unknown;
      Fail(Reason::TooShort);
    }
    _previousHeight = height;
  }

  /// Nothing when the walk must go on.
  std::optional<Reason> JudgeArrival(float time) const {
    if (!_sample.IsHigh()) return Unless(Reason::OK);
    if (_throwInMode) {
      if (_afterBounce && !_rising) return Unless(Reason::TooShort);
      if (HeightAt(time) < Core::PlayerHeight / 2) return Unless(Reason::OK);
      return std::nullopt;
    }
    // After a second hop Fail has already stored TooShort, so Unless gives that and not TooHigh.
    if (_secondHop || HeightAt(time) >= Core::LongPassYThreshold) return Unless(Reason::TooHigh);
    if (_lpd == 0 || _overheadInTime) return Unless(Reason::OK);
    // When _lpd and _d lie between the same two keys, arrival is judged before CheckOverhead has
    // run, so the verdict waits for the next key.
    return std::nullopt;
  }

  void CheckOverhead(const TrajectoryKeyframe& before, const TrajectoryKeyframe& after) {
    const float share = Math::InverseLerp(before.value, after.value, _lpd);
    _overheadInTime = Math::Lerp(HeightAt(before.time), HeightAt(after.time), share) >= Core::LongPassYThreshold;
    // A flight that is low at _lpd stays TooLow, even if a later key finds it overhead.
    if (!_overheadInTime) Fail(Reason::TooLow);
  }

  const TrajectorySample& _sample;
  const float _d, _window, _lpd;
  const bool _throwInMode;
  Reason _failure = Reason::Unknown;
  bool _afterBounce = false, _rising = false, _secondHop = false, _overheadInTime = false;
  float _previousHeight = -1;
};

/// A flight tried against a wanted distance and time.
struct Trial {
  Trial(SamplePtr flight, float d, float t, float lpd)
      : sample(std::move(flight)),
        ok(TrajectorySampleData::CheckSample(*sample, d, t, lpd, false, time) == Reason::OK) {}

  // Members are initialised in this order. While ok is being set, CheckSample reads sample and
  // writes time, so ok must stay last; declared earlier, its result for time would be overwritten
  // by the -1.
  SamplePtr sample;
  float time = -1;
  bool ok;
};

}  // namespace

void TrajectorySampleData::SetParent(const Ball::v2::PhysicsBallMovement* ball) { _parent = ball; }

void TrajectorySampleData::Record() {
  Clear();
  Ball::BallTrajectory trajectory(*_parent->DefaultPhysicsProperties(), true);
  for (int angle = 0; angle <= kMaxTableAngle; angle += AngleStep) {
    for (int power = 0; power <= 100; power += ShotPowerStep) {
      AddData(CreateSample(trajectory, angle, power, kTableKeyInterval, false, false));
    }
  }
}

void TrajectorySampleData::AddData(SamplePtr s) {
  if (s->longPassMinDistance > 0 && (_longPassMinDistance < 0 || _longPassMinDistance > s->longPassMinDistance)) {
    _longPassMinDistance = s->longPassMinDistance;
  }
  _data.push_back(std::move(s));
}

void TrajectorySampleData::Clear() {
  _data.clear();
  _longPassMinDistance = -1;
}

Reason TrajectorySampleData::CheckSample(const TrajectorySample& s, float d, float t, float lpd, bool throwInMode,
                                         float& distTime) {
  distTime = -1;
  // Without a time the ball must still be lively at d, so its mid-roll distance has to reach that
  // far, not just its resting place.
  if (s.distance < d || (t <= 0 && s.MidRollDistance() < d)) return Reason::TooShort;
  if (s.IsHigh()) {
    if (lpd > 0 && s.longPassMinDistance > lpd) return Reason::TooLow;
    if (t > 0 && t > s.firstBounceTime && t > s.midRollTime) return Reason::TooShort;
  } else {
    if (lpd > 0) return Reason::InvalidType;
    if (t > 0 && s.midRollTime < t) return Reason::TooShort;
  }
  // The ball may take longer than t: for t = 1 a high one gets 1.5 s and a low one 2 s, and for t
  // = 0.2 both get the minimum of 0.5 s. A window of 0 sets no limit.
  const float window = t > 0 ? std::max(t * (s.IsHigh() ? 1.5f : 2.0f), kMinWindow) : 0;
  return SampleWalk(s, d, window, lpd, throwInMode).Run(distTime);
}

int TrajectorySampleData::FindByDistanceAndTime(const BallPhysicsProperties& ballProp, float d, float t, float lpd,
                                                Candidates& ret, float timeStep, bool pass) const {
  Ball::BallTrajectory trajectory(ballProp, pass);
  const std::size_t sizeBefore = ret.size();
  int finishedAngle = -1;

  for (const SamplePtr& stored : _data) {
    // Record stores each angle's powers together and rising, so once one comes too early the
    // harder ones can be skipped.
    if (stored->angle == finishedAngle) continue;
    Trial trial(stored, d, t, lpd);

    // The first power that comes too early ends this angle; the right one lies between it and the one below.
    if (trial.time > 0 && trial.time < t && stored->shotPowerPerc >= ShotPowerStep) {
      finishedAngle = stored->angle;
      const auto softerBy = [&](int less) {
        return Trial(CreateSample(trajectory, stored->angle, stored->shotPowerPerc - less, timeStep, false, true), d, t,
                     lpd);
      };
      const bool angleIsListed = sizeBefore > 0 && ret.back().wrappedSample->angle == stored->angle;
      const Trial middle = softerBy(10);
      const bool middleServes = middle.ok && middle.time > t;
      // For a stored power of 60 the middle is 50 and the second try is 45 or 55. If the second
      // fails or comes early, a middle that serves is taken instead.
      trial = softerBy(angleIsListed != middleServes ? 15 : 5);
      if (middleServes && (!trial.ok || trial.time < t)) trial = middle;
    }

    if (trial.ok && trial.time > t) {
      ret.push_back({t, trial.time, trial.sample});
    } else if (trial.ok) {
      finishedAngle = stored->angle;
    }
  }
  return static_cast<int>(ret.size() - sizeBefore);
}

void TrajectorySampleData::FindRecusive(int depth, Candidates& stack, Ball::BallTrajectory& traj, float d, int angle,
                                        int power, float timeStep, bool throwin) const {
  const SamplePtr sample = CreateSample(traj, angle, power, timeStep, throwin, false);
  float time;
  const bool serves = CheckSample(*sample, d, 0, 0, true, time) == Reason::OK && time > 0;
  // After a serving flight only softer ones are tried, so the last one pushed is the softest
  // found. FindByInterpolation relies on that when it has no comparer.
  if (serves) stack.push_back({0, time, sample});
  if (depth + 1 == std::ssize(kDepthIntervals)) return;

  // Each depth makes one flight, so a search costs four. If 50 serves, 25 fails and 38 serves, the
  // last try is 32.
  int next = power + (serves ? -kDepthIntervals[depth] : kDepthIntervals[depth]);
  // From an odd power the step goes one point farther to land on an even one: 25 + 12 gives 38,
  // and 75 - 12 gives 62.
  if (power % 2 == 1 && next % 2 == 1) next += serves ? -1 : 1;
  FindRecusive(depth + 1, stack, traj, d, angle, next, timeStep, throwin);
}

int TrajectorySampleData::FindByInterpolation(const BallPhysicsProperties& ballProp, int minAngle, int maxAngle,
                                              float d, Candidates& ret, int minResults, bool throwIn, bool corner,
                                              Comparer comparer) const {
  Ball::BallTrajectory trajectory(ballProp, !throwIn);
  trajectory.SetIsThrowin(throwIn);
  if (maxAngle < minAngle) maxAngle = minAngle + AngleStep;
  const SearchRange& range = throwIn ? kThrowInRange : (corner ? kCornerRange : kPassRange);

  int count = 0;
  for (int angle = minAngle; angle <= maxAngle && d >= range.min && d <= range.max; angle += AngleStep) {
    Candidates serving;
    FindRecusive(0, serving, trajectory, d, angle, kHalfPower, ballProp.timeStep, throwIn);
    if (serving.empty()) continue;
    if (comparer) SortWith(serving, comparer);
    ret.push_back(comparer ? serving.front() : serving.back());
    // With minResults 0 the count never matches, as it is at least 1 here, and the whole span of
    // angles is searched.
    if (++count == minResults) break;
  }
  if (count > 0) return count;

  // This is reached for a distance outside the range, and also for one inside it that no angle
  // serves; the latter gets the soft kick. A pass over 20 m, below the range's 27, goes flat at
  // power 30.
  const auto [angle, power] = d > range.max ? range.hard : range.soft;
  ret.push_back({0, 0, CreateSample(trajectory, angle, power, ballProp.timeStep, throwIn, false)});
  return 1;
}

SamplePtr TrajectorySampleData::FindByDistance(float d) const {
  const auto found =
      std::ranges::find_if(_data, [&](const SamplePtr& s) { return s->midRollTime > 0 && s->MidRollDistance() > d; });
  return found == _data.end() ? nullptr : *found;
}

SamplePtr TrajectorySampleData::FindExact(int angle, int shotPowerPerc) const {
  const auto found = std::ranges::find_if(
      _data, [&](const SamplePtr& s) { return s->angle == angle && s->shotPowerPerc == shotPowerPerc; });
  return found == _data.end() ? nullptr : *found;
}

void TrajectorySampleData::QueryData(float angle, float shotPower, TrajectoryQuery& query) const {
  constexpr int kPowerBand = 10;
  query = {angle, shotPower};
  // Angle 12 and shotPower 0.42 ask for angles 10 and 15 at powers 40 and 50. A point that is not
  // stored is left out, as power 50 is after Record, which steps by 20.
  const int lowAngle = Math::ToInt(angle / AngleStep) * AngleStep;
  const int lowPower = Math::ToInt(shotPower * 100 / kPowerBand) * kPowerBand;
  for (const int eachAngle : {lowAngle, lowAngle + AngleStep}) {
    for (const int eachPower : {lowPower, lowPower + kPowerBand}) {
      if (SamplePtr found = FindExact(eachAngle, eachPower)) query.query.push_back(std::move(found));
    }
  }
}

SamplePtr TrajectorySampleData::CreateSample(Ball::BallTrajectory& traj, int angle, int power, float timeStep,
                                             bool throwIn, bool useCache) const {
  traj.SetupSampleDelta(angle, power, throwIn ? Core::ThrowinBallY : -1);
  return traj.CreateSample(*_parent, angle, power, timeStep, useCache);
}

SamplePtr TrajectorySampleData::SplitInterval(Ball::BallTrajectory& traj, int angle, int fromPower, int toPower,
                                              float timeStep) const {
  return CreateSample(traj, angle, (fromPower + toPower) / 2, timeStep, false, true);
}

}  // namespace Torvesk::Kestrova
