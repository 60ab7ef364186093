/*
 * Draws one stop of the map from its record and its progress, and passes taps on to the map. Setup
 * binds the node to the map and its record and has to come before UpgradeProgress, which reads the
 * record's type. UpgradeProgress reduces the progress to locked, open or completed, sets the look
 * that the types share, and then lets the drawing method of the type override parts of it.
 */
#include "career/ui/career_node.h"

#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "core/text/loc.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color openColor = Color::kWhite, closedColor = Color::Bytes(120, 120, 120),
                checkedColor = Color::Bytes(34, 181, 115);

// The table below is indexed by State, as are the map's level sprites, so the enum's order must
// match them.
struct LevelLook {
  float scale, iconSize;
  Color tint;
};
/// Locked, open and completed.
constexpr LevelLook kLevelLooks[] = {{0.4f, 180, closedColor}, {0.5f, 280, openColor}, {0.4f, 220, checkedColor}};

constexpr float kLockedLabelAlpha = 0.5f;
constexpr float kLabelPadding = 100, kLabelHeight = 95;
constexpr float kGlowSpeed = 10;  // degrees a second

}  // namespace

void CareerNode::Setup(Career& career, const CareerDefinition& def) {
  line.clear();
  parent = career;
  careerDefinition = &def;
  UpdateLabel(false);
}

// An empty text leaves the label as it was. With onlyText a hidden label stays hidden, though its
// text and size still change.
void CareerNode::UpdateLabel(bool onlyText) {
  if (!careerDefinition) return;
  std::string text;
  switch (careerDefinition->Type()) {
    case CareerNodeType::Reward:
    case CareerNodeType::Special: text = careerDefinition->LocalizedTitle(); break;
    case CareerNodeType::Pratcise: text = careerDefinition->LocalizedLabel(); break;
    case CareerNodeType::Interactive: text = Loc::Get("season_choose"); break;
    default: break;
  }
  if (!text.empty()) {
    if (!onlyText) nodeNameParent->node->SetActive(true);
    nodeName->SetText(text);
  }
  // The plate follows the text: one 240 wide gets a plate of 340 by 95.
  nodeNameParent->rect->SetSize({nodeName->PreferredWidth() + kLabelPadding, kLabelHeight});
}

void CareerNode::UpgradeProgress(const CareerProgressNode* progress, bool forceLock) {
  // No progress at all counts as locked, and completion counts only for a node that is also open.
  const State state = forceLock || !progress || !progress->open ? kLocked : (progress->completed ? kCompleted : kOpen);
  // Every look sets its plate and its label's strength, the done team choice's too: drawn so on the map's first build,
  // it has no earlier plate to keep.
  bg->sprite = bgSprites[state == kLocked];
  // Has to precede the switch: DrawLevel and DrawTrophy replace this colour, and DrawSpecial
  // copies it.
  icon->color = state == kLocked ? closedColor : openColor;
  if (exclamationPoint) exclamationPoint->SetActive(state == kOpen);
  switch (careerDefinition->Type()) {
    case CareerNodeType::Pratcise: DrawLevel(state); break;
    case CareerNodeType::Reward: DrawTrophy(state); break;
    case CareerNodeType::Special: DrawSpecial(state); break;
    case CareerNodeType::Interactive: DrawTeamChoice(state); break;
    default: break;
  }
  const float alpha = state == kLocked ? kLockedLabelAlpha : 1;
  nodeNameParent->SetAlpha(alpha);
  nodeName->color = openColor.WithAlpha(alpha);
}

void CareerNode::DrawLevel(State state) {
  const LevelLook& look = kLevelLooks[state];
  node->SetLocalScale(look.scale);
  rim->SetAlpha(state == kLocked ? kLockedLabelAlpha : 1);
  bg->sprite = parent->GetBgSprite(state);
  icon->sprite = parent->GetNodeSprite(state);
  // An open level without a sprite of its own hides the icon, which would otherwise have nothing
  // to draw.
  icon->SetEnabled(state != kOpen || icon->sprite);
  icon->color = look.tint;
  icon->rect->SetSize({look.iconSize, look.iconSize});
  specialIcon->SetEnabled(state == kCompleted);
}

void CareerNode::DrawTrophy(State state) {
  icon->SetEnabled(state != kLocked);
  // An open trophy shows as a black silhouette, and gets its colours and its glow once it is
  // completed.
  icon->color = state == kOpen ? Color::kBlack : openColor;
  glow->SetEnabled(state == kCompleted);
}

void CareerNode::DrawSpecial(State state) {
  specialIcon->SetEnabled(state != kOpen);
  specialIcon->color = icon->color;
  // The comparison serves as the index: 0 for locked, 1 for completed. An open node hides this
  // icon anyway.
  specialIcon->sprite = parent->GetSpecialIcon(state == kCompleted);
}

void CareerNode::DrawTeamChoice(State state) {
  if (state != kCompleted) return;
  parent->ShowFlagOfOwnTeam(*icon);
}

// Answers 0 to 4; two corners on the screen make an area visible, but not fully visible.
int CareerNode::CornersOnScreen(const UiRect& area) {
  const Camera& camera = *Camera::Main();
  const Rect screen = Rect::FromCorners({}, camera.PixelSize());
  return static_cast<int>(std::ranges::count_if(
      area.WorldCorners(), [&](Vector3 corner) { return screen.Contains(camera.WorldToScreenPoint(corner).XY()); }));
}

void CareerNode::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (parent) parent->NodeClicked(*this);
}

void CareerNode::Update() {
  if (glow) glow->node->Rotate({0, 0, kGlowSpeed * Time::Delta()});
}

}  // namespace Torvesk::Kestrova
