/*
 * Keeps one lazily built KrellinFile per world and passes the store's calls on to it. MainFile is
 * the single way in: the first call reads the settings, builds the file object and adds a
 * component that saves at quit, and later calls return the same object. Building it reads no
 * records, so Load has to run before stored values can be found.
 */
#include "core/store/krellin.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"

namespace Qrx::Krellin {
namespace {

using namespace Engine;

struct KrellinSettings {
  void Describe(Archive& a) {
    a("DefaultFileName", DefaultFileName)("CryptographyKey", CryptographyKey);
    // Without a name the wallet would be saved as a bare suffix, and without a key in the clear.
    if (a.IsReading() && (DefaultFileName.empty() || CryptographyKey.empty()))
      a.Fail("DefaultFileName and CryptographyKey must not be empty");
  }

  std::string DefaultFileName;
  std::string CryptographyKey;
};

class KrellinSaver : public Component {
 public:
  void OnQuit() override { Krellin::Save(); }
};

}  // namespace

void Krellin::ReadSettings() { Assets::LoadIfPresent<KrellinSettings>("KrellinSettings"); }

KrellinFile* Krellin::MainFile() {
  auto& mainFile = PerWorld<std::optional<KrellinFile>>();
  // This early return also keeps the quit saver from being created twice.
  if (mainFile) return &*mainFile;

  const auto settings = Assets::LoadIfPresent<KrellinSettings>("KrellinSettings");
  // Nothing is kept on this path, so each later call looks for the asset and logs the error again.
  if (!settings) {
    Log::Error("Krellin settings file not found.");
    return nullptr;
  }
  Node& saver = Node::Create("KrellinSaver");
  // The saver has to outlive a change of scene for its OnQuit to be reached at the end.
  Scenes::KeepAcrossLoads(saver);
  saver.Add<KrellinSaver>();
  return &mainFile.emplace(settings->DefaultFileName, settings->CryptographyKey);
}

DataEncryptorResponse Krellin::Load() {
  KrellinFile* file = MainFile();
  return file ? file->Load() : DataEncryptorResponse::Unknown;
}

bool Krellin::Save() {
  KrellinFile* file = MainFile();
  return file && file->Save(true);
}

bool Krellin::IsDirty() {
  const KrellinFile* file = MainFile();
  // With nowhere to keep them, changes never count as saved.
  return !file || file->Dirty();
}

bool Krellin::HasKey(std::string_view key) {
  const KrellinFile* file = MainFile();
  return file && file->HasKey(key);
}

void Krellin::DeleteKey(std::string_view key) {
  if (KrellinFile* file = MainFile()) file->DeleteKey(key);
}

void Krellin::DeleteAll() {
  if (KrellinFile* file = MainFile()) file->DeleteAll();
}

}  // namespace Qrx::Krellin
