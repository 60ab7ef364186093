#pragma once

#include <vector>

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

enum class HelpWindowContext { Unknown, Season, UserProfileSeason, UserProfileTournament };

/// A component that has opened the help popup; it hides the popup when it is told.
class IHelpWindowClient {
 public:
  virtual void DialogHelpPopupHideCallback() = 0;

 protected:
  ~IHelpWindowClient() = default;
};

/// The popup that explains the columns of a table: `Show` it, then `Setup`.
class HelpWindow : public GameWindow {
 public:
  void OnFirstFrame() override;

  /// The client is an `IHelpWindowClient`.
  void Setup(Component* client, HelpWindowContext context);
  bool IsUp() const { return isUp; }
  void Cancel();
  void HideFinished();
  /// Each accent keeps its own alpha.
  void ChangeHelpColors(Color color);

  Ref<Animator> animator;
  std::vector<Ref<UiText>> confirmTexts;
  std::vector<Ref<UiImage>> confirmImages;
  Ref<Canvas> seasonGroup, userProfileGroup;

 private:
  Ref<Component> _client;
  bool isUp = false;
};

}  // namespace Torvesk::Kestrova
