#include "bake/steps.h"

namespace Bake {

// Each step's entry point, defined in the folder of its name. Both lists are in alphabetical order.
void BakeClips(Context& context);
void BakeFiles(Context& context);
void BakeFonts(Context& context);
void BakeFootballer(Context& context);
void BakeSounds(Context& context);

std::vector<Step> AllSteps() {
  return {
      {"clips", BakeClips},           {"files", BakeFiles},   {"fonts", BakeFonts},
      {"footballer", BakeFootballer}, {"sounds", BakeSounds},
  };
}

}  // namespace Bake
