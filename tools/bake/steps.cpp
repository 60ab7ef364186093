/*
 * Pairs the name of each baking step with the function that does it. The functions are only
 * declared here, so the linker finds their definitions, and a signature must match its definition
 * exactly.
 */
#include "bake/steps.h"

namespace Bake {

// Each step's entry point, defined in the folder of its name. Both lists are in alphabetical order.
void BakeBall(Context& context);
void BakeClips(Context& context);
void BakeEmblems(Context& context);
void BakeFiles(Context& context);
void BakeFonts(Context& context);
void BakeFootballer(Context& context);
void BakeKits(Context& context);
void BakeLevels(Context& context);
void BakeProps(Context& context);
void BakeSounds(Context& context);
void BakeStadium(Context& context);
void BakeTrophies(Context& context);

// Builds a new list at each call. A function declared above but not pushed here still compiles,
// yet its step is absent from the list.
std::vector<Step> AllSteps() {
  std::vector<Step> steps;
  steps.push_back({"ball", BakeBall});
  steps.push_back({"clips", BakeClips});
  steps.push_back({"emblems", BakeEmblems});
  steps.push_back({"files", BakeFiles});
  steps.push_back({"fonts", BakeFonts});
  steps.push_back({"footballer", BakeFootballer});
  steps.push_back({"kits", BakeKits});
  steps.push_back({"levels", BakeLevels});
  steps.push_back({"props", BakeProps});
  steps.push_back({"sounds", BakeSounds});
  steps.push_back({"stadium", BakeStadium});
  steps.push_back({"trophies", BakeTrophies});
  return steps;
}

}  // namespace Bake
