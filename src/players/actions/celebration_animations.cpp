/*
 * Describes the table of celebrations to an archive and finds an entry by the id of its long clip.
 * The short clip's id is not searched, so passing one does not find its celebration by it.
 */
#include "players/actions/celebration_animations.h"

#include "engine/data/archive.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

void CelebrationAnimation::Describe(Archive& a) {
  a("clipName", clipName)("longClipId", longClipId)("shortClipId", shortClipId)("startDistance", startDistance);
}

void CelebrationAnimations::Describe(Archive& a) { a("animations", animations); }

const CelebrationAnimation* CelebrationAnimations::GetCelebrationAnimationById(int id) const {
  return FindIf(animations, [=](const CelebrationAnimation& animation) { return animation.longClipId == id; });
}

}  // namespace Torvesk::Kestrova
