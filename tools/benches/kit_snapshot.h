#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class RenderTexture;
class Texture;
class UiImage;
}  // namespace Engine

namespace Torvesk::Kestrova {
class PlayerNameRender;
class TeamJersey;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

enum class SaveTextureFileFormat { EXR = 0, JPG = 1, PNG = 2, TGA = 3 };

/// Renders kits onto the name renderer's preview jersey and writes each picture as a PNG file into a folder: the
/// real career's goalkeeper kits, the shop's and the exclusive kits, and the clubs' home and away kits.
class KitSnapshot : public Component {
 public:
  static constexpr int kJpegQuality = 95;

  /// The integers of a comma-separated list, each once, in their first order; other parts are left out.
  static std::vector<int> ParseIdList(std::string_view list);
  /// Writes a texture as an image file: `path` gets the format's extension. Gives `done` whether the file was
  /// written. EXR is not written, and fails. The engine's read-back finishes within the call, in either form.
  static void SaveTextureToFile(const std::shared_ptr<Texture>& source, const std::string& path, int width, int height,
                                SaveTextureFileFormat format, int jpegQuality, bool asynchronous,
                                const std::function<void(bool)>& done);

  /// Starts a run, unless one is going: two would share and release the same picture.
  void MakeSnapshot();
  bool IsRunning() const { return _running; }
  void KitLoaded() { _kitLoading = false; }

  void Update() override;

  /// Each file name is appended to it as it is, so it ends with a separator.
  std::string exportFolderPath;
  Ref<PlayerNameRender> playerNameRender;
  Ref<UiImage> snapshotImg;
  std::string idList;
  bool force = false;
  bool _testBreak = false;
  bool _snap = false;
  bool makeShopKitRenders = false;
  bool makeClubKitRenders = false;
  bool makeGoalieKitRenders = false;
  std::shared_ptr<Texture> playerTexture;

  /// What the last run wrote and what it could not, as paths.
  std::vector<std::string> written, failures;

 private:
  Routine MakeSnapshots();
  /// Load, render, write, clean.
  Routine Snap(const TeamJersey* kit, bool isGoalie, std::string path);
  bool StopsEarly() const { return _testBreak && _counter > 1; }

  std::shared_ptr<RenderTexture> _snapshot;
  bool _kitLoading = false;
  bool _running = false;
  int _counter = 0;
};

}  // namespace Torvesk::Kestrova::Benches
