#include "bake/steps.h"

namespace Bake {

// Each step's entry point, defined in the folder of its name. Both lists are in alphabetical order.
void BakeFiles(Context& context);
void BakeFootballer(Context& context);

std::vector<Step> AllSteps() {
  return {
      {"files", BakeFiles},
      {"footballer", BakeFootballer},
  };
}

}  // namespace Bake
