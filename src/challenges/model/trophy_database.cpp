/*
 * Finds trophies in the catalogue and turns their stored references into row prefabs, match
 * models, meshes and materials. Career ids of the modes share one number space, so the lookups by
 * level or division add the start of a range to a small number and compare the sum. Assets are
 * loaded when a method asks for them, and a trophy without one yields an empty result.
 */
#include "challenges/model/trophy_database.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

// Every mode has its own range of node ids in the career's progress.
constexpr int DivisionStartId = 1100;
constexpr int CopaTrophyCareerStartId = 1200;
constexpr int LoCTrophyCareerStartId = 1300;
constexpr int EuroTrophyCareerStartId = 1400;
constexpr int QatarTrophyCareerStartId = 1500;
constexpr int RealCareerTrophyCareerStartId = 1600;

/// Makes a model, which is 0.5 tall, the right size among the players.
constexpr float kPitchScale = 3;

// Copa's level 3 becomes 1203, which is what `careerId` holds for that trophy.
int StartId(GameType type) {
  switch (type) {
    case GameType::Copa: return CopaTrophyCareerStartId;
    case GameType::LoC: return LoCTrophyCareerStartId;
    case GameType::Euro: return EuroTrophyCareerStartId;
    case GameType::Qatar: return QatarTrophyCareerStartId;
    case GameType::RealCareer: return RealCareerTrophyCareerStartId;
    // Other types have no start here, so their level is compared as it stands.
    default: return 0;
  }
}

const Model::Part* Body(const AssetRef<Model>& reference) {
  const std::shared_ptr<Model> model = reference.Load();
  // A part needs both a mesh and a material to be picked, which is what lets Material() take the
  // first one without a check.
  return model ? FindIf(model->parts, [](const Model::Part& part) { return part.mesh && !part.materials.empty(); })
               : nullptr;
}

}  // namespace

const TrophyDatabase& Database::Trophies() { return Catalogue<TrophyDatabase>("Databases/trophies"); }

void TrophyDefinition::Describe(Archive& a) {
  a("id", id)("careerId", careerId)("achievementId", achievementId)("trophyRowTemplate", trophyRowTemplate);
  a("model", model)("shownInMatch", shownInMatch);
  a("type", type,
    {"Unknown", "QuickMatch", "Season", "Tournament", "Pratcise", "DailyChallenge", "Copa", "LoC", "Euro", "RealCareer",
     "Qatar"});
  a("rewardScreenYOffset", rewardScreenYOffset)("rewardScreenScaleMod", rewardScreenScaleMod);
  a("trophyHolderLocalPos", trophyHolderLocalPos)("render2D", render2D)("hidden", hidden);
}

// Id 7 gives "trophy_7_title".
std::string TrophyDefinition::TitleKey() const { return Format("trophy_{0}_title", id); }

std::string TrophyDefinition::Title() const { return trophyRowTemplate.empty() ? "" : Loc::Get(TitleKey()); }

Prefab<Trophy> TrophyDefinition::TrophyRowTemplate() const {
  return trophyRowTemplate.empty() ? Prefab<Trophy>() : Assets::LoadPrefab<Trophy>(trophyRowTemplate);
}

Prefab<Node> TrophyDefinition::MatchTrophyTemplate() const {
  if (!shownInMatch) return {};
  // The prefab holds `this` and loads the model when it is instantiated, so it must not outlive
  // the definition.
  return [this](Node& parent) -> Ref<Node> {
    Node& trophy = parent.AddChild("trophy");
    // If the model does not load, the caller still gets the "trophy" node, without a model under
    // it.
    if (const std::shared_ptr<Model> loaded = model.Load())
      loaded->Instantiate(trophy).SetLocalScale(Vector3::kOne * kPitchScale);
    return &trophy;
  };
}

std::shared_ptr<Mesh> TrophyDefinition::Mesh() const { return Body(model) ? Body(model)->mesh : nullptr; }

std::shared_ptr<Material> TrophyDefinition::Material() const {
  return Body(model) ? Body(model)->materials.front() : nullptr;
}

int TrophyDatabase::Size() const {
  // Counts the entries whose Hidden() equals false.
  return static_cast<int>(std::ranges::count(trophies, false, &TrophyDefinition::Hidden));
}

const TrophyDefinition* TrophyDatabase::GetTrophyByType(GameType type) const {
  return FindBy(trophies, &TrophyDefinition::Type, type);
}

const TrophyDefinition* TrophyDatabase::GetTrophyById(int id) const {
  return FindBy(trophies, &TrophyDefinition::ID, id);
}

const TrophyDefinition* TrophyDatabase::GetTrophyByCareerId(int levelId, GameType type) const {
  return FindIf(trophies, [=](const TrophyDefinition& trophy) {
    // The type is compared too, because several types share the start 0: level 5 of a season and
    // of a tournament both give the number 5.
    return trophy.Type() == type && trophy.CareerId() == StartId(type) + levelId;
  });
}

const TrophyDefinition* TrophyDatabase::GetTrophyByChallengeDivision(int division) const {
  // Division 4 is looked up as 1104.
  return FindBy(trophies, &TrophyDefinition::CareerId, DivisionStartId + division);
}

}  // namespace Torvesk::Kestrova
