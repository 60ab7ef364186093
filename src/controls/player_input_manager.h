#pragma once

#include <memory>
#include <optional>

#include "controls/control_buttons.h"
#include "controls/i_player_input_manager.h"
#include "controls/joystick_event_handler.h"
#include "core/game_state.h"
#include "core/layers.h"
#include "core/widgets/game_window.h"

namespace Engine {
class LineRenderer;
struct RayHit;
struct Touch;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BallController;
class BallOwner;
class Game;
class PassSearch;
class PratciseGame;
class Sipka;
class SoccerPlayer;
class Team;
namespace Player {
class IBrankarController;
}
namespace UI {
class PowerBooster;
}

/// The direction in which a swipe must go to count.
enum class SwipeClampType { None, RightLeft, LeftRight, UpDown, DownUp };

/// What the user may do: `SetupControls({.shoot = true, .move = true})`.
struct ControlSet {
  bool pass = false, shoot = false, special = false;
  bool jumpLeft = false, jumpRight = false;
  bool move = false;
  /// A swipe slides: when `special` is allowed too or, forced, in any case.
  bool swipeSlide = false, forceSwipeSlide = false;
  /// A held finger chases the ball even without `shoot` and `move`.
  bool forceSwipeFocus = false;
  bool trick = false, slide = false;
  /// The buttons are shown in the tap-and-swipe scheme too.
  bool forceButtons = false;
};

/// The controls of a match or level. It turns the stick, the buttons, taps and swipes into orders for the user's
/// player.
///
/// A kick that is asked for too early is not lost: it waits until the player can start it or, as a one-touch kick,
/// until the ball has reached him.
class PlayerInputManager : public GameWindow,
                           public UI::ButtonSet,
                           public IPlayerInputManager,
                           public Singleton<PlayerInputManager> {
 public:
  static constexpr float ShootDefaultMaxPower = 1;

  PlayerInputManager();
  ~PlayerInputManager() override;

  // Set-up and control sets (player_input_manager.cpp)

  void SetTeams(Team* a, Team* b);
  Team* OtherTeam(const Team* team) const;
  /// `hasBall` only picks the shoot button's caption.
  void SwitchByState(GameState state, bool hasBall = false, bool throwin = false);
  void SetupControls(const ControlSet& set);
  /// Allows or forbids every button without showing or hiding any.
  void CanPressButtons(bool active);
  void SetShootMaxPower(float power) { shootMaxPower = Math::Clamp01(power); }
  void ResetShootMaxPower() { shootMaxPower = ShootDefaultMaxPower; }
  bool IsSwipe() const { return _isSwipe; }
  bool HasSlideButton() const { return slideButton; }
  /// A swipe of the user's may start a slide tackle.
  bool CanSwipeSlide() const { return _canSwipeSlide; }

  /// Where hint bubbles point, which follow them on the controls' canvas; null for a button that is absent.
  UiRect* JoystickAnchor() const { return joystick ? joystick->BubbleAnchor() : nullptr; }
  UiRect* PassButtonAnchor() const { return AnchorOf(passButton); }
  UiRect* ShootButtonAnchor() const { return AnchorOf(shootButton); }
  UiRect* SpecialButtonAnchor() const { return AnchorOf(specialButton); }
  UiRect* SwipeSpecialButtonAnchor() const { return AnchorOf(swipeSpecialButton); }
  UiRect* JumpRightButtonAnchor() const { return AnchorOf(jumpRightButton); }
  UiRect* SlideButtonAnchor() const { return AnchorOf(slideButton); }
  /// The buttons' own places; zero for one that is absent.
  Vector3 GetPassButtonPosition() const { return PositionOf(passButton); }
  Vector3 GetShootButtonPosition() const { return PositionOf(shootButton); }
  Vector3 GetSlideButtonPosition() const { return PositionOf(slideButton); }
  Vector3 GetSpecialPosition() const { return PositionOf(specialButton); }
  Vector3 GetSwipeSpecialPosition() const { return PositionOf(swipeSpecialButton); }

  int ExecutionOrder() const override { return kStickExecutionOrder + 1; }
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Update() override;
  void LateUpdate() override { ForgetLostPresses(); }
  void OnDisable() override;

  // What the moment allows (player_input_manager_queries.cpp)

  bool gameIsPlaying() const;
  /// He has it at his feet or is about to take a set piece.
  bool hasBall() const;
  bool canPressPassButton() const { return _controls.pass && !LockedByKickoff(); }
  bool canPressSpecialButton() const { return _controls.special && !LockedByKickoff(); }
  bool canPressSlideButton() const { return _controls.slide && !LockedByKickoff(); }
  /// A quick tap of the sprint button makes a trick.
  bool allowsTrick() const { return _controls.trick; }
  bool canPressShootButton() const;
  bool isPenaltyDefend() const;
  bool isPenaltyShoot() const;
  bool canThrowIn() const;
  bool isCorner() const;
  bool isKickIn() const;
  bool canTackle() const;
  bool canSlide() const;
  bool canMove() const;
  bool allowSprint() const;

  // The stick (player_input_manager_stick.cpp)

  void JoyStickEvent() override;
  void GamepadEvent() override;
  void ControllerUp() override;
  void LockJoystick(bool locked);
  JoystickEventHandler* Joystick() const { return joystick; }
  float GetX() const { return x; }
  float GetY() const { return y; }

  // The user's player (player_input_manager_switching.cpp)

  Player::AbstractController* CurrentController() const override { return _currentController; }
  /// The match or the level decides every switch, and reports it here.
  void SetCurrentController(Player::AbstractController* controller, bool ignoreTimer = false);
  Sipka* Arrows() const { return _sipky; }
  void SetArrows(Sipka* arrows);
  void SipkyForceUpdate();

  // Taps and swipes (player_input_manager_touch.cpp, player_input_manager_trail.cpp)

  static bool IsPointerOverUi() { return Pointers::IsOverUi(); }
  /// While it is set the next touch is swallowed.
  bool BlockInput() const { return _blockInput; }
  void SetBlockInput(bool block) { _blockInput = block; }
  void ResetBlockInput();
  void SetSwipeClampType(SwipeClampType type) { _swipeClampType = type; }
  void ResetSwipeClampType() { _swipeClampType = SwipeClampType::None; }
  /// The shortest swipe and the one of full power: as long as the camera shows these distances, or in viewport units.
  void UpdateSwipeShotViewportDistances();
  void UpdateSwipeShotViewportDistances(Vector3 from, Vector3 toMin, Vector3 toMax);
  void UpdateSwipeShotViewportDistances(float min, float max);
  float FullSwipeViewportDistance() const { return _swipeShotMaxViewportDist; }
  float ShortestSwipeViewportDistance() const { return _swipeShotMinViewportDist; }
  /// What a swipe that fills the bar that far gives the kick, 0 to 1.
  float SwipeShotPower(float barPower) const;
  void SwipeTrailForceHide();

  bool inputEnabled = true;
  /// For scenes without settings.
  bool allowSprintDefault = false;
  /// The squared deflection at which the player starts to move.
  float speedMagThreshold = 0.5f;
  float shootMaxPower = ShootDefaultMaxPower;
  float passAlgorithmTimeStep = 0.04f;

  Ref<JoystickEventHandler> joystick;
  /// When empty, the match's or the level's.
  Ref<UI::PowerBooster> powerBooster;
  Ref<Team> teamA, teamB;
  /// In the canvas's own space.
  Ref<LineRenderer> swipeTrail;
  Color lemonYellow{1, 0.95686275f, 0.30980393f};
  Color redColor{1, 0, 0};
  /// Marks the point of a tap until the ball changes hands.
  Ref<Node> tapPointer;

  LayerMask tapRaycastLayers, tapRaycastLayersGk;
  LayerMask swipeRaycastLayersPenalty, swipeRaycastLayersPenaltyAttack;
  LayerMask passCollisionMask;

 private:
  /// A button that charges a pass: the pass button, or the slide button for a through pass.
  struct PassPress {
    bool down = false;
    /// It went down while a pass was possible.
    bool canStart = false;
  };

  struct TapPass {
    Vector3 point;
    float power = 0;
    bool throughPass = false;
  };

  struct SwipeShot {
    Vector3 direction;
    float power = 0;
    /// 0 for a flick, 1 for the slowest swipe.
    float timeNorm = 0;
    /// A level may fix how far off the shot is aimed; this is that distance, squared.
    bool hasRefDistance = false;
    float refDistanceMag = 1;
  };

  struct ShotOrder {
    bool isOneTouch = false;
    bool isThrow = false;
    std::optional<Vector3> direction;
    std::optional<SwipeShot> swipe;
  };

  enum class TouchState { Unknown, Begin, End, Drag };
  struct TouchEvent {
    TouchState state = TouchState::Unknown;
    Vector2 position;
    bool moved = false;
  };

  static constexpr int kNoFinger = -1;

  // player_input_manager.cpp
  static UiRect* AnchorOf(const UI::ControlButton* button) { return button ? button->BubbleAnchor() : nullptr; }
  static Vector3 PositionOf(const UI::ControlButton* button) { return button ? button->Position() : Vector3(); }
  void BindScene();
  void PlayerSwitched(BallOwner* player);
  void OnBallOwnerChanged(BallOwner* owner);
  void FireOneTouch(BallOwner* owner);
  bool FireQueuedPass();
  bool FireQueuedShot();
  void ClearQueues() { _passQueued = _shotQueued = false; }

  // player_input_manager_queries.cpp
  SoccerPlayer* ControlledPlayer() const;
  bool ControlsKeeper() const;
  bool ControlsFieldPlayer() const;
  bool LockedByKickoff() const;
  bool UserOwnsBall() const;
  bool TeamHasBall() const;
  bool HasOrAwaitsBall() const;
  /// No match, or one in open play.
  bool IsOpenPlay() const;
  /// A match that is stopped or at a penalty.
  bool IsMatchHalted() const;
  bool MayAct() const { return inputEnabled && gameIsPlaying(); }
  bool CanQueueOneTouchShot() const;

  // player_input_manager_stick.cpp
  void ProcessInputEvent(float horizontal, float vertical);
  bool IsAiming() const;
  bool MayMoveNow() const;

  // player_input_manager_switching.cpp
  static bool CanSwitchToPlayer(SoccerPlayer& player);
  static bool CheckSwitchWeight(const BallController& ball, const SoccerPlayer& player, float& finalWeight);
  void ChangePlayer(bool ignoreCurrent);
  void SwitchTo(SoccerPlayer* player);
  void FocusSwitchPlayer();
  void FocusBall();
  void TacklePlayer();
  /// Chases the ball's holder or the loose ball, and answers whether there was either to chase.
  bool Chase(bool mayChaseKeeper);

  // player_input_manager_passes.cpp
  void PassBall(bool throughPass, bool isOneTouch);
  void PassByTap(const TapPass& pass);
  void PassWrapper(Vector3 passPoint, bool intersect);
  void PassV2Wrapper(bool throughPass, Vector3 tapPoint, bool buttons);
  float GetTapPassPower(Vector3 tapPos, bool throughPass) const;
  Vector3 KickDirection(bool isOneTouch) const;
  void ShowTapPointer(Vector3 point);

  // player_input_manager_shots.cpp
  void ShootBall(const ShotOrder& order);
  Vector3 ShotTarget(const ShotOrder& order, Vector3 direction) const;
  void SwipeShootImpl(const RayHit* penaltyHit = nullptr);
  void SwipeShootImplRegular(Vector2 swipeStart, Vector2 swipeEnd, Vector3 shotStartPos, float power, float timeNorm);
  float SwipeTimeNormalized() const;

  // player_input_manager_buttons.cpp
  void BindButtons();
  void ReadNamedButtons();
  void ForgetLostPresses();
  void ResetBooster();
  void HideBooster();
  /// Fills the bar for a frame, and answers whether it is full.
  bool ChargeBooster(bool queuing);
  void ShootButtonDown();
  void ShootButtonHeld();
  void ShootButtonUp();
  void ShootButtonClick();
  std::optional<float> ChargeShot();
  void PassButtonDown();
  void PassButtonHeld();
  void PassButtonUp() { ReleasePass(canPressPassButton()); }
  void PassButtonClick();
  void SlideButtonDown();
  void SlideButtonHeld();
  void SlideButtonUp() { ReleasePass(canPressSlideButton()); }
  void SlideButtonClick();
  void BeginPass(PassPress& press);
  bool ChargePass(PassPress& press, bool mayPress);
  void ReleasePass(bool mayPress);
  bool QueueOneTouchPass(bool throughPass);
  void SpecialButtonDown();
  void SpecialButtonHeld();
  void SpecialButtonClick();
  void SpecialButtonExit();
  void SlideByButton();
  void JumpLeftButtonClick();
  void JumpRightButtonClick();
  Player::IBrankarController* DivingKeeper() const;

  // player_input_manager_touch.cpp
  void TapInput();
  bool TapInputBlocked() const;
  void DropTouches();
  void OnTouchBegan(const Touch& touch, TouchEvent& event);
  void OnTouchHeld(const Touch& touch, TouchEvent& event);
  void OnTouchEnded(const Touch& touch, TouchEvent& event);
  void OnTouchCancelled(const Touch& touch);
  void BeginTouch();
  void TouchHeld(bool moved, Vector2 position);
  void TrackSwipe(Vector2 position);
  void EndTouch(Vector2 position);
  bool SwipeIsAllowed() const;
  bool CanTapHere(Vector2 position, int fingerId) const;
  float ViewportDistScaled(Vector2 from, Vector2 to) const;

  // player_input_manager_gestures.cpp
  void ActOnGesture();
  std::optional<RayHit> Pick(LayerMask layers) const;
  void DiveAtTap();
  void ThrowToTap();
  void AimThrowAt(Vector3 point);
  void TakeCornerByTap();
  void TakeGoalKickByTap();
  void TakeGoalKickBySwipe();
  void TapInOpenPlay();
  TapPass MatchTapPass(Vector3 tap) const;
  void PassToTap(Vector3 tap);
  void QueueOneTouchTap(Vector3 tap);
  void SwitchByTap(Vector3 tap);
  void SwipeWithoutBall();

  // player_input_manager_trail.cpp
  void UpdateTrail();
  void TrailFade();
  bool SwipeCanShoot() const;
  Vector3 TransformTrailPos(Vector2 screenPos) const;
  void PaintTrail();

  Ref<Game> _game;
  Ref<PratciseGame> _pratcise;
  Ref<BallController> _ball;
  Ref<Camera> _camera;
  Ref<Player::AbstractController> _currentController;
  Ref<Sipka> _sipky;
  std::unique_ptr<PassSearch> _passSearch;
  bool _isSwipe = false;
  bool _maxPowerMode = false, _randomPowerMode = false;
  ControlSet _controls{.pass = true, .shoot = true, .special = true, .trick = true, .slide = true};
  bool _canFocusBall = true, _canSwipeSlide = true;

  float x = 0, y = 0;
  bool _wasOverThreshold = false;
  /// On the ground; zero unless the stick is steering.
  Vector3 _lastJoystickInput;

  PassPress _passPress, _slidePress;
  bool _shootDown = false, _canStartShot = false;
  bool _specialDown = false, _wasSprint = false;
  /// The charge began while the ball was still on its way to him.
  bool _passQueuing = false, _shotQueuing = false;
  bool _focusStarted = false;
  float _focusSwitchTimer = 0;

  bool _passQueued = false, _oneTouchPassQueued = false;
  bool _passQueuedIsThrough = false;
  /// Empty for a pass from a button.
  std::optional<TapPass> _queuedTapPass, _oneTouchTapPass;
  bool _shotQueued = false, _oneTouchShotQueued = false;
  std::optional<SwipeShot> _queuedSwipeShot;
  bool _oneTouchShotIsSwipe = false;
  Vector3 _oneTouchShotDirection;
  float _oneTouchTimer = 0;
  Vector3 _queuedLookDirection;
  bool _waitingForPass = false;

  int _fingerId = kNoFinger, _joystickFingerId = kNoFinger;
  bool _isSwiping = false, _focusingBall = false, _blockInput = false;
  float _timeHeld = 0;
  float _swipeTravelDist = 0;
  /// Pixels.
  Vector2 _touchStartPos, _swipeStartPos, _swipeEndPos, _lastInputPos;
  /// A finger in the stick's touch zone has yet to show whether it taps or steers.
  bool _joystickRequested = false;
  float _joystickRequestTime = 0;
  Vector2 _joystickRequestPosition;
  SwipeClampType _swipeClampType = SwipeClampType::None;
  float _swipeShotMinViewportDist = 0.05f, _swipeShotMaxViewportDist = 0.4f;

  bool _trailing = false;
  float _trailAlpha = 1;
  float _lastPowerBoosterPower = 0;
};

}  // namespace Torvesk::Kestrova
