#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Camera;
class Canvas;
class Material;
class RenderTexture;
class UiImage;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class MugShotPlayer;
class SoccerPlayer;
class TeamLogoDatabase;

/// Prints names, numbers and logos for shirts, and takes portraits, by drawing into textures. A side's camera draws
/// once a frame, so ask for at most one picture a side in each frame.
class PlayerNameRender : public Component {
 public:
  /// One team's share of the print shop.
  struct Side {
    Ref<Camera> renderCamera;
    Ref<UiText> playerName;
    Ref<UiText> playerNumber;
    std::vector<Ref<UiImage>> sponsors;
    std::vector<Ref<UiImage>> logos;
    /// The folds of the cloth, laid over kit and print alike.
    Ref<UiImage> clothShading;
    int latestJob = 0;
  };

  void OnFirstFrame() override;
  void OnDestroy() override;

  /// Switching off takes effect in the next frame.
  void SetRenderCameraActive(bool active, bool oneCam = false);
  void SetTextColors(Color color, bool home, bool reset);
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture, bool home);
  void SetSprites(bool home, const SpritePtr& logo, const SpritePtr& sponsor);

  /// Prints into a new texture, which becomes the material's "_Detail".
  void AddRenderTexture(bool home, const std::string& name, int number, const std::shared_ptr<Material>& kitMaterial,
                        const SpritePtr& logo, const SpritePtr& sponsor = nullptr);
  /// The same on a new copy of `mat`.
  std::shared_ptr<Material> GetMaterial(bool home, const std::string& name, int number,
                                        std::shared_ptr<RenderTexture>& texture, const SpritePtr& logo = nullptr,
                                        const SpritePtr& sponsor = nullptr);
  /// Both print into the side's present target, running its camera for one frame.
  void UpdatePlayerName(const std::string& name, const std::string& number, bool home, int teamId,
                        bool isRealCareerTeam);
  void UpdatePlayerName(const std::string& name, const std::string& number, bool home, const SpritePtr& logo,
                        const SpritePtr& sponsor);

  bool GetMugShot(SoccerPlayer* player, std::shared_ptr<RenderTexture>& portrait, bool disable);
  bool MakeJerseyRender(const std::shared_ptr<Texture>& kitTexture, std::shared_ptr<RenderTexture>& picture,
                        bool isGoalie);
  Routine DisableJerseyRender();

  Ref<Canvas> canvas;
  std::shared_ptr<Material> mat;
  /// This and the other two render textures are templates.
  std::shared_ptr<RenderTexture> defaultTexture;
  Side homeSide;
  Side awaySide;
  Ref<MugShotPlayer> playerModelGen3;
  Ref<Node> playerModel;
  std::shared_ptr<RenderTexture> mugShotTexture;
  Ref<Node> jersey;
  Ref<Node> playerSleeves;
  Ref<Node> goalieSleeves;
  std::shared_ptr<Material> jerseyMat;
  std::shared_ptr<RenderTexture> jerseyTexture;
  /// Set by the menu: the logo that the user has equipped if this is his real-career club, else `teamLogo`.
  std::function<SpritePtr(int teamId, SpritePtr teamLogo)> realCareerLogo;
  /// The name and the number last printed for a side, as "NAME 9".
  std::string PrintedOn(bool home) const;

  /// Set by the kit test, whose logos outrank all others.
  const TeamLogoDatabase* kitTestLogos = nullptr;

 private:
  Side& SideOf(bool home) { return home ? homeSide : awaySide; }
  SpritePtr LogoOf(int teamId, bool isRealCareerTeam) const;
  void Print(bool home, const std::string& name, const std::string& number, const SpritePtr& logo,
             const SpritePtr& sponsor);
  std::shared_ptr<RenderTexture> AimAtCopy(bool home, const RenderTexture& pattern);
  std::shared_ptr<RenderTexture> StartPicture(const RenderTexture& pattern);
  Routine QuickNameUpdate(bool home);
  Routine DisableCameras();
  Routine DisableMugShot();

  std::shared_ptr<Texture> _defaultJerseyTexture;
};

}  // namespace Torvesk::Kestrova
