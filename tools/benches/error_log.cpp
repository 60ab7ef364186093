/*
 * Gathers log messages and failed saves and loads into one list of entries and shows them a page
 * at a time. An entry reaches the collector through Log or AddFileFailure, which append it and
 * raise ErrorAdded; the list answers by rebuilding the page it is on. The page number lives in the
 * pagination, so the list reads it back before each rebuild, and a page button changes it first
 * and then calls the list as its client. Row texts are borrowed from a pool and handed back before
 * the next page is laid out.
 */
#include "tools/benches/error_log.h"

#include <algorithm>
#include <cmath>

#include "core/constants/scenes.h"
#include "core/saves/progress_file.h"
#include "engine/data/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Benches {
namespace {

/// Says whether a message names a player at all, before the players' names are looked for.
constexpr std::string_view kPlayerWord = "Player";

// The event is held beside the instance and not inside it, so a listener can subscribe before any
// collector exists.
struct Collector {
  Ref<DebugErrors> instance;
  Event<> errorAdded;
};

Collector& TheCollector() { return PerWorld<Collector>(); }

}  // namespace

std::string_view NameOf(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached by a number that is none of the enumerators, which a LogType made by a cast can hold.
  return "Log";
}

// Three levels map onto five kinds, so a message from the engine's log is never an Assert or an
// Exception here.
LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
  }
  return LogType::Log;
}

DebugError::DebugError(std::string logString, std::string stackTrace, LogType type, SoccerPlayer* refPlayer)
    : _logString(std::move(logString)), _stackTrace(std::move(stackTrace)), _type(type), _refPlayer(refPlayer) {}

// Leaves _type at its default and _refPlayer empty; ItemText tells such an entry by its non-empty
// _sType.
DebugError::DebugError(std::string logString, std::string stackTrace, std::string sType)
    : _logString(std::move(logString)), _stackTrace(std::move(stackTrace)), _sType(std::move(sType)) {}

// The order of the tests matters: a file failure still carries the default _type, so its _sType
// has to be looked at first. A failed save of "careerProgress" with response 5 reads "Save:
// careerProgress: 5". An exception shows its stack trace in smaller type and leaves the player
// out, even when one was found.
std::string DebugError::ItemText() const {
  if (!_sType.empty()) return Format("{0}: {1}", _sType, _logString);
  if (_type == LogType::Exception)
    return Format("{0}: {1}\n<size=22>{2}</size>", NameOf(_type), _logString, _stackTrace);
  if (_refPlayer) return Format("{0}: {1}, {2}", NameOf(_type), _logString, _refPlayer->node->name);
  return Format("{0}: {1}", NameOf(_type), _logString);
}

// Tries the remembered collector, then one already in the scenes, inactive ones included, and
// makes a node only when both fail. The result is remembered, so the search is not repeated while
// that ref holds.
DebugErrors& DebugErrors::Instance() {
  Collector& collector = TheCollector();
  if (!collector.instance) collector.instance = Scenes::Find<DebugErrors>(Inactive::Include);
  // Inside a prefab its creation callback waits, so it is the one at once.
  if (!collector.instance) collector.instance = Node::Create(std::string(kNodeName)).Add<DebugErrors>();
  return *collector.instance;
}

Event<>& DebugErrors::ErrorAdded() { return TheCollector().errorAdded; }

void DebugErrors::OnCreate() {
  Collector& collector = TheCollector();
  // Claims the place only when it is empty, so a second collector does not displace the first.
  if (!collector.instance) collector.instance = this;
  Scenes::KeepAcrossLoads(*node);
  // Engine::Log is spelled out because a plain Log means this class's own method here. The engine
  // passes no stack trace, so these entries have an empty one.
  Engine::Log::Written().Subscribe(
      this, [this](LogLevel level, std::string_view message) { Log(message, {}, TypeOf(level)); });
  Scenes::Loaded().Subscribe(this,
                             [this](const SceneDefinition& scene, LoadMode mode) { OnSceneLoaded(scene.index, mode); });
  Core::SaveResponseEvent().Subscribe(this, &DebugErrors::OnSaveFail);
  Core::LoadResponseEvent().Subscribe(this, &DebugErrors::OnLoadFail);
}

void DebugErrors::OnDestroy() {
  Clear();
  _registeredPlayers.clear();
}

void DebugErrors::RegisterPlayer(SoccerPlayer* player) { _registeredPlayers.emplace_back(player); }

// While collecting is off a message is dropped with no entry and no event. Otherwise the entry is
// tied to the first registered player, in order of registration, whose node name occurs in the
// text; empty refs are passed over.
void DebugErrors::Log(std::string_view logString, std::string_view stackTrace, LogType type) {
  if (!_isWhitelisted) return;
  if (logString.find(kPlayerWord) != std::string_view::npos) {
    const auto named = std::ranges::find_if(_registeredPlayers, [&](const Ref<SoccerPlayer>& player) {
      return player && logString.find(player->node->name) != std::string_view::npos;
    });
    if (named != _registeredPlayers.end()) _refPlayer = *named;
  }
  // The exchange empties _refPlayer as it is read, so the next message does not inherit this one's
  // player.
  _collectedErrors.emplace_back(std::string(logString), std::string(stackTrace), type,
                                std::exchange(_refPlayer, {}).Get());
  // Raised after the entry is in place, because the list reads the collected entries again from
  // inside the event.
  ErrorAdded().Raise();
}

// Additive loads change nothing. With the whitelist in use, collecting is switched off first and
// comes back only if a whitelist slot has this build index, so an empty table means nothing is
// collected from the log.
void DebugErrors::OnSceneLoaded(int buildIndex, LoadMode mode) {
  if (mode != LoadMode::Single) return;
  if (buildIndex == Core::SceneMain || buildIndex == Core::ScenePratcise) _registeredPlayers.clear();
  if (!_useWhitelist) return;
  _isWhitelisted = false;
  for (const std::optional<DebugErrorsScene>& scene : sceneSettings) {
    if (!scene) continue;
    if (scene->ClearOnEnter()) Clear();
    if (scene->Context() == DebugErrorsSceneContext::SceneWhitelist && scene->BuildIndex() == buildIndex) {
      _isWhitelisted = true;
      break;
    }
  }
}

// Does not look at _isWhitelisted, so failed files are recorded even in scenes where log messages
// are dropped.
void DebugErrors::AddFileFailure(const std::string& fileName, int response, std::string_view sType) {
  _collectedErrors.emplace_back(Format(kFileFailureFormat, fileName, response), std::string(), std::string(sType));
  ErrorAdded().Raise();
}

// Both numbers are raised to at least 1 before the count is worked out, since UpdateNumItems
// divides by the page size and clamps the page.
void UIPagination::Setup(int itemCount, int itemsPerPage, int currentPage) {
  _currentPage = std::max(1, currentPage);
  _itemsPerPage = std::max(1, itemsPerPage);
  UpdateNumItems(itemCount);
}

void UIPagination::UpdateNumItems(int itemCount) {
  // The division is done in double so that a part-filled page counts: 21 items at 10 a page give
  // 2.1, hence 3 pages, where integer division would give 2. No items still give one page, which
  // keeps the clamp's range valid.
  _numPages = std::max(1, static_cast<int>(std::ceil(static_cast<double>(itemCount) / _itemsPerPage)));
  _currentPage = std::clamp(_currentPage, 1, _numPages);
  UpdatePageNum();
}

// Does nothing until a client is set. A page out of range is clamped and still counts as a move,
// so asking for page 0 stays on page 1 and the client redraws it.
bool UIPagination::GoTo(int page) {
  if (!_client) return false;
  _currentPage = std::clamp(page, 1, _numPages);
  UpdatePageNum();
  return true;
}

void UIPagination::FirstPageClicked() {
  if (GoTo(1)) _client->FirstPage();
}
void UIPagination::PreviousPageClicked() {
  if (GoTo(_currentPage - 1)) _client->PreviousPage();
}
void UIPagination::NextPageClicked() {
  if (GoTo(_currentPage + 1)) _client->NextPage();
}
void UIPagination::LastPageClicked() {
  if (GoTo(_numPages)) _client->LastPage();
}

// On a single page, "1 / 1", all four buttons are disabled.
void UIPagination::UpdatePageNum() {
  if (pageNum) pageNum->SetText(Format(PageNumFormat, _currentPage, _numPages));
  for (Button* back : {firstPage.Get(), previousPage.Get()}) {
    if (back) back->SetInteractable(_currentPage > 1);
  }
  for (Button* on : {nextPage.Get(), lastPage.Get()}) {
    if (on) on->SetInteractable(_currentPage < _numPages);
  }
}

// Reuses the text returned last before making a new one. The parent and the active state are set
// on both paths, since a waiting text was switched off and may hang under the pool's parent.
UiText* UiTextPool::Take(Node& under) {
  Ref<UiText> text;
  if (!_waiting.empty()) {
    text = _waiting.back();
    _waiting.pop_back();
  } else if (_create) {
    text = _create.Instantiate(&under);
  }
  if (!text) return nullptr;
  text->node->SetParent(&under, Keep::Local);
  text->node->SetActive(true);
  return text.Get();
}

void UiTextPool::Return(UiText& text) {
  if (_parent) text.node->SetParent(_parent->node, Keep::Local);
  text.node->SetActive(false);
  _waiting.emplace_back(&text);
}

void DebugErrorsGUI::OnCreate() {
  canvas = node->GetInParent<Canvas>();
  // The pool takes its own copies of the template and the parent, so both must be set before this
  // runs; changing the fields later does not reach it.
  pool.emplace(itemPrefab, poolParent);
}

void DebugErrorsGUI::OnFirstFrame() {
  if (pagination) pagination->SetClient(this);
  DebugErrors::ErrorAdded().Subscribe(this, &DebugErrorsGUI::UpdateLog);
  if (closeButton) closeButton->clicked.Subscribe(this, &DebugErrorsGUI::Hide);
  if (sendButton) sendButton->clicked.Subscribe(this, &DebugErrorsGUI::Send);
  if (clearButton) clearButton->clicked.Subscribe(this, &DebugErrorsGUI::Clear);
  // Shows what was collected before this list subscribed.
  UpdateLog();
}

void DebugErrorsGUI::Show() {
  if (canvas) canvas->SetEnabled(true);
}

// Only the canvas is switched off: the list stays subscribed and goes on rebuilding its rows while
// hidden.
void DebugErrorsGUI::Hide() {
  if (canvas) canvas->SetEnabled(false);
}

void DebugErrorsGUI::Clear() {
  DebugErrors::Instance().Clear();
  // Clearing the collector raises no event, so the list is rebuilt by hand.
  UpdateLog();
}

void DebugErrorsGUI::UpdateLog() {
  ClearPage();
  const std::vector<DebugError>& errors = DebugErrors::Instance().CollectedErrors();
  int first = 0;
  if (pagination) {
    // Passes the current page back in, so a new entry leaves the reader on the same page, while a
    // shorter list pulls the page down to the last one left.
    pagination->Setup(static_cast<int>(errors.size()), numItemsPerPage, pagination->CurrentPage());
    first = pagination->StartItem();
  }
  // With 21 entries at 10 a page, page 3 starts at 20 and ends at min(21, 30) = 21, which is one
  // row.
  const int last = std::min(static_cast<int>(errors.size()), first + std::max(1, numItemsPerPage));
  for (int i = first; i < last; ++i) AddLog(errors[i]);
}

void DebugErrorsGUI::AddLog(const DebugError& error) {
  if (!contentParent || !scroll || !pool) return;
  UiText* item = pool->Take(*contentParent->node);
  if (!item) return;
  item->SetText(error.ItemText());
  _tErrors.emplace_back(item);
  item->node->SetLocalScale(1);
  // Asked for after the text is set, as rows differ in height. Each row hangs below the sum of
  // those before it: heights of 40 and 60 put the rows at 0 and -40 and make the content 100 high.
  const float height = item->PreferredHeight();
  item->rect->SetHeight(height);
  item->rect->SetAnchoredPosition({0, -contentHeight});
  contentHeight += height;
  contentParent->SetHeight(contentHeight);
  scroll->SetVerticalPosition(0);
}

void DebugErrorsGUI::ClearPage() {
  contentHeight = 0;
  if (pool) {
    // Returned last row first because the pool hands out its latest return first: rows A, B, C go
    // back as C, B, A, and the next page takes A for its top row again.
    for (auto item = _tErrors.rbegin(); item != _tErrors.rend(); ++item) {
      if (*item) pool->Return(**item);
    }
  }
  _tErrors.clear();
}

// The message is passed as an argument and not as the format, so braces in it are printed as they
// are.
void Log::Message(std::string_view message) { Engine::Log::Info("{}", message); }
// The prefix is joined without a space: "ready" is logged as "STATEready".
void Log::State(std::string_view message) { Engine::Log::Info("STATE{}", message); }
void Log::Var(std::string_view message) { Engine::Log::Info("VAR{}", message); }
void Log::Game(std::string_view message) { Engine::Log::Info("GAME{}", message); }
void Log::Error(std::string_view message) { Engine::Log::Error("{}", message); }
void Log::Warning(std::string_view message) { Engine::Log::Warning("{}", message); }

}  // namespace Torvesk::Kestrova::Benches
