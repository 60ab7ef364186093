/*
 * Paints one frame of the animated crowd, row by row, as a single image. CrowdFrame draws random
 * fans and turns phase and frame into a beat between -1 and 1, by which DrawFan moves the body,
 * the arms and whatever is held. The generator starts from the same seed for each frame, so the
 * same people turn up in the same seats and only the beat differs. Nothing that depends on the
 * frame may therefore draw from the generator.
 */
#include "bake/common/canvas.h"
#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

// Pixels. A fan is drawn about x = 0, from the top of his row down to his knees.
constexpr float kHigh = 128;
constexpr float kWide = kHigh * kCrowdRowAspect;
constexpr int kFansOnCard = 3;
constexpr float kSeatWidth = 41;
constexpr float kShoulderY = 64, kShoulderX = 15, kHeadY = 46;

/// The crowd's shader paints whatever is magenta in the team's colour, so in every other colour green is the mean of
/// red and blue.
constexpr Color kTeam{1, 0, 1};
// The mean is an integer: Neutral(244, 168) gets a green of 206. A colour made without it could be
// taken for the team's and repainted.
constexpr Color Neutral(int red, int blue) { return Color::Bytes(red, (red + blue) / 2, blue); }

constexpr Color kWhite = Neutral(236, 240), kDark = Neutral(24, 44);
constexpr Color kSkins[] = {Neutral(244, 168), Neutral(232, 140), Neutral(208, 108), Neutral(160, 72),
                            Neutral(112, 48)};
constexpr Color kHair[] = {Neutral(26, 24),  Neutral(26, 24),  Neutral(72, 28),
                           Neutral(116, 36), Neutral(212, 96), Neutral(176, 180)};
// Pick gives the entries equal odds, so repeats act as weights: six of these twelve are the team's
// colour or a shade of it.
constexpr Color kShirts[] = {kTeam,
                             kTeam,
                             kTeam,
                             kTeam,
                             kTeam.Shaded(0.8f),
                             kTeam.Shaded(0.62f),
                             kWhite,
                             kWhite,
                             kDark,
                             Neutral(36, 110),
                             Neutral(110, 130),
                             Neutral(70, 190)};

enum class Pose { Watching, Clapping, Cheering, Fist, Scarf, Flag };
// Half of the fourteen entries just watch, three clap, and the other poses have one each.
constexpr Pose kPoses[] = {Pose::Watching, Pose::Watching, Pose::Watching, Pose::Watching, Pose::Watching,
                           Pose::Watching, Pose::Watching, Pose::Clapping, Pose::Clapping, Pose::Clapping,
                           Pose::Cheering, Pose::Fist,     Pose::Scarf,    Pose::Flag};

template <class T, size_t N>
T Pick(const T (&list)[N], RandomGenerator& random) {
  return list[random.Range(0, static_cast<int>(N))];
}

struct Fan {
  explicit Fan(RandomGenerator& random)
      : skin(Pick(kSkins, random)),
        hair(random.Value() < 0.14f ? kTeam : Pick(kHair, random)),
        shirt(Pick(kShirts, random)),
        pose(Pick(kPoses, random)),
        longHair(random.Value() < 0.25f),
        striped(random.Value() < 0.2f),
        offset{random.Range(-2.5f, 2.5f), random.Range(0.0f, 14.0f)},
        phase(random.Value()) {}

  // Members are initialised in the order of declaration and draw from the generator as they go, so
  // moving a field reshuffles the whole crowd.
  Color skin, hair, shirt;
  Pose pose;
  bool longHair, striped;
  Vector2 offset;
  float phase;
};

struct Arm {
  Vector2 elbow, hand;
};

/// For the arm at +x; `beat` swings between -1 and 1.
Arm ArmOf(Pose pose, bool leading, float beat) {
  const Arm hanging{{20, 86}, {16, 106}};
  switch (pose) {
    // The hand stays between x = 1.5 and 8.5, never past the middle, so it meets its mirror image
    // without crossing it.
    case Pose::Clapping: return {{21, 86}, {5 + 3.5f * beat, 72}};
    case Pose::Cheering: return {{25, 45}, {22 + 4 * beat, 23}};
    case Pose::Scarf: return {{24, 46}, {24, 25}};
    case Pose::Fist:
    case Pose::Flag: return leading ? Arm{{25, 52 + 3 * beat}, {22, 32 + 6 * beat}} : hanging;
    default: return hanging;
  }
}

void DrawHeld(Canvas& canvas, const Fan& fan, float beat) {
  if (fan.pose == Pose::Scarf) {
    // The bands are 0.2 wider than their spacing, so that no seam shows between them.
    for (int band = 0; band < 5; ++band)
      canvas.Rectangle(-28 + 11.2f * band, 16, 11.4f, 13).Fill(band % 2 ? kWhite : kTeam);
  } else if (fan.pose == Pose::Flag) {
    const float wave = 4 * beat;
    canvas.Polygon({{22, 14}, {42, 16 + wave}, {62, 15 - wave}, {62, 39 - wave}, {42, 40 + wave}, {22, 38}})
        .Fill(kTeam);
    // The stripe takes the same wave as the cloth's edges, which keeps it inside the flag as it
    // ripples.
    canvas.Polyline({{24, 26}, {42, 28 + wave}, {60, 27 - wave}}).Stroke(kWhite, 6);
  }
}

void DrawFan(Canvas& canvas, const Fan& fan, float beat) {
  const bool lively = fan.pose == Pose::Cheering || fan.pose == Pose::Fist;
  canvas.Translate(fan.pose == Pose::Scarf ? 2.5f * beat : 0.6f * beat, lively ? 2.5f * beat : 0);
  // Long hair goes first, so that neck, shirt and face cover it.
  if (fan.longHair) canvas.Rectangle(-12, kHeadY - 8, 24, 30, 9).Fill(fan.hair);
  canvas.Rectangle(-4.5f, kHeadY, 9, 18).Fill(fan.skin.Shaded(0.75f));

  const auto cloth = [](Color color) {
    return Paint::Linear({0, kShoulderY}, {0, kHigh},
                         {{0, color}, {0.45f, color.Shaded(0.72f)}, {1, color.Shaded(0.25f)}});
  };
  canvas.Rectangle(-17, kShoulderY - 5, 34, kHigh, 10).Fill(cloth(fan.shirt));
  if (fan.striped)
    canvas.Rectangle(-10, kShoulderY - 4, 6, kHigh)
        .Rectangle(4, kShoulderY - 4, 6, kHigh)
        .Fill(cloth(fan.shirt == kWhite ? kTeam : kWhite));

  // The hair sits 4 pixels higher than the face and is a little larger, so a rim of it shows once
  // the face is painted over it.
  canvas.Ellipse({0, kHeadY - 2}, {11, 12}).Fill(fan.hair);
  canvas.Ellipse({0, kHeadY + 2}, {9.3f, 10}).Fill(fan.skin);
  canvas.Circle({-3.8f, kHeadY + 1}, 1.3f).Circle({3.8f, kHeadY + 1}, 1.3f).Fill(kDark);
  canvas.Ellipse({0, kHeadY + 7}, {2.8f, lively ? 2.2f : 0.8f}).Fill(fan.skin.Shaded(0.45f));

  for (const float side : {-1.0f, 1.0f}) {
    const Arm arm = ArmOf(fan.pose, side > 0, beat);
    const Vector2 mirror{side, 1};
    // The forearm comes before the upper arm, so that the sleeve overlaps it at the elbow.
    canvas.Polyline({arm.elbow * mirror, arm.hand * mirror}).Stroke(cloth(fan.skin), 7);
    canvas.Polyline({Vector2(kShoulderX, kShoulderY + 1) * mirror, arm.elbow * mirror})
        .Stroke(cloth(fan.shirt.Shaded(0.88f)), 9.5f);
  }
  DrawHeld(canvas, fan, beat);
}

}  // namespace

Image CrowdFrame(int frame) {
  Canvas canvas(kWide, kHigh * kCrowdRows);
  RandomGenerator random(11);
  for (int row = 0; row < kCrowdRows; ++row) {
    for (int seat = 0; seat < kCardsInRow * kFansOnCard; ++seat) {
      // With three fans on a card, `place` is -1, 0 or 1, counted from the card's middle.
      const int card = seat / kFansOnCard, place = seat % kFansOnCard - kFansOnCard / 2;
      const Fan fan(random);
      // The frames divide one full cycle, so the last leads back into the first, and the random
      // phase keeps neighbours out of step.
      const float beat = std::sin(2 * Math::kPi * (fan.phase + static_cast<float>(frame) / kCrowdFrames));
      canvas.Scoped([&] {
        // The clip is needed because shirts are drawn kHigh tall from the shoulders and would
        // otherwise run into the row below.
        canvas.Translate(0, kHigh * row).Rectangle(0, 0, kWide, kHigh).Clip();
        canvas.Translate(kWide * (card + 0.5f) / kCardsInRow + kSeatWidth * place + fan.offset.x, fan.offset.y);
        // A flag flies towards the middle of its card.
        DrawFan(canvas.Scale(place > 0 ? -1 : 1, 1), fan, beat);
      });
    }
  }
  return canvas.ToImage();
}

}  // namespace Bake::Stadium
