/*
 * Builds small worlds and checks physics from the outside: trigger and contact reports, shape
 * overlap, ray and sphere queries, and bodies moved by Bullet. A test places nodes with the
 * fixture's makers, lets steps or seconds pass, then reads positions or the events that a listener
 * gathered. Pair finding and the solid's measurements are held against a plainer calculation of
 * the same result. Where results must agree to the bit, the floats are compared as integers, since
 * an ordinary comparison takes 0 and -0 as equal.
 */
#include "engine/physics/physics.h"

#include <bit>
#include <random>
#include <set>

#include "engine/physics/physics_world.h"
#include "engine/scene/time.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each enter, exit and hit as text in order of arrival, so that one list comparison checks
// kind, partner, order and count together. Stays are only counted, because they repeat for as long
// as a pair overlaps.
struct Recorder : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    // The name is that of the node carrying the body, not the collider's own: a collider on a
    // child "reach" of the body "ball" is logged as "ball".
    events.push_back("enter " + other.BodyNode().name);
    if (onEnter) onEnter();
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.BodyNode().name); }
  void OnCollisionEnter(const Collision& collision) override {
    events.push_back("hit " + collision.other.name);
    impulse = collision.impulse;
  }
  // Hands over the events and leaves an empty list, so a second call sees only what came after the
  // first.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  int stays = 0;
  Vector3 impulse;
  std::function<void()> onEnter;
};

class PhysicsTest : public WorldTest {
 protected:
  // Returns the collider rather than the node; callers go on through its node to add a body or a
  // listener. The trigger flag is set before any step has run with the new collider.
  template <class Shape>
  static Shape* Make(std::string name, Vector3 position, bool trigger = false) {
    Node& node = Node::Create(std::move(name));
    node.SetPosition(position);
    Shape* shape = node.Add<Shape>();
    shape->isTrigger = trigger;
    return shape;
  }
  static RigidBody* Kinematic(Node& node) {
    RigidBody* body = node.Add<RigidBody>();
    body->SetKinematic(true);
    return body;
  }
  // The box is 2 high and centred at -1, so its top lies at height 0 and a crate of height 1 rests
  // with its centre at 0.5. It gets no body and so stays fixed.
  static BoxCollider* Ground() {
    BoxCollider* ground = Make<BoxCollider>("ground", {0, -1, 0});
    ground->size = {400, 2, 300};
    return ground;
  }
  static RigidBody* Crate(Vector3 position) { return Make<BoxCollider>("crate", position)->node->Add<RigidBody>(); }
};

TEST_F(PhysicsTest, TriggerReportsOncePerPairToBothSidesAndToTheBody) {
  Recorder* zone = Make<BoxCollider>("zone", {}, true)->node->Add<Recorder>();
  Node& ball = Node::Create("ball");
  Recorder* body = Kinematic(ball)->node->Add<Recorder>();
  // The trigger sits on a child while the body is on its parent. Both nodes carry a listener, and
  // both must hear of the zone, once each.
  SphereCollider* reach = ball.AddChild<SphereCollider>("reach");
  reach->isTrigger = true;
  Recorder* part = reach->node->Add<Recorder>();
  // Nothing has been stepped yet, so the overlap that already exists must not have been reported.
  EXPECT_THAT(zone->Take(), IsEmpty());

  Step(5);
  ball.SetPosition({5, 0, 0});
  Step(2);
  EXPECT_THAT(zone->Take(), ElementsAre("enter ball", "exit ball"));
  EXPECT_THAT(body->Take(), ElementsAre("enter zone", "exit zone"));
  EXPECT_THAT(part->Take(), ElementsAre("enter zone", "exit zone"));
  EXPECT_GT(zone->stays, 2);
}

TEST_F(PhysicsTest, TriggerNeedsABodyAndLayersThatMeet) {
  Recorder* zone = Make<BoxCollider>("zone", {}, true)->node->Add<Recorder>();
  Node& other = *Make<SphereCollider>("other", {}, true)->node;
  Step(3);
  // Until now the two triggers overlapped without a body on either. From here there is a body, but
  // the layers are parted, so that the second condition is tested alone.
  Kinematic(other);
  other.layer = 3;
  Physics::SetLayersTouch(0, 3, false);
  Step(3);
  EXPECT_THAT(zone->Take(), IsEmpty());
  // The layers are given in the opposite order to the call above: the setting must hold for the
  // pair, whichever layer is named first.
  Physics::SetLayersTouch(3, 0, true);
  Step(2);
  EXPECT_THAT(zone->Take(), ElementsAre("enter other"));
}

// Solids meet only triggers, so one whose layer meets no trigger's either way is left out of the search; it is met
// again as soon as a trigger that it meets is there.
TEST_F(PhysicsTest, ASolidMeetsTheTriggersWhoseLayersMeetItEitherWay) {
  auto& touches = PerWorld<PhysicsWorld>().touches;
  // Empties all rows, so that only the layer pairs set below can meet. A row belongs to one layer
  // and lists the layers it meets.
  touches.fill({});
  // The zone's layer lists the crate's, not the other way round; the older side decides.
  touches[6].Set(5, true);
  // The crate's row holds its own layer but not the zone's. The zone is made first, so its row is
  // the one that counts and the pair is still reported.
  touches[5].Set(5, true);
  BoxCollider* zone = Make<BoxCollider>("zone", {}, true);
  zone->node->layer = 6;
  Recorder* zoneEars = zone->node->Add<Recorder>();
  BoxCollider* crate = Make<BoxCollider>("crate", {});
  crate->node->layer = 5;
  Kinematic(*crate->node);

  Physics::SetLayersTouch(8, 9, true);
  BoxCollider* wall = Make<BoxCollider>("wall", {0, 0, 10});
  wall->node->layer = 8;
  Kinematic(*wall->node);
  // Wall and plate overlap, their layers meet and the wall has a body, but neither is a trigger
  // yet, so no event may come.
  BoxCollider* plate = Make<BoxCollider>("plate", {0, 0, 10});
  plate->node->layer = 9;
  Recorder* plateEars = plate->node->Add<Recorder>();
  Step(2);
  EXPECT_THAT(zoneEars->Take(), ElementsAre("enter crate"));
  EXPECT_THAT(plateEars->Take(), IsEmpty());

  // The wall had no trigger to meet until this line; it must be searched for again although
  // nothing about the wall itself has changed.
  plate->isTrigger = true;
  Step(2);
  EXPECT_THAT(plateEars->Take(), ElementsAre("enter wall"));
}

TEST_F(PhysicsTest, SwitchingOffSendsNoExitAndSwitchingOnEntersAgain) {
  Recorder* zone = Make<BoxCollider>("zone", {}, true)->node->Add<Recorder>();
  SphereCollider* ball = Make<SphereCollider>("ball", {});
  Kinematic(*ball->node);
  Step(3);
  // Both switches fall between two steps. Comparing the overlaps of one step with those of the
  // next would show no change, so the pair has to be forgotten at the switch for the second enter
  // to come.
  ball->SetEnabled(false);
  ball->SetEnabled(true);
  Step(3);
  // Destroying the ball ends the pair silently as well: the list checked below holds two enters
  // and no exit.
  ball->node->Destroy();
  Step(3);
  EXPECT_THAT(zone->Take(), ElementsAre("enter ball", "enter ball"));
}

TEST_F(PhysicsTest, ABallTakenByOnePlayerDoesNotReachTheNext) {
  Ref<SphereCollider> ball = Make<SphereCollider>("ball", {}, true);
  Kinematic(*ball->node);
  int takers = 0;
  for (int i = 0; i < 2; ++i) {
    // Both players overlap the ball from the first step on. The first to be told destroys it
    // inside its own callback, so the report still due to the other must be dropped in the middle
    // of the step.
    Make<CapsuleCollider>("player", {}, true)->node->Add<Recorder>()->onEnter = [&] {
      ++takers;
      ball->node->DestroyNow();
    };
  }
  Step(3);
  EXPECT_EQ(takers, 1);
}

TEST_F(PhysicsTest, CarriedBodyStaysItsOwn) {
  Node& player = Node::Create("player");
  Kinematic(player);
  SphereCollider* ball = Make<SphereCollider>("ball", {});
  EXPECT_EQ(ball->Body(), nullptr);
  ball->node->SetParent(&player);
  EXPECT_EQ(&ball->BodyNode(), &player);
  // A collider belongs to the nearest body going up from its own node. Once the ball has one, the
  // player's no longer counts, although the ball is still its child.
  Kinematic(*ball->node);
  EXPECT_EQ(&ball->BodyNode(), ball->node);
}

TEST_F(PhysicsTest, BoundsFollowMirroringTurningAndResizingAtOnce) {
  Node& parent = Node::Create("parent");
  BoxCollider* box = parent.AddChild<BoxCollider>("box", {3, 0, 0});
  box->size = {2, 4, 6};
  // Mirroring moves the centre from 3 to -6, but the extents must stay positive: half of 2,
  // doubled, is 2. No step runs between a change and its check, so the bounds have to come from
  // the present state.
  parent.SetLocalScale({-2, 1, 1});
  EXPECT_EQ(box->WorldBounds().center, Vector3(-6, 0, 0));
  EXPECT_EQ(box->WorldBounds().extents, Vector3(2, 2, 3));
  parent.SetLocalScale(1);
  // A quarter turn about z swaps the half sizes along x and y: (1, 2, 3) becomes (2, 1, 3).
  box->node->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(box->WorldBounds().extents, Vector3(2, 1, 3));
  box->size.z = 1;
  EXPECT_EQ(box->WorldBounds().extents, Vector3(2, 1, 0.5f));
}

TEST(SolidTest, OverlapGoesByTheTrueShapes) {
  // Turned by 45 degrees, the cube has its upright edges about 1.41 out along x and z, while its
  // faces are only 1 away along the diagonals.
  const Solid diamond{{}, Quaternion::Euler({0, 45, 0}), {1, 1, 1}};
  // An upright line of half length 1 with a radius of 0.4 around it, so it reaches 1.4 above and
  // below its centre.
  const auto capsule = [](Vector3 at) { return Solid{at, {}, {0, 1, 0}, 0.4f}; };
  // Several cases lie where the enclosing boxes overlap but the shapes do not. The sphere at (1.2,
  // 0, 1.2) is about 1.70 out on the diagonal, 0.70 from the face, more than its radius of 0.5.
  // The one at 1.8 on x is about 0.39 from the edge and touches. The capsule above the cube ends
  // at 2.3 - 1.4 = 0.9, inside the top at 1, or at 2.5 - 1.4 = 1.1, clear of it.
  const struct {
    Solid a, b;
    bool overlap;
  } cases[] = {
      {diamond, Solid::Sphere({1.2f, 0, 1.2f}, 0.5f), false},
      {diamond, Solid::Sphere({1.8f, 0, 0}, 0.5f), true},
      {diamond, capsule({1.1f, 0, 1.1f}), false},
      {diamond, capsule({0.9f, 0, 0.9f}), true},
      {diamond, capsule({}), true},
      {diamond, capsule({0, 2.3f, 0}), true},
      {diamond, capsule({0, 2.5f, 0}), false},
      {capsule({90, 0, 0}), capsule({90.7f, 0, 0}), true},
      {capsule({90, 0, 0}), capsule({90.9f, 0, 0}), false},
      {capsule({}), capsule({}), true},
      {diamond, {{1.5f, 0, 1.5f}, {}, {0.5f, 1, 0.5f}}, false},
      {{{}, {}, {180, 2, 65}}, capsule({30, 1, 5}), true},
  };
  for (const auto& test : cases) EXPECT_EQ(Overlap(test.a, test.b), test.overlap) << "case " << &test - cases;
}

// The sweep along x must find what comparing every two would: wide and narrow, solid and trigger, with and without a
// body, on layers that meet and that do not, as they move about from step to step.
TEST_F(PhysicsTest, TriggerPairsAreThoseOfComparingEveryTwo) {
  constexpr int kLayers = 4;
  Physics::SetLayersTouch(1, 2, false);
  Physics::SetLayersTouch(3, 3, false);
  // Only one way: the older collider's layer decides.
  auto& touches = PerWorld<PhysicsWorld>().touches;
  // Row 3 still lists layer 0, so a pair from these two layers is reported only when the collider
  // on layer 3 is the older one.
  touches[0].Set(3, false);
  // Keeps the names of those now inside, built from events alone. A missed enter leaves a gap and
  // a missed exit a stale name, so comparing the set after a step checks both kinds of event.
  struct Watcher : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { inside.insert(other.node->name); }
    void OnTriggerExit(Collider& other) override { inside.erase(other.node->name); }
    std::set<std::string> inside;
  };
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  std::vector<Collider*> colliders;
  for (int i = 0; i < 60; ++i) {
    const Vector3 at{between(-50, 50), 0, between(-10, 10)};
    const std::string name = "c" + std::to_string(i);
    Collider* collider = nullptr;
    if (i % 3 == 0) {
      auto* sphere = Make<SphereCollider>(name, at, i % 2 == 0);
      sphere->radius = between(0.2f, 3);
      collider = sphere;
    } else {
      auto* box = Make<BoxCollider>(name, at, i % 5 < 2);
      // Every seventh collider that is a box becomes 20 to 90 wide, among others at most 4 wide,
      // so that long intervals along x stay open across many short ones.
      box->size = {i % 7 == 0 ? between(20, 90) : between(0.2f, 4), between(0.5f, 2), between(0.5f, 8)};
      collider = box;
    }
    // Every fourth collider goes without a body; these are also the ones on layer 0.
    if (i % 4 != 0) Kinematic(*collider->node);
    collider->node->layer = i % kLayers;
    collider->node->Add<Watcher>();
    colliders.push_back(collider);
  }
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Step();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      Collider* own = colliders[i];
      std::set<std::string> expected;
      for (std::size_t j = 0; j < colliders.size(); ++j) {
        Collider* other = colliders[j];
        // Colliders were made in index order, so the lower index is the older one, whichever of
        // the two is being checked.
        const int older = colliders[std::min(i, j)]->node->layer, newer = colliders[std::max(i, j)]->node->layer;
        // Comparing the bodies covers two rules at once: colliders of one body do not meet, and
        // neither do two without a body, as both then give null.
        if (i != j && (own->isTrigger || other->isTrigger) && own->Body() != other->Body() &&
            touches[older].Contains(newer) && Overlap(own->WorldSolid(), other->WorldSolid())) {
          expected.insert(other->node->name);
        }
      }
      EXPECT_EQ(own->node->Get<Watcher>()->inside, expected) << own->node->name;
    }
    // Moving after the comparison lets the next round's step see old pairs part and new ones form,
    // which tests exits as well as enters.
    for (Collider* collider : colliders) collider->node->Move({between(-6, 6), 0, between(-2, 2)});
  }
}

// The enclosure turns each half axis by a shortened form of the quaternion's product; it must keep every bit of the
// full one, turned or not, as trigger pairs and the bot's choices are made from it.
TEST(SolidTest, EnclosureHasTheBitsOfTurningEachHalfAxis) {
  std::mt19937 random(11);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  // The fixed turns give products with exact zeros, and two carry a negative zero, where a
  // shortened formula could differ in the sign of zero alone.
  std::vector<Quaternion> turns{{},
                                Quaternion::FromYaw(90),
                                Quaternion::Euler(0, 180, 0),
                                Quaternion::Euler(90, 0, 0),
                                {0, 0, -0.0f, 1},
                                {-0.0f, 1, 0, 0}};
  for (int i = 0; i < 2000; ++i) {
    turns.push_back(Quaternion{between(-1, 1), between(-1, 1), between(-1, 1), between(-1, 1)}.Normalized());
  }
  for (const Quaternion& turn : turns) {
    const Solid solid{{between(-200, 200), 1, 3}, turn, {between(0, 150), between(0.01f, 4), between(0, 9)}, 0.25f};
    // The full calculation: turn each half axis by itself, add up the absolute parts and put the
    // radius on each axis. The order of the additions matters, since floating-point sums round
    // differently when regrouped.
    const Vector3 expected = Abs(turn * Vector3{solid.extents.x, 0, 0}) + Abs(turn * Vector3{0, solid.extents.y, 0}) +
                             Abs(turn * Vector3{0, 0, solid.extents.z}) + Vector3::kOne * solid.radius;
    const Bounds bounds = solid.Enclosure();
    for (int axis = 0; axis < 3; ++axis) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(bounds.extents[axis]), std::bit_cast<std::uint32_t>(expected[axis]))
          << turn.x << " " << turn.y << " " << turn.z << " " << turn.w << " axis " << axis;
    }
  }
}

TEST_F(PhysicsTest, AWorldSolidHasTheBitsOfTheNodesWorldScale) {
  std::mt19937 random(13);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  const auto turn = [&] {
    return Quaternion{between(-1, 1), between(-1, 1), between(-1, 1), between(-1, 1)}.Normalized();
  };
  Node& parent = Node::Create("parent");
  BoxCollider* box = parent.AddChild<BoxCollider>("box");
  box->size = {1.5f, 0.4f, 7};
  for (int i = 0; i < 500; ++i) {
    // The remainders 5, 3 and 7 mix unturned and turned nodes with even and uneven parent scales,
    // so simple cases occur both alone and together. The parent's z scale of -0.5 brings in
    // mirroring.
    parent.SetLocalRotation(i % 5 == 0 ? Quaternion{} : turn());
    parent.SetLocalScale(i % 3 == 0 ? Vector3{2, 2, 2} : Vector3{between(0.1f, 3), between(0.1f, 3), -0.5f});
    box->node->SetLocalRotation(i % 7 == 0 ? Quaternion{} : turn());
    box->node->SetLocalScale({between(-2, 2), 1, between(0.5f, 4)});
    // Size and scale are multiplied before halving, with signs dropped, as either may be negative
    // while a half size may not.
    const Vector3 expected = Abs(box->size) * Abs(box->node->WorldScale()) / 2;
    for (int axis = 0; axis < 3; ++axis) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(box->WorldSolid().extents[axis]),
                std::bit_cast<std::uint32_t>(expected[axis]))
          << i << " axis " << axis;
    }
  }
}

TEST_F(PhysicsTest, RayFindsTheNearestThatItsMaskAllows) {
  BoxCollider* ground = Ground();
  SphereCollider* bubble = Make<SphereCollider>("bubble", {40, 30, -40}, true);
  bubble->node->layer = 4;
  // The ray passes through the bubble's centre at (40, 30, -40) and, twice as far on, meets the
  // ground at (80, 0, 5). One length of this direction is about 67.3, so a reach of 50 ends before
  // the bubble.
  const Ray ray({0, 60, -85}, {40, -30, 45});
  EXPECT_EQ(Physics::Raycast(ray)->collider, bubble);
  EXPECT_EQ(Physics::Raycast(ray, Math::kInfinity, LayerMask::All(), Triggers::Ignore)->collider, ground);
  EXPECT_FALSE(Physics::Raycast(ray, 50));
  // This ray starts inside the ground's box, and a ray does not hit the shape it starts in.
  EXPECT_FALSE(Physics::Raycast({{0, -1, 0}, Vector3::kUp}));

  // The mask holds layer 0 alone, which passes over the bubble on layer 4 even though triggers are
  // not ignored here.
  const RayHit hit = *Physics::Raycast(ray, Math::kInfinity, {0});
  EXPECT_LT(Distance(hit.point, {80, 0, 5}), 1e-3f);
  EXPECT_EQ(hit.normal, Vector3::kUp);
}

TEST_F(PhysicsTest, SweepKeepsTheNearestHitsInOrder) {
  // The posts are made out of order so that sorted hits cannot come from the order of creation.
  // Four lie within reach but the buffer holds three, so the farthest, at 12, must be the one
  // dropped.
  for (const float x : {9.0f, 0.0f, 12.0f, 5.0f}) Make<CapsuleCollider>("post", {x, 0, 0});
  RayHit buffer[3];
  const auto hits = Physics::SweepSphere({{0, 0, 0.6f}, Vector3::kRight}, 0.5f, buffer, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].distance, 0);
  // The sphere runs 0.6 beside the posts and touches when the centres are 0.5 + 0.5 = 1 apart,
  // which is 0.8 before the post: 5 - 0.8 = 4.2. The post at 0 already overlaps at the start and
  // counts as distance 0.
  EXPECT_NEAR(hits[1].distance, 4.2f, 1e-3f);
  EXPECT_LT(Distance(hits[1].normal, {-0.8f, 0, 0.6f}), 1e-3f);
  EXPECT_LT(Distance(hits[1].point, {4.6f, 0, 0.3f}), 1e-3f);
  EXPECT_NEAR(hits[2].distance, 8.2f, 1e-3f);
  // The posts at 5 and 9 are each 2 away, within 1.6 + 0.5 = 2.1.
  EXPECT_EQ(Physics::OverlapSphere({7, 0, 0}, 1.6f).size(), 2u);
}

TEST_F(PhysicsTest, InterpolationGlidesUntilTheNodeIsPlaced) {
  struct Mover : Component {
    void FixedStep() override { body->MovePosition({x += 10 * Time::Delta(), 0, 0}); }
    // This initialiser already uses the component's node, so the node has to be set by the time
    // the component is constructed.
    RigidBody* body = Kinematic(*node);
    float x = 0;
  };
  Mover* mover = Node::Create("ball").Add<Mover>();
  mover->body->SetInterpolated(true);
  Step(3);
  for (int frame = 0; frame < 10; ++frame) {
    const float before = mover->Position().x;
    Step();
    // At 10 units a second and 60 frames a second, each frame must show the same share of the way,
    // with no jumps or pauses.
    EXPECT_NEAR(mover->Position().x - before, 10 / 60.0f, 1e-3f);
  }
  EXPECT_FALSE(mover->body->IsSleeping());

  // Switched off, the mover gives no further targets. Setting the node's position must then show
  // at once, without gliding over from the old place.
  mover->SetEnabled(false);
  mover->node->SetPosition({50, 0, 0});
  Step();
  EXPECT_EQ(mover->Position(), Vector3(50, 0, 0));
}

TEST_F(PhysicsTest, BodyFallsReportsItsLandingAndSleeps) {
  Ground();
  RigidBody* crate = Crate({90, 3, 0});
  Recorder* recorder = crate->node->Add<Recorder>();
  ASSERT_TRUE(RunUntil([&] { return !recorder->events.empty(); }, 2));
  RunFor(0.3f);
  // Sleep has to come in a window: not yet 0.3 seconds after the landing, but within 0.8 seconds
  // more.
  EXPECT_FALSE(crate->IsSleeping());
  EXPECT_TRUE(RunUntil([&] { return crate->IsSleeping(); }, 0.8f));
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
  // The crate goes on resting on the ground, yet the contact is reported once only.
  EXPECT_THAT(recorder->Take(), ElementsAre("hit ground"));
  EXPECT_GT(recorder->impulse.y, 0);
}

TEST_F(PhysicsTest, StackStandsStillAndFallsWhenItsFootGoes) {
  Ground();
  RigidBody* foot = Crate({100, 0.5f, 5});
  Crate({100, 1.5f, 5});
  RigidBody* top = Crate({100, 2.5f, 5});
  RunFor(5);
  EXPECT_TRUE(top->IsSleeping());
  EXPECT_LT(Distance(top->Position(), {100, 2.5f, 5}), 0.02f);
  // The crates above are asleep by now. Taking the foot away must wake them, or the top would stay
  // hanging at 2.5 instead of sinking by one crate to 1.5.
  foot->node->SetActive(false);
  RunFor(2);
  EXPECT_NEAR(top->Position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, SkittleTopplesComesToRestAndCanBeSetUpAgain) {
  Ground();
  BoxCollider* shape = Make<BoxCollider>("skittle", {});
  shape->size = {0.6f, 3, 0.6f};
  // Raises the box by half its height, so that the node is at the skittle's foot and stands at
  // height 0.
  shape->center = {0, 1.5f, 0};
  RigidBody* skittle = shape->node->Add<RigidBody>();
  RunFor(1);
  // The push acts at 2.8, close to the top at 3, so it tips the skittle over. It must also wake a
  // body that may have gone to sleep while standing.
  skittle->AddImpulseAt({3, 0, 0}, {0, 2.8f, 0});
  EXPECT_FALSE(skittle->IsSleeping());
  ASSERT_TRUE(RunUntil([&] { return skittle->IsSleeping(); }, 6));
  EXPECT_GT(skittle->node->Up().x, 0.9f);

  // The body is asleep and lying down. Placing its node must carry the body along and leave it
  // standing there, with no remains of the fall.
  skittle->node->SetPositionAndRotation({-5, 0, 0}, {});
  RunFor(1);
  EXPECT_LT(Distance(skittle->Position(), {-5, 0, 0}), 0.02f);
  EXPECT_GT(skittle->node->Up().y, 0.999f);
}

// The world works a body's shape out again only when something that makes it has changed: each of these must reach
// Bullet, whether made to the ground, which has no body, or to the crate on it.
TEST_F(PhysicsTest, EveryChangeToWhatMakesAShapeReachesTheBodies) {
  struct Case {
    const char* name;
    std::function<void(BoxCollider& ground, BoxCollider& crate)> change;
    /// Where the crate ends; below -3 when it falls through.
    float height;
  };
  constexpr int kApart = 3;
  // Heights follow from the ground's top and the crate's half height. Ground 4 high around -1 has
  // its top at 1, so the crate ends at 1.5; lowered by 2 its top is at -2, giving -1.5. A crate
  // whose box is raised by 1 within its node rests with the node at -0.5.
  const Case cases[] = {
      {"ground made taller", [](BoxCollider& ground, BoxCollider&) { ground.size.y = 4; }, 1.5f},
      {"ground moved in its node",
       [](BoxCollider& ground, BoxCollider&) {
         ground.center = {0, -2, 0};
       },
       -1.5f},
      {"ground node scaled",
       [](BoxCollider& ground, BoxCollider&) {
         ground.node->SetLocalScale({1, 2, 1});
       },
       1.5f},
      {"ground on a layer apart", [](BoxCollider& ground, BoxCollider&) { ground.node->layer = kApart; }, -3},
      {"ground made a trigger", [](BoxCollider& ground, BoxCollider&) { ground.isTrigger = true; }, -3},
      {"layers parted", [](BoxCollider&, BoxCollider&) { Physics::SetLayersTouch(0, 0, false); }, -3},
      {"crate made taller", [](BoxCollider&, BoxCollider& crate) { crate.size.y = 3; }, 1.5f},
      {"crate moved in its node",
       [](BoxCollider&, BoxCollider& crate) {
         crate.center = {0, 1, 0};
       },
       -0.5f},
      {"crate node scaled",
       [](BoxCollider&, BoxCollider& crate) {
         crate.node->SetLocalScale({1, 3, 1});
       },
       1.5f},
      {"crate on a layer apart", [](BoxCollider&, BoxCollider& crate) { crate.node->layer = kApart; }, -3},
      {"crate made a trigger", [](BoxCollider&, BoxCollider& crate) { crate.isTrigger = true; }, -3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A fresh world for each case, so that parted layers or altered shapes do not carry over into
    // the next.
    NewWorld();
    Physics::SetLayersTouch(0, kApart, false);
    BoxCollider* ground = Ground();
    RigidBody* crate = Crate({0, 0.5f, 0});
    // Settling first makes sure that the shapes are already in use when the change comes; a change
    // made before the first step would prove nothing.
    RunFor(1);
    ASSERT_NEAR(crate->Position().y, 0.5f, 0.02f);
    test.change(*ground, *crate->node->Get<BoxCollider>());
    // A sleeping crate would stay where it is even with the ground gone from under it.
    crate->WakeUp();
    RunFor(1.5f);
    if (test.height <= -3) {
      EXPECT_LT(crate->Position().y, -3);
    } else {
      EXPECT_NEAR(crate->Position().y, test.height, 0.05f);
    }
  }
}

TEST_F(PhysicsTest, ImpulsesRespectMassFreezesAndKinematics) {
  Physics::SetGravity({});
  RigidBody *near = Crate({2, 0, 0}), *far = Crate({-9, 0, 0}), *held = Crate({0, 0, 2}), *railed = Crate({0, 0, -2});
  near->mass = 2;
  held->SetKinematic(true);
  railed->frozenPosition.y = true;
  railed->frozenRotation = RigidBody::kAllAxes;
  for (RigidBody* body : {near, far, held, railed}) body->AddExplosionImpulse(10, {}, 3, 2);
  // With mass 2 this is an impulse of (3, 4, 0), of size 5. That agrees with a strength of 10
  // falling evenly to nothing at radius 3, taken at the crate's near face 1.5 away, and with a
  // direction seen from 2 below the centre.
  EXPECT_EQ(near->Velocity(), Vector3(1.5f, 2, 0));
  RunFor(1);
  EXPECT_EQ(far->Position(), Vector3(-9, 0, 0));
  EXPECT_EQ(held->Position(), Vector3(0, 0, 2));
  EXPECT_EQ(railed->Position().y, 0);
  EXPECT_LT(railed->Position().z, -4);
  EXPECT_EQ(railed->node->Rotation(), Quaternion{});
}

TEST_F(PhysicsTest, FastBodyStopsAtAThinWallAndAMovingWallShoves) {
  Physics::SetGravity({});
  BoxCollider* wall = Make<BoxCollider>("wall", {10, 0, 0});
  wall->size = {0.2f, 20, 20};
  RigidBody* ball = Make<SphereCollider>("ball", {})->node->Add<RigidBody>();
  // At 60 steps a second the ball covers 5 units in each, 25 times the wall's thickness, so
  // looking only at where each step ends could miss the wall.
  ball->SetVelocity({300, 0, 0});
  RunFor(1);
  EXPECT_LT(ball->Position().x, 10);

  ball->node->SetPosition({9, 0, 0});
  // The ball starts asleep, so the wall, which has no body and is moved through its node, must
  // wake it. Sixty moves of 0.05 bring the wall from 10 to 7 and its near face to 6.9.
  ball->Sleep();
  for (int frame = 0; frame < 60; ++frame) {
    wall->node->Move({-0.05f, 0, 0});
    Step();
  }
  EXPECT_LT(ball->Position().x, 6.6f);
}

// Bullet's contacts, its solver and a kinematic body's turn (an arc cosine inside Bullet) all go into the bits. The
// hash is x86-64's: ARM64 must reach the same, which it does only with Bullet compiled without contraction and with the
// engine's trigonometry.
TEST_F(PhysicsTest, ASweepThroughSkittlesEndsInTheSameBitsOnEveryProcessor) {
  Ground();
  BoxCollider* paddle = Make<BoxCollider>("paddle", {0, 0.6f, 0});
  paddle->size = {0.4f, 1, 6};
  // Shifts the box so that it reaches from the node out to 6 along z; turning the node then swings
  // it like an arm.
  paddle->center = {0, 0, 3};
  Kinematic(*paddle->node);
  std::vector<RigidBody*> bodies;
  for (int i = 0; i < 6; ++i) {
    BoxCollider* skittle = Make<BoxCollider>("skittle", {1.5f + 0.1f * i, 0, 1 + 0.8f * i});
    skittle->size = {0.3f, 1.2f, 0.3f};
    skittle->center = {0, 0.6f, 0};
    bodies.push_back(skittle->node->Add<RigidBody>());
  }
  bodies.push_back(Make<SphereCollider>("ball", {2.5f, 0.5f, 2.2f})->node->Add<RigidBody>());
  for (int frame = 0; frame < 150; ++frame) {
    paddle->node->SetRotation(Quaternion::FromYaw(1.3f * frame));
    Step();
  }
  // Values are folded in one after another, so their order counts as much as their bits: changing
  // the order of bodies or components changes the result.
  std::uint64_t hash = 14695981039346656037u;
  for (const RigidBody* body : bodies) {
    const Vector3 at = body->Position();
    const Quaternion turn = body->node->Rotation();
    for (const float value : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w})
      hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u;
  }
  // Guards the hash: had nothing been touched, it would say little about contacts and solver.
  EXPECT_GT(Distance(bodies[0]->Position(), {1.5f, 0, 1}), 0.5f) << "the paddle never reached the skittles";
  EXPECT_EQ(hash, 0x14fa3f3efa6a4665) << "0x" << std::hex << hash;
}

}  // namespace
}  // namespace Engine
