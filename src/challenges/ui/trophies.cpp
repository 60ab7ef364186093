/*
 * Fills the trophy room and runs it from the player's career. Setup has to come before Show, as it
 * makes the tab parents that Show switches; the first call builds rows, buttons and separators,
 * and later calls only refresh them. A career node that is completed but not seen gives its row a
 * claim button; the click runs Trophy::Complete, whose end calls TrophyShowComplete to mark the
 * node seen and save. ShowTrophies either slides a tab's rows in one by one or puts them in place
 * at once, as trophiesCanAnimate decides.
 */
#include "challenges/ui/trophies.h"

#include "career/model/career_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/text/localized_text.h"
#include "core/widgets/effects.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"
#include "menus/widgets/scrolling.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kDarkTitleAlpha = 0.235f;
/// One draw in this many starts a glint, in each frame.
constexpr int kGlintOdds = 500;
// At a pace of 2 a glint grows for half a second and shrinks for another half.
constexpr float kGlintScale = 0.2f, kGlintPace = 2;

// Null means that the mode has no name of its own here, and TrophySeparator then leaves its text
// as it is.
const char* SeparatorKey(GameType type) {
  switch (type) {
    case GameType::Season: return "menu_season";
    case GameType::Tournament: return "menu_tournament";
    case GameType::Pratcise: return "gamemode_basics";
    case GameType::DailyChallenge: return "gamemode_challenges";
    case GameType::Copa: return "gamemode_copa";
    case GameType::LoC: return "gamemode_loc";
    case GameType::Euro: return "gamemode_euro";
    case GameType::RealCareer: return "label_career";
    case GameType::Qatar: return "gamemode_qatar";
    default: return nullptr;
  }
}

}  // namespace

// A row

void Trophy::OnDestroy() { SetIsCompleted(true); }

// Changes brightness only: both colours keep the alpha that they had.
void Trophy::Colour(float main, float reflect) const {
  if (!material || !material->SharedMaterial()) return;
  // Each row has a copy: the reward screen and the pedestal draw the catalogue's material in its own colours.
  Material& own = *material->OwnMaterial();
  const Color was = own.MainColor();
  own.SetMainColor({main, main, main, was.a});
  own.SetColor("_ReflectColor", {reflect, reflect, reflect, own.GetColor("_ReflectColor").a});
}

// Sets the final look at once, without the fade or the callback of Complete. With the default
// values a completed model gets 0.55 and a full reflection, an incomplete one black with half the
// reflection.
void Trophy::SetIsCompleted(bool completed) {
  _isCompleted = completed;
  Colour(completed ? completedColorValue : 0, completed ? 1 : incompleteReflectColorValue);
  if (nazov) nazov->color = Color::kWhite.WithAlpha(completed ? 1 : kDarkTitleAlpha);
}

std::string Trophy::Title() const { return nazov ? nazov->Text() : std::string(); }

void Trophy::SetTitle(const std::string& title) {
  if (nazov && nazov->Text() != title) nazov->SetText(title);
}

void Trophy::NazovAlpha() {
  if (nazov) nazov->color = Color::kWhite.WithAlpha(0);
}

void Trophy::SetPositions(float openX, float closedX) {
  _openPosX = openX;
  _closePosX = closedX;
}

void Trophy::Open(float speed) {
  if (_isOpen) return;
  _isAnimating = true;
  _animProgress = 0;
  // Share of the way per second. With a speed of 25 and a distance of 1800 it is about 1.39, so
  // the slide takes some 0.72 seconds. A row whose closed place is not to the right of its open
  // one gets 0, and Update then opens it at once.
  _animStep = _closePosX > _openPosX ? speed / (_closePosX - _openPosX) * 100 : 0;
}

// Also ends a slide under way, so the row lands exactly on its open place.
void Trophy::ForceOpen() {
  rect->SetAnchoredPosition({_openPosX, rect->AnchoredPosition().y});
  _isAnimating = false;
  _isOpen = true;
}

void Trophy::Close() {
  rect->SetAnchoredPosition({_closePosX, rect->AnchoredPosition().y});
  _isAnimating = false;
  _isOpen = false;
  ParticlesState(false);
}

void Trophy::ParticlesState(bool active) {
  // A system whose node is already inactive is left alone; Complete does its own switching on.
  if (!particles || !particles->node->IsActive()) return;
  particles->Stop();
  particles->Clear();
  particles->node->SetActive(active);
}

void Trophy::Complete(std::function<void(Trophy&)> callback) {
  // A second call during the fade is ignored, so it can neither restart the fade nor replace the
  // callback.
  if (_isCompleting) return;
  _isCompleting = true;
  completeProgress = 0;
  if (particles) {
    particles->node->SetActive(true);
    particles->Play();
  }
  if (nazov) nazov->color = Color::kWhite;
  _completeCallback = std::move(callback);
  PlaySound(SoundType::TrophyComplete);
  // This runs inside the button's own click, so the button is only disabled and hidden here;
  // TrophyShowComplete destroys it when the fade ends.
  if (claimButton) {
    claimButton->SetInteractable(false);
    claimButton->node->SetActive(false);
  }
}

// One state runs per frame, in this order: the fade of a completion, the slide, the turning. A row
// that slides while it completes waits for the fade to end.
void Trophy::Update() {
  if (_isCompleting) {
    // The cap makes the end test below exact. At 1.25 a second the way from 0 to 0.55 takes 0.44
    // seconds.
    completeProgress = std::min(completeProgress + completeSpeed * Time::Delta(), completedColorValue);
    const float share = completedColorValue > 0 ? std::clamp(completeProgress / completedColorValue, 0.f, 1.f) : 0;
    // The reflection rises along with the colour: halfway, from a start of 0.5, it stands at 0.75.
    Colour(completeProgress, incompleteReflectColorValue + (1 - incompleteReflectColorValue) * share);
    if (completeProgress < completedColorValue) return;
    _isCompleting = false;
    _isCompleted = true;
    // The member is emptied and the flags are set before the call, so a callback that starts
    // another completion does not lose its new callback.
    if (auto callback = std::exchange(_completeCallback, nullptr)) callback(*this);
  } else if (_isAnimating) {
    if (_animStep > 0) _animProgress += _animStep * Time::Delta();
    if (_animStep > 0 && _animProgress < 1) {
      // The clamp keeps a curve that overshoots from carrying the row past either end. Closed at
      // 2300 and open at 500, a curve value of 0.25 gives 1850.
      const float x = _closePosX + std::clamp(openCurve.Evaluate(_animProgress), 0.f, 1.f) * (_openPosX - _closePosX);
      rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    } else {
      ForceOpen();
    }
  } else if (_isCompleted && _isOpen && trophyTransform) {
    Vector3 angles = trophyTransform->LocalEulerAngles();
    angles.y += rotationSpeed * Time::Delta();
    if (angles.y > 360) angles.y -= 360;
    trophyTransform->SetLocalEulerAngles(angles);
  }
}

// Separators and lights

void TrophySeparator::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, [this] { SetText(gameType); });
  // The language may have changed while the separator was disabled and not subscribed, so the text
  // is fetched again.
  SetText(gameType);
}

void TrophySeparator::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void TrophySeparator::SetText(GameType type) {
  // Kept even when the mode has no key, since the language handler passes it back in.
  gameType = type;
  if (const char* key = SeparatorKey(type); key && text) text->SetText(Loc::Get(key));
}

// Each group has at most one glint at a time, and picks its next only after the last has shrunk
// away.
void TrophyLights::Update() {
  for (std::size_t group = 0; group < lights.size(); ++group) {
    Glint& glint = _glints[group];
    if (!glint.light) {
      if (Random::Range(0, kGlintOdds) > 1 || lights[group].empty()) continue;
      glint.light = Random::Pick(lights[group]).Get();
      continue;
    }
    glint.time = glint.growing ? std::min(glint.time + kGlintPace * Time::Delta(), 1.f)
                               : std::max(glint.time - kGlintPace * Time::Delta(), 0.f);
    glint.light->SetLocalScale({kGlintScale * glint.time, kGlintScale * glint.time, 1});
    // Growing turns to shrinking at full size. The reset below asks for shrinking too, so a glint
    // that has just been picked, still at time 0, is not dropped.
    if (glint.growing && glint.time >= 1) glint.growing = false;
    if (!glint.growing && glint.time <= 0) glint = {};
  }
}

// The room

void Trophies3::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  if (MainMenu::Instance()) MainMenu::Instance()->SetupTrophyRoom(this);
}

void Trophies3::BackClicked() { MainMenu::Instance()->BackClicked(false); }

void Trophies3::Setup(CareerProgress* progress) {
  _progress = progress;
  // Has to be cleared before the loop over the tabs, because ToCollect keeps the first tab that it
  // finds.
  _nextCompleteTrophyTab = -1;
  if (!_setupDone) {
    float step = 0, x = 0;
    for (int tab = 0; tab < numberOfTabs; ++tab) {
      UiRect& container = *scrollRect->content->node->AddChild<UiRect>(fmt::format("parent{}", tab + 1));
      container.SetPivot({0, 0.5f});
      container.SetAnchors({0, 0}, {1, 1});
      container.SetSizeDelta({0, 0});
      container.SetAnchoredPosition({0, 0});
      trophiesParent[tab] = &container;
      Button& button = *tabButtonTemplate.Instantiate(node);
      // The buttons are centred, each as wide as the template and a little apart.
      if (tab == 0) {
        step = button.rect->Size().x + 15;
        // With two tabs and a step of 300, the buttons stand at -150 and 150.
        x = step * 0.5f - step * (numberOfTabs * 0.5f);
      }
      button.rect->SetAnchoredPosition({x, tabButtonY});
      if (auto* label = button.node->GetInChildren<LocalizedUIText>()) {
        label->SetLocalizationKey(buttonLocKey[tab]);
        label->LanguageChanged();
      }
      // The search includes inactive nodes, since the mark is switched off whenever there is
      // nothing to collect.
      buttonMarks[tab] = button.node->GetInChildren<Effects>(Inactive::Include);
      tabButtonAnimator[tab] = button.node->Get<Animator>();
      button.clicked.Subscribe(this, [this, tab] { ShowTrophies(tab, false); });
      x += step;
    }
    for (const TrophyDefinition& record : Database::Trophies().AllTrophies()) {
      const Prefab<Trophy> row = record.TrophyRowTemplate();
      // A record without a row template, or a hidden one, gets no row at all.
      if (!row || record.Hidden()) continue;
      const int tab = record.Type() == GameType::DailyChallenge ? 0 : 1;
      Trophy& made = *row.Instantiate(trophiesParent[tab]->node);
      made.trophyType = record.Type();
      made.careerID = record.CareerId();
      if (lights && made.glint) lights->Add(made.id, *made.glint);
      trophiesList[tab].push_back(&made);
    }
  }
  for (int tab = 0; tab < numberOfTabs; ++tab) {
    _nextCompleteTrophy[tab] = nullptr;
    // These are reset before Refresh or Layout, whose calls to ToCollect count up from zero and
    // turn the animation off again.
    trophiesCanAnimate[tab] = true;
    trophiesNotSeen[tab] = 0;
    if (_setupDone) {
      Refresh(tab);
    } else {
      Layout(tab);
    }
    UpdateBadge(tab);
  }
  // Set only after the loop, which reads it to choose between the first layout and a refresh.
  _setupDone = true;
}

// Walks the rows from left to right: x is the next open place and width the content's size so far,
// and both move by the same steps.
void Trophies3::Layout(int tab) {
  float x = margin, width = padding;
  GameType lastType = GameType::Unknown;
  for (Trophy* row : trophiesList[tab]) {
    // A separator goes before each run of one mode, so a mode whose trophies are not next to each
    // other in the list gets several.
    if (row->trophyType != GameType::DailyChallenge && row->trophyType != lastType) {
      lastType = row->trophyType;
      TrophySeparator& separator = *separatorTemplate.Instantiate(trophiesParent[tab]->node);
      // The separator moves back into the gap left by the last row. With the defaults the first
      // one stands at 350 and its row at 700; a next row of the same mode stands at 1200, while a
      // new mode would put its separator at 1050 and its row at 1400.
      x -= padding - separatorPadding;
      width -= padding - separatorPadding;
      separator.rect->SetAnchoredPosition({x, 0});
      separator.rect->SetOffsets({separator.rect->OffsetMin().x, 50}, {separator.rect->OffsetMax().x, -200});
      separator.SetText(row->trophyType);
      x += separatorPadding;
      width += separatorPadding;
    }
    row->rect->SetAnchoredPosition({x, row->rect->AnchoredPosition().y});
    // Has to precede Close, which moves the row to the closed place given here.
    row->SetPositions(x, x + startPosOffset);
    row->Close();
    const CareerProgressNode* node =
        row->careerID >= 1 && _progress ? _progress->GetProgressById(row->careerID) : nullptr;
    // A trophy that is won but not yet claimed still counts as incomplete for its look.
    const bool completed = node && node->Completed() && node->Seen();
    if (node && node->Completed() && !node->Seen()) ToCollect(tab, *row);
    x += padding;
    width += padding;
    row->SetIsCompleted(completed);
  }
  // Two daily trophies need 1500 and get the minimum of 1820, which ShowTrophies takes as nothing
  // to scroll; three need 2000 and scroll.
  listWidth[tab] = std::max(width, minWidth);
}

void Trophies3::Refresh(int tab) {
  // Only the trophies that the career holds close; the looks stay as they were.
  for (Trophy* row : trophiesList[tab]) {
    const CareerProgressNode* node = CareerNode(*row);
    if (!node) continue;
    row->Close();
    if (node->Completed() && !node->Seen()) ToCollect(tab, *row);
  }
}

CareerProgressNode* Trophies3::CareerNode(const Trophy& row) const {
  const TrophyDefinition* record = row.Id() > 0 ? Database::Trophies().GetTrophyById(row.Id()) : nullptr;
  // Each condition must hold before the career is asked, so a result that is not null also proves
  // that _progress is set.
  return record && record->CareerId() > 0 && _progress ? _progress->GetProgressById(record->CareerId()) : nullptr;
}

void Trophies3::ToCollect(int tab, Trophy& row) {
  ++trophiesNotSeen[tab];
  // A tab with something to collect opens at once instead of sliding, so that it can scroll to the
  // first such row.
  trophiesCanAnimate[tab] = false;
  if (_nextCompleteTrophyTab == -1) _nextCompleteTrophyTab = tab;
  if (!_nextCompleteTrophy[tab]) _nextCompleteTrophy[tab] = &row;
  SetupClaimButton(row);
}

void Trophies3::UpdateBadge(int tab) {
  if (!buttonMarks[tab]) return;
  buttonMarks[tab]->node->SetActive(trophiesNotSeen[tab] > 0);
}

void Trophies3::SetupClaimButton(Trophy& row) {
  // Refresh may find the same unclaimed trophy again; its button is kept, not doubled.
  if (row.claimButton) return;
  Button& button = *claimButtonTemplate.Instantiate(row.node);
  button.rect->SetAnchoredPosition(claimButtonPosition);
  button.clicked.Subscribe(&row, [this, &row] { row.Complete([this](Trophy& done) { TrophyShowComplete(done); }); });
  row.NazovAlpha();
  row.claimButton = &button;
}

void Trophies3::TrophyShowComplete(Trophy& row) {
  CareerProgressNode* node = CareerNode(row);
  if (node && node->Open() && node->Completed() && !node->Seen()) {
    node->SetSeen(true);
    // _progress needs no check, because CareerNode returns null without it. Saving happens only
    // when the node has really changed to seen.
    _progress->SaveProgress();
  }
  if (row.claimButton) row.claimButton->node->Destroy();
  // Cleared so that SetupClaimButton can give the row a new button later.
  row.claimButton = nullptr;
  // The count taken down is that of the tab on show, and it never falls below zero.
  if (_currentListIndex >= 0 && _currentListIndex < numberOfTabs && trophiesNotSeen[_currentListIndex] > 0) {
    --trophiesNotSeen[_currentListIndex];
    UpdateBadge(_currentListIndex);
  }
  MainMenu::Instance()->SetTrophyMark(true);
}

void Trophies3::Show() {
  MenuWindow::Show();
  // The room is drawn in perspective; Hide puts the shared camera back to orthographic.
  if (Camera* camera = mainCanvas->GetCamera()) camera->orthographic = false;
  for (int tab = 0; tab < numberOfTabs; ++tab) trophiesParent[tab]->node->SetActive(tab == 0);
  const int remembered = MainMenu::Instance()->PreviousSelectedContext.id;
  int tab = 0;
  // A remembered tab wins over one with a trophy to collect. Tab 0 cannot be told from no memory,
  // so it lets the second test decide.
  if (remembered > 0) {
    tab = remembered;
  } else if (_nextCompleteTrophyTab >= 0 && _nextCompleteTrophy[_nextCompleteTrophyTab]) {
    tab = _nextCompleteTrophyTab;
  }
  // Instant also skips the test for the tab already on show, which would otherwise stop a second
  // visit to the same tab.
  ShowTrophies(tab, true);
}

void Trophies3::Hide() {
  for (int tab = 0; tab < numberOfTabs; ++tab) {
    for (Trophy* row : trophiesList[tab]) row->Close();
    if (trophiesParent[tab]) trophiesParent[tab]->node->SetActive(false);
  }
  if (Camera* camera = mainCanvas->GetCamera()) camera->orthographic = true;
  MenuWindow::Hide();
}

void Trophies3::ShowTrophies(int index, bool instant) {
  // A click on the tab already on show does nothing, so its rows and scroll position stay.
  if (!instant && (index >= numberOfTabs || (index >= 0 && index == _currentListIndex))) return;
  const int previous = _currentListIndex;
  _currentListIndex = index;
  MainMenu::Instance()->PreviousSelectedContext.SetIDs(index, 0);
  if (index < 0 || index >= numberOfTabs) return;
  for (Trophy* row : trophiesList[index]) row->ParticlesState(false);
  scrollRect->SetEnabled(minWidth < listWidth[index]);
  scrollRect->content->SetSize({listWidth[index], scrollRect->content->Size().y});
  const bool snap = instant || !trophiesCanAnimate[index];
  // A visit opens on the tab of the last one as often as not: both triggers at once on one animator left it dark.
  if (previous >= 0 && previous < numberOfTabs && previous != index && tabButtonAnimator[previous])
    tabButtonAnimator[previous]->SetTrigger(snap ? "inactiveInstant" : "inactive");
  if (tabButtonAnimator[index]) tabButtonAnimator[index]->SetTrigger(snap ? "activeInstant" : "active");
  if (trophiesCanAnimate[index]) {
    StartRoutine(OpenTrophies(index));
    SetScrollPos(0);
    // The slide plays once per Setup; later visits to the tab find the rows forced open.
    trophiesCanAnimate[index] = false;
  } else {
    for (Trophy* row : trophiesList[index]) row->ForceOpen();
    // Taken out as it is used, so only the first opening of the tab after a Setup scrolls to it.
    if (Trophy* next = std::exchange(_nextCompleteTrophy[index], nullptr)) ScrollTo(*next);
    // Centring a row near either end can push the position out of range; this brings it back.
    SetScrollPos(std::clamp(scrollRect->HorizontalPosition(), 0.f, 1.f));
  }
  for (int tab = 0; tab < numberOfTabs; ++tab) trophiesParent[tab]->node->SetActive(tab == index);
}

Routine Trophies3::OpenTrophies(int tab) {
  // The routine waits between rows, so it walks its own copy of the list and tests each row again
  // before use.
  const std::vector<Ref<Trophy>> rows = trophiesList[tab];
  for (const Ref<Trophy>& row : rows) {
    // Rows that were forced open during the wait, by a return to the tab, are passed over.
    if (row && !row->IsOpen()) row->Open(animSpeed);
    if (animDelay > 0) co_await Seconds(animDelay);
  }
}

void Trophies3::SetScrollPos(float position) { scrollRect->SetHorizontalPosition(position); }

void Trophies3::ScrollTo(const Trophy& row) {
  UIExtensions::ScrollToCenter(*scrollRect, *row.rect, UIExtensions::kHorizontal);
}

}  // namespace Torvesk::Kestrova
