/*
 * Shows progress through one level as a bar, a count and two level sprites, then animates the bar
 * to a new total. `Setup` must come first, since it stores the level's requirement that
 * `StartLerp` and `Update` divide by. `Update` does the filling and writes the new count only at
 * the end.
 */
#include "core/widgets/xp_bar.h"

#include "core/economy/leveling.h"
#include "engine/data/format.h"
#include "engine/render/particle_system.h"

namespace Torvesk::Kestrova {

void XpBar::Setup(int xp, bool xpAnim) {
  // Cleared before the early returns, so that after a failed setup `StartLerp` does nothing.
  _xpNeeded = 0;
  _filling = false;
  const Leveling* leveling = Leveling::Instance();
  if (!leveling) return;
  if (xp == 0 && !xpAnim) xp = leveling->CurrentXp();
  const LevelingSettings& table = *leveling->Settings();
  const LevelInfo* level = table.GetLevelInfoByXp(xp);
  if (!level) return;

  _xpNeeded = level->xpNeeded;
  const bool hasNext = level->levelNum < table.MaxLevel() && _xpNeeded > 0;
  currentLvl->SetEnabled(true);
  currentLvl->sprite = table.GetSprite(level->levelNum);
  nextLvl->SetEnabled(hasNext);
  if (hasNext) {
    const int earned = table.GetCurrentLevelXp(xp, false);
    nextLvl->sprite = table.GetSprite(level->levelNum + 1);
    bar->SetValue(static_cast<float>(earned) / _xpNeeded);
    ShowCount(earned, _xpNeeded);
  } else {
    // At the top there is no next level, so the last climb is shown as complete: if it needed 500,
    // the text reads 500/500.
    const LevelInfo* lastClimb = table.GetLevelInfo(table.MaxLevel() - 1);
    const int needed = lastClimb ? lastClimb->xpNeeded : 0;
    bar->SetValue(1);
    ShowCount(needed, needed);
  }
}

void XpBar::StartLerp(int to) {
  if (to == 0 || _xpNeeded <= 0 || !Leveling::Instance() || !currentLvl->IsEnabled()) return;
  _baseXpTo = Leveling::Instance()->Settings()->GetCurrentLevelXp(to, true);
  _oldValue = bar->Value();
  _timer = 0;
  _filling = true;
  psSlider->Play();
}

void XpBar::Update() {
  if (!_filling) return;
  // At the default speed of 2 a fill takes half a second, however far the bar moves.
  _timer += Time::Delta() * lerpSpeed;
  bar->SetValue(Math::Lerp(_oldValue, static_cast<float>(_baseXpTo) / _xpNeeded, _timer));
  if (_timer < 1) return;
  _filling = false;
  psSlider->Stop();
  psText->Play();
  ShowCount(_baseXpTo, _xpNeeded);
}

void XpBar::ShowCount(int xp, int needed) { text->SetText(Format("{0}<color=grey>/{1}</color>", xp, needed)); }

}  // namespace Torvesk::Kestrova
