#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Button;
class Canvas;
class ScrollView;
class UiRect;
class UiText;
struct SceneDefinition;
enum class LoadMode;
}  // namespace Engine

namespace Torvesk::Kestrova {
class SoccerPlayer;
}

namespace Torvesk::Kestrova::Benches {

/// The kinds of a collected message; an entry keeps the number.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
std::string_view NameOf(LogType type);
/// The engine has three levels of its own.
LogType TypeOf(LogLevel level);

enum class DebugErrorsSceneContext { None = 0, SceneWhitelist = 1, SceneBlacklist = 2 };

/// What a scene's single load does to the collector.
struct DebugErrorsScene {
  int BuildIndex() const { return buildIndex; }
  DebugErrorsSceneContext Context() const { return context; }
  bool ClearOnEnter() const { return clearOnEnter; }

  int buildIndex = 0;
  DebugErrorsSceneContext context = DebugErrorsSceneContext::None;
  bool clearOnEnter = false;
};

class DebugError {
 public:
  DebugError(std::string logString, std::string stackTrace, LogType type, SoccerPlayer* refPlayer = nullptr);
  /// A file that could not be saved or loaded.
  DebugError(std::string logString, std::string stackTrace, std::string sType);

  const std::string& LogString() const { return _logString; }
  const std::string& StackTrace() const { return _stackTrace; }
  LogType Type() const { return _type; }
  const std::string& SType() const { return _sType; }
  SoccerPlayer* RefPlayer() const { return _refPlayer.Get(); }
  /// How the list shows it.
  std::string ItemText() const;

 private:
  std::string _logString, _stackTrace;
  LogType _type = LogType::Error;
  /// "Save" or "Load", or empty.
  std::string _sType;
  Ref<SoccerPlayer> _refPlayer;
};

/// Collects the log's messages and the failed saves and loads, to be read on the device. It lives across scenes.
class DebugErrors : public Component {
 public:
  static constexpr std::string_view kNodeName = "__DebugErrors";
  static constexpr std::string_view kFileFailureFormat = "{0}: {1}";

  /// The collector, made when there is none.
  static DebugErrors& Instance();
  /// After every entry added.
  static Event<>& ErrorAdded();

  /// Also listens to the engine's log and loads and to the saves' failures.
  void OnCreate() override;
  void OnDestroy() override;

  void Clear() { _collectedErrors.clear(); }
  void RegisterPlayer(SoccerPlayer* player);
  void Log(std::string_view logString, std::string_view stackTrace, LogType type);
  void OnSceneLoaded(int buildIndex, LoadMode mode);
  void OnSaveFail(const std::string& fileName, int response) { AddFileFailure(fileName, response, "Save"); }
  void OnLoadFail(const std::string& fileName, int response) { AddFileFailure(fileName, response, "Load"); }

  const std::vector<DebugError>& CollectedErrors() const { return _collectedErrors; }
  bool IsWhitelisted() const { return _isWhitelisted; }

  /// Empty slots are passed over.
  std::vector<std::optional<DebugErrorsScene>> sceneSettings;
  bool _useWhitelist = false;

 private:
  void AddFileFailure(const std::string& fileName, int response, std::string_view sType);

  std::vector<DebugError> _collectedErrors;
  std::vector<Ref<SoccerPlayer>> _registeredPlayers;
  bool _isWhitelisted = true;
  Ref<SoccerPlayer> _refPlayer;
};

class IPaginationClient {
 public:
  virtual ~IPaginationClient() = default;
  virtual void FirstPage() = 0;
  virtual void PreviousPage() = 0;
  virtual void NextPage() = 0;
  virtual void LastPage() = 0;
};

/// A page number with buttons to the first, previous, next and last pages.
class UIPagination : public Component {
 public:
  static constexpr std::string_view PageNumFormat = "{0} / {1}";

  void SetClient(IPaginationClient* client) { _client = client; }
  void Setup(int itemCount, int itemsPerPage, int currentPage);
  void UpdateNumItems(int itemCount);

  void FirstPageClicked();
  void PreviousPageClicked();
  void NextPageClicked();
  void LastPageClicked();

  int NumPages() const { return _numPages; }
  int CurrentPage() const { return _currentPage; }
  int ItemsPerPage() const { return _itemsPerPage; }
  int StartItem() const { return _itemsPerPage * (_currentPage - 1); }

  Ref<UiText> pageNum;
  Ref<Button> firstPage, previousPage, nextPage, lastPage;

 private:
  /// Clamps the page, shows it and tells the client.
  bool GoTo(int page);
  void UpdatePageNum();

  IPaginationClient* _client = nullptr;
  int _numPages = 1;
  int _currentPage = 1;
  int _itemsPerPage = 1;
};

/// Texts that wait under a parent of their own until they are wanted again.
class UiTextPool {
 public:
  UiTextPool(Prefab<UiText> create, Ref<UiRect> parent) : _create(std::move(create)), _parent(std::move(parent)) {}
  /// Null without a template.
  UiText* Take(Node& under);
  void Return(UiText& text);

 private:
  Prefab<UiText> _create;
  Ref<UiRect> _parent;
  std::vector<Ref<UiText>> _waiting;
};

/// The collected entries, a page at a time, the newest at the bottom.
class DebugErrorsGUI : public Component, public IPaginationClient {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;

  void Show();
  void Hide();
  /// There is nowhere to send it: the game is offline.
  void Send() {}
  void Clear();

  void FirstPage() override { UpdateLog(); }
  void PreviousPage() override { UpdateLog(); }
  void NextPage() override { UpdateLog(); }
  void LastPage() override { UpdateLog(); }

  const std::vector<Ref<UiText>>& Items() const { return _tErrors; }

  Prefab<UiText> itemPrefab;
  Ref<UiRect> contentParent;
  Ref<ScrollView> scroll;
  Ref<UIPagination> pagination;
  int numItemsPerPage = 8;
  Ref<UiRect> poolParent;
  Ref<Button> closeButton, sendButton, clearButton;
  Ref<Canvas> canvas;
  float contentHeight = 0;

 private:
  /// Shows the pagination's page of the collected entries.
  void UpdateLog();
  void AddLog(const DebugError& error);
  void ClearPage();

  std::vector<Ref<UiText>> _tErrors;
  std::optional<UiTextPool> pool;
};

/// The developer's log lines, beside the engine's. Nothing calls them.
class Log {
 public:
  static void Message(std::string_view message);
  static void State(std::string_view message);
  static void Var(std::string_view message);
  static void Game(std::string_view message);
  static void Error(std::string_view message);
  static void Warning(std::string_view message);
};

/// Nothing fills or writes it.
struct LogJSON {
  std::string t, tm, l, s;
};

}  // namespace Torvesk::Kestrova::Benches
