/*
 * Stages a pitch out of a camera, a ball, two teams and the stadium scene, and puts footballers on
 * it at a test's request. The helpers and the frame loop meet in one component on the root: the
 * helpers write the stick, the sprint and the list of players into it, and its `Update` acts on
 * them. So a pushed stick moves nobody until the next frame. A footballer first takes his slot in
 * the team and has his first frames, and only then goes on the list to be ticked.
 */
#include "tests/support/pitch_test.h"

#include "core/constants/scenes.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/players/player_prefabs.h"

namespace Torvesk::Kestrova {

/// Does the per-frame duties of the controls and of the team AI: it passes the stick on and ticks the players.
class PitchTest::Coach : public Component {
 public:
  int ExecutionOrder() const override { return -1; }

  void Update() override {
    if (controlled) {
      // A stick at rest sends no move at all, while the sprint is passed on in every frame, so
      // that a release reaches the controller too.
      if (stick != Vector2::kZero) controlled->Controller()->InputMovePlayerTo(Vector3(stick), true, true);
      controlled->Controller()->UpdateSprint(sprint, sprint);
    }
    // Without what the team AI adds to a tick.
    for (SoccerPlayer* player : players) player->SoccerPlayer::Tick(Time::Delta());
  }

  std::vector<Ref<SoccerPlayer>> players;
  Ref<SoccerPlayer> controlled;
  // The x and z of the heading on the ground; zero means released.
  Vector2 stick;
  bool sprint = false;
};

void PitchTest::SetUp() {
  Layers::ApplyContacts();
  Node& root = Node::Create("pitch");
  Node& camera = *root.AddChild<Camera>("camera", {0, 40, -80})->node;
  camera.tag = Camera::kMainTag;
  camera.LookAt({});
  ball = Prefab<BallController>(Prefabs::MatchBall).Instantiate(&root);
  home = root.AddChild<Team>("home");
  home->Setup(1, TeamSide::Home, FieldSide::Left);
  away = root.AddChild<Team>("away");
  away->Setup(2, TeamSide::Away, FieldSide::Right);
  _coach = root.Add<Coach>();

  const auto stadium = Scenes::Load(Core::SceneStadionKingdom, LoadMode::Additive);
  ASSERT_TRUE(RunUntil([&] { return stadium->isDone; }));
  PlaceBall({0, 0, 60});
}

// The list grows to hold the slot and never shrinks, so a field player who comes before the keeper
// leaves slot 0 empty for him.
SoccerPlayer& PitchTest::Enlist(Team& team, const Prefab<SoccerPlayer>& prefab, std::size_t slot) {
  SoccerPlayer& player = *prefab.Instantiate(team.node);
  team.players.resize(std::max(team.players.size(), slot + 1));
  team.players[slot] = player;
  player.SetupDataPratcise(&team, static_cast<int>(slot) + 1);
  player.Setup();
  return player;
}

SoccerPlayer& PitchTest::AddPlayer(Team* team, Vector3 position, float yaw) {
  // Slot 0 is kept for the keeper: the first field player of an empty team gets slot 1 and is set
  // up with 2, the next gets slot 2 and 3.
  SoccerPlayer& player =
      Enlist(*team, fieldPlayerTemplate ? fieldPlayerTemplate : Prefab<SoccerPlayer>(Prefabs::FieldPlayer),
             std::max<std::size_t>(team->players.size(), 1));
  player.SetPosition(position, true);
  player.SetAngle(yaw);
  Step(2);
  _coach->players.emplace_back(player);
  return player;
}

SoccerPlayer& PitchTest::AddKeeper(Team* team) {
  SoccerPlayer& keeper = Enlist(*team, keeperTemplate ? keeperTemplate : Prefab<SoccerPlayer>(Prefabs::Goalkeeper), 0);
  team->SetupBrankarByFieldSide();
  Step(2);
  _coach->players.emplace_back(keeper);
  return keeper;
}

void PitchTest::Control(SoccerPlayer& player) {
  // The former man is let go first, so that at most one is controlled and choosing the same man
  // again leaves him controlled.
  if (_coach->controlled) _coach->controlled->SetIsPlayerControlled(false);
  _coach->controlled = player;
  player.SetIsPlayerControlled(true);
}

void PitchTest::PushStick(float yaw, bool sprint) {
  _coach->stick = DirectionFromYaw(yaw).XZ();
  _coach->sprint = sprint;
}

void PitchTest::ReleaseStick() {
  _coach->stick = {};
  _coach->sprint = false;
}

void PitchTest::PlaceBall(Vector3 position) {
  // An owner has to give the ball up before it is moved, or it would not lie free.
  if (ball->HasOwner()) ball->Owner()->GiveBall(nullptr);
  ball->Stop();
  ball->SetPosition(position, true);
}

Player::v3::PlayerController& PitchTest::BodyOf(const SoccerPlayer& player) {
  // The cast is not checked: the footballer must have a controller of this generation, which a
  // test's own template may not give him.
  return *player.Controller().As<Player::v3::PlayerController>();
}

std::string PitchTest::StateOf(const SoccerPlayer& player) {
  // During a blend the next state counts, so a test sees a new state as soon as the blend begins.
  // Only the first layer is looked at.
  const Animator& animator = *player.node->Get<Animator>();
  const AnimatorGraph::Layer& layer = animator.Graph()->Layers().front();
  return layer
      .states[layer.FindState((animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).hash)]
      .name;
}

}  // namespace Torvesk::Kestrova
