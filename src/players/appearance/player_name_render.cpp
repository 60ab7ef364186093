/*
 * Draws shirt print, portraits and jersey pictures into textures, through a home and an away
 * camera that share one canvas. A job fills in a side's text and images, and some jobs also give
 * its camera a fresh target or switch it on; routines switch things off again once a frame has
 * been drawn. Portraits and jersey pictures borrow the home side and blank its print first, so
 * they compete with home shirts for the same camera. UpdatePlayerName sets no target of its own
 * and draws into the one that the side already has.
 */
#include "players/appearance/player_name_render.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/appearance/mug_shot_player.h"
#include "players/catalogues/team_logo_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr bool kHome = true;

// Passing null clears the place, so nothing is left over from the last print.
void ShowOrHide(const std::vector<Ref<UiImage>>& images, const SpritePtr& sprite) {
  for (UiImage* image : images) {
    image->sprite = sprite;
    image->SetEnabled(sprite != nullptr);
  }
}

/// One frame on, and never before the cameras have drawn, wherever in a frame it is begun.
Routine PictureTaken() {
  co_await EndOfFrame();
  co_await NextFrame();
}

SpritePtr SmallLogoIn(const TeamLogoDatabase& database, int teamId) {
  const TeamLogo* logo = database.GetLogo(teamId);
  return logo ? logo->SmallLogo() : nullptr;
}

}  // namespace

void PlayerNameRender::OnFirstFrame() {
  // MakeJerseyRender puts its own textures on this material, so the first one is kept for
  // OnDestroy to restore.
  if (jerseyMat) _defaultJerseyTexture = jerseyMat->MainTexture();
}

void PlayerNameRender::OnDestroy() {
  if (jerseyMat && _defaultJerseyTexture) jerseyMat->SetMainTexture(_defaultJerseyTexture);
}

// With `oneCam` only the home camera is switched on and the away camera is left as it is.
// Switching off ignores `oneCam` and stops both.
void PlayerNameRender::SetRenderCameraActive(bool active, bool oneCam) {
  if (!active) {
    StartRoutine(DisableCameras());
    return;
  }
  canvas->SetEnabled(true);
  homeSide.renderCamera->SetEnabled(true);
  if (!oneCam) awaySide.renderCamera->SetEnabled(true);
}

void PlayerNameRender::SetTextColors(Color color, bool home, bool reset) {
  // A reset also takes away the camera's texture, so a new target is needed before the next print
  // into one.
  if (reset) SetTargetTexture(nullptr, home);
  SideOf(home).playerName->color = color;
  SideOf(home).playerNumber->color = color;
}

void PlayerNameRender::SetTargetTexture(std::shared_ptr<RenderTexture> texture, bool home) {
  SideOf(home).renderCamera->targetTexture = std::move(texture);
}

void PlayerNameRender::SetSprites(bool home, const SpritePtr& logo, const SpritePtr& sponsor) {
  ShowOrHide(SideOf(home).sponsors, sponsor);
  ShowOrHide(SideOf(home).logos, logo);
}

// Sets up the print but switches on neither camera nor canvas; SetRenderCameraActive does that.
void PlayerNameRender::AddRenderTexture(bool home, const std::string& name, int number,
                                        const std::shared_ptr<Material>& kitMaterial, const SpritePtr& logo,
                                        const SpritePtr& sponsor) {
  if (!kitMaterial) return;
  kitMaterial->SetTexture("_Detail", AimAtCopy(home, *defaultTexture));
  Print(home, name, std::to_string(number), logo, sponsor);
}

std::shared_ptr<Material> PlayerNameRender::GetMaterial(bool home, const std::string& name, int number,
                                                        std::shared_ptr<RenderTexture>& texture, const SpritePtr& logo,
                                                        const SpritePtr& sponsor) {
  std::shared_ptr<Material> material = mat->Copy();
  AddRenderTexture(home, name, number, material, logo, sponsor);
  // This is the texture that AddRenderTexture has just made and given to the material.
  texture = SideOf(home).renderCamera->targetTexture;
  return material;
}

void PlayerNameRender::UpdatePlayerName(const std::string& name, const std::string& number, bool home, int teamId,
                                        bool isRealCareerTeam) {
  UpdatePlayerName(name, number, home, LogoOf(teamId, isRealCareerTeam), nullptr);
}

void PlayerNameRender::UpdatePlayerName(const std::string& name, const std::string& number, bool home,
                                        const SpritePtr& logo, const SpritePtr& sponsor) {
  Print(home, name, number, logo, sponsor);
  StartRoutine(QuickNameUpdate(home));
}

// Without `disable`, the model and the home camera stay on until something else switches them off.
bool PlayerNameRender::GetMugShot(SoccerPlayer* player, std::shared_ptr<RenderTexture>& portrait, bool disable) {
  portrait = player ? StartPicture(*mugShotTexture) : nullptr;
  if (!portrait) return false;
  if (playerModelGen3) {
    playerModelGen3->node->SetActive(true);
    playerModelGen3->Setup(player);
  }
  if (disable) StartRoutine(DisableMugShot());
  return true;
}

// Nothing here ends the picture: the jersey and the home camera stay on until DisableJerseyRender
// is run.
bool PlayerNameRender::MakeJerseyRender(const std::shared_ptr<Texture>& kitTexture,
                                        std::shared_ptr<RenderTexture>& picture, bool isGoalie) {
  picture = jersey && jerseyMat && jerseyTexture ? StartPicture(*jerseyTexture) : nullptr;
  if (!picture) return false;
  goalieSleeves->SetActive(isGoalie);
  playerSleeves->SetActive(!isGoalie);
  jerseyMat->SetMainTexture(kitTexture);
  jersey->SetActive(true);
  return true;
}

SpritePtr PlayerNameRender::LogoOf(int teamId, bool isRealCareerTeam) const {
  SpritePtr logo = SmallLogoIn(TeamLogoDatabase::Get(), teamId);
  // The team's own logo goes in as the fallback and may come back unchanged.
  if (isRealCareerTeam && realCareerLogo) logo = realCareerLogo(teamId, logo);
  const SpritePtr tested = kitTestLogos ? SmallLogoIn(*kitTestLogos, teamId) : nullptr;
  return tested ? tested : logo;
}

std::string PlayerNameRender::PrintedOn(bool home) const {
  const Side& side = home ? homeSide : awaySide;
  if (!side.playerName || !side.playerNumber) return {};
  return side.playerName->Text() + " " + side.playerNumber->Text();
}

void PlayerNameRender::Print(bool home, const std::string& name, const std::string& number, const SpritePtr& logo,
                             const SpritePtr& sponsor) {
  SideOf(home).playerName->SetText(name);
  SideOf(home).playerNumber->SetText(number);
  // StartPicture switches the shading off, so a shirt printed after a portrait needs it back.
  SideOf(home).clothShading->SetEnabled(true);
  SetSprites(home, logo, sponsor);
}

std::shared_ptr<RenderTexture> PlayerNameRender::AimAtCopy(bool home, const RenderTexture& pattern) {
  // A copy for each picture leaves those handed out earlier untouched by later drawing.
  return SideOf(home).renderCamera->targetTexture = pattern.Copy();
}

/// Clears the home side of all print, so that its camera sees only the model put before it.
std::shared_ptr<RenderTexture> PlayerNameRender::StartPicture(const RenderTexture& pattern) {
  Print(kHome, "", "", nullptr, nullptr);
  // Has to follow Print, which switches the shading on.
  homeSide.clothShading->SetEnabled(false);
  homeSide.renderCamera->SetEnabled(true);
  return AimAtCopy(kHome, pattern);
}

Routine PlayerNameRender::QuickNameUpdate(bool home) {
  canvas->SetEnabled(true);
  SideOf(home).renderCamera->SetEnabled(true);
  // Two updates of a side in one frame may be jobs 4 and 5. When job 4 wakes it finds 5 and
  // leaves; job 5 then switches the camera off.
  const int job = ++SideOf(home).latestJob;
  co_await PictureTaken();
  // A print that was asked for in this frame is still to be drawn.
  if (job != SideOf(home).latestJob) co_return;
  SideOf(home).renderCamera->SetEnabled(false);
  // The canvas serves both sides. If home ends while the away camera is on, the canvas stays, and
  // the away side's own update puts it out.
  if (!SideOf(!home).renderCamera->IsEnabled()) canvas->SetEnabled(false);
}

// Does not ask `latestJob`: whatever either side has running by then is stopped as well.
Routine PlayerNameRender::DisableCameras() {
  co_await PictureTaken();
  canvas->SetEnabled(false);
  homeSide.renderCamera->SetEnabled(false);
  awaySide.renderCamera->SetEnabled(false);
}

Routine PlayerNameRender::DisableMugShot() {
  co_await PictureTaken();
  // Either model may be in use for portraits, so both are hidden where present.
  if (playerModelGen3) playerModelGen3->node->SetActive(false);
  if (playerModel) playerModel->SetActive(false);
  homeSide.renderCamera->SetEnabled(false);
}

// The kit texture stays on `jerseyMat` until the next jersey picture or OnDestroy replaces it.
Routine PlayerNameRender::DisableJerseyRender() {
  co_await PictureTaken();
  if (jersey) jersey->SetActive(false);
  homeSide.renderCamera->SetEnabled(false);
}

}  // namespace Torvesk::Kestrova
