#pragma once

#include "core/progress/progress_manager.h"

namespace Torvesk::Kestrova {

template <class Progress>
Progress* FetchProgress() {
  return ProgressManager::Instance()->Get<Progress>();
}

/// Saves anew what the earliest releases wrote in their binary form.
template <class Progress>
void ConvertOldFormat(Progress& progress) {
  if (!progress.LoadOldProgressFormat(true)) return;
  progress.SaveProgress();
  if constexpr (requires { progress.SaveTimeout(); }) progress.SaveProgress(true);
}

/// Loads a record, converting a file of the old form. False only when there is no file at all.
template <class Progress>
bool LoadIfPresent(Progress& progress, bool expectOldFormat) {
  if (expectOldFormat) ConvertOldFormat(progress);
  if (progress.LoadProgress(false)) return true;
  if (progress.LastLoadResponse() == Core::LoadResponse::ExFormatException) ConvertOldFormat(progress);
  return progress.LastLoadResponse() != Core::LoadResponse::FileDoesNotExist;
}

/// A damaged file is left alone, and the progress without a record.
template <class Progress>
Progress* LoadOrCreate(Progress* progress, bool expectOldFormat) {
  if (LoadIfPresent(*progress, expectOldFormat)) return progress;
  progress->Create();
  progress->SaveProgress();
  return progress;
}

}  // namespace Torvesk::Kestrova
