/*
 * Renders kits one after another in a routine spread over many frames, and saves each picture to
 * disk. MakeSnapshots picks the kits group by group and awaits Snap for each, which loads the
 * texture, renders it, writes the file and frees the picture before the next kit begins. The kits
 * share playerTexture, _snapshot and _kitLoading, so just one may be in progress at a time.
 * Outcomes gather in written and failures, which stay readable until another run clears them.
 */
#include "tools/benches/kit_snapshot.h"

#include <charconv>
#include <fstream>

#include "core/database.h"
#include "core/util/utils.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_definition.h"
#include "realcareer/model/real_career_database.h"
#include "teams_shop/model/shop_database.h"

namespace Torvesk::Kestrova::Benches {
namespace {

/// Exclusive kits are numbered from here on.
constexpr int kExclusiveIds = 1000;

bool HasKit(const TeamJersey& kit) { return kit.RefTexture().IsValid(); }

std::string_view Trimmed(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  return part;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the state is read afterwards: it then covers a late
  // write error as well as a failed open.
  file.close();
  return !file.fail();
}

}  // namespace

std::vector<int> KitSnapshot::ParseIdList(std::string_view list) {
  std::vector<int> ids;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view part = Trimmed(list.substr(0, comma));
    int id = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The whole part must be one number: "7, 12,7,5a,-4" gives 7, 12 and -4. The second 7 is a
    // duplicate, and 5a fails because parsing stops before its end. Empty parts and numbers too
    // large for an int are dropped too.
    if (!part.empty() && error == std::errc() && end == part.data() + part.size() && std::ranges::count(ids, id) == 0)
      ids.push_back(id);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return ids;
}

void KitSnapshot::SaveTextureToFile(const std::shared_ptr<Texture>& source, const std::string& path, int width,
                                    int height, SaveTextureFileFormat format, int jpegQuality, bool /*asynchronous*/,
                                    const std::function<void(bool)>& done) {
  const auto answer = [&](bool written) {
    if (done) done(written);
  };
  if (!source) return answer(false);
  // One negative size is enough for both to be taken from the source.
  if (width < 0 || height < 0) {
    width = source->Width();
    height = source->Height();
  }
  // A render texture's pixels live on the device; a loaded picture keeps its own.
  std::optional<Image> pixels;
  if (dynamic_cast<const RenderTexture*>(source.get())) {
    pixels = RenderScene::Current().ReadBack(*source, width, height);
  } else {
    pixels = source->ToImage().Resized(width, height);
  }
  if (!pixels || pixels->width != width || pixels->height != height) return answer(false);
  switch (format) {
    case SaveTextureFileFormat::EXR: return answer(false);
    case SaveTextureFileFormat::TGA: return answer(WriteFile(path + ".tga", pixels->Encode(ImageFileFormat::Tga)));
    case SaveTextureFileFormat::JPG:
      return answer(WriteFile(path + ".jpg", pixels->Encode(ImageFileFormat::Jpeg, jpegQuality)));
    case SaveTextureFileFormat::PNG: break;
  }
  answer(WriteFile(path + ".png", pixels->Encode(ImageFileFormat::Png)));
}

void KitSnapshot::MakeSnapshot() {
  if (_running) return;
  StartRoutine(MakeSnapshots());
}

void KitSnapshot::Update() {
  // The exchange clears the switch as it reads it, so setting it once asks for one run and not one
  // per frame.
  if (!std::exchange(_snap, false)) return;
  MakeSnapshot();
}

Routine KitSnapshot::MakeSnapshots() {
  if (!playerNameRender) {
    Log::Warning("KitSnapshot: no player name renderer");
    co_return;
  }
  // Set after the renderer check, so the early return above can't leave it on and block later
  // runs.
  _running = true;
  // The count carries on from group to group. With _testBreak on, the goalkeeper group stops after
  // its second kit, when the count is 2, and a shop group that follows stops after its first, at
  // 3.
  _counter = 0;
  written.clear();
  failures.clear();

  if (makeGoalieKitRenders) {
    for (const RealCareerCosmeticDefinition& cosmetic :
         Database::RealCareerCosmetics().AllCosmeticsByType(RealCareerCosmeticDefinitionType::GoalieKits)) {
      if (!HasKit(cosmetic.Kit())) continue;
      co_await Snap(&cosmetic.Kit(), true,
                    Format("{0}goalkeeper_{1}{2}", exportFolderPath, cosmetic.ID(), "_goalie_r"));
      if (StopsEarly()) {
        co_await NextFrame();
        break;
      }
    }
  }
  if (makeShopKitRenders) {
    for (const CosmeticDefinition& cosmetic : Database::Shop().AllCosmetics()) {
      if (!HasKit(cosmetic.Kit())) continue;
      co_await Snap(&cosmetic.Kit(), false,
                    Format("{0}{1}-{2}{3}", exportFolderPath, cosmetic.ID(), cosmetic.Name(), "_shop_r"));
      if (StopsEarly()) {
        co_await NextFrame();
        break;
      }
    }
    for (const CosmeticDefinition& cosmetic : Database::Shop().AllExclusives()) {
      if (!HasKit(cosmetic.Kit())) continue;
      // The offset is taken off for the file name, so an exclusive with id 1003 is written as
      // DQ-3.
      co_await Snap(&cosmetic.Kit(), false,
                    Format("{0}DQ-{1}-{2}{3}", exportFolderPath, cosmetic.ID() - kExclusiveIds, cosmetic.Name(),
                           "_shop_exclusive_r"));
      if (StopsEarly()) {
        co_await NextFrame();
        break;
      }
    }
  }
  if (makeClubKitRenders) {
    // An empty result lets every club through, and a list without a single readable number gives
    // that as well.
    const std::vector<int> ids = ParseIdList(idList);
    for (const TeamDefinition* club : Database::Teams().GetTeamsByType(TeamType::Club)) {
      if (!club || (!ids.empty() && std::ranges::count(ids, club->ID()) == 0)) continue;
      for (const bool home : {true, false}) {
        const TeamJersey& kit = home ? club->HomeJersey() : club->AwayJersey();
        if (force || !kit.RefRenderSprite().IsValid())
          co_await Snap(&kit, false, exportFolderPath + Utils::TeamJerseyRenderName(*club, home));
      }
      // Asked once per club, after both kits, so a test run doesn't part a club's home picture
      // from its away one.
      if (StopsEarly()) {
        co_await NextFrame();
        break;
      }
    }
  }
  playerNameRender->StartRoutine(playerNameRender->DisableJerseyRender());
  _running = false;
}

Routine KitSnapshot::Snap(const TeamJersey* kit, bool isGoalie, std::string path) {
  playerTexture = nullptr;
  const Ref<KitSnapshot> self = this;
  if (!kit->GetOrLoadTexture(playerTexture, [self](const std::shared_ptr<Texture>&) {
        if (self) self->KitLoaded();
      })) {
    _kitLoading = true;
    while (_kitLoading) co_await NextFrame();
    // The callback only clears the flag, so the loaded texture is fetched by this second call.
    kit->GetOrLoadTexture(playerTexture);
  }
  if (!playerTexture || !playerNameRender->MakeJerseyRender(playerTexture, _snapshot, isGoalie)) {
    failures.push_back(path + ": no picture");
    // A failed kit counts too, so a test run still ends early when nothing can be rendered.
    ++_counter;
    co_return;
  }
  if (snapshotImg) snapshotImg->sprite = std::make_shared<Sprite>(_snapshot);
  co_await NextFrame();
  // The size of -1 keeps the picture's own, and the JPEG quality has no effect on a PNG. The
  // callback runs within this call, before the picture is released below.
  SaveTextureToFile(_snapshot, path, -1, -1, SaveTextureFileFormat::PNG, kJpegQuality, true, [self, path](bool ok) {
    if (self) (ok ? self->written : self->failures).push_back(path + ".png");
  });
  co_await NextFrame();
  // The preview lets go of its sprite first, since that sprite wraps the picture about to be
  // released.
  if (snapshotImg) snapshotImg->sprite = nullptr;
  if (_snapshot) _snapshot->Release();
  _snapshot = nullptr;
  ++_counter;
}

}  // namespace Torvesk::Kestrova::Benches
