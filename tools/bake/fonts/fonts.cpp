#include "bake/common/context.h"

namespace Bake {

/// The system's fonts, under the names that the game knows them by.
void BakeFonts(Context& context) {
  const std::string roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-";
  context.Write("fonts/text_regular.ttf", context.ReadText(roboto + "Regular.ttf"));
  context.Write("fonts/text_bold.ttf", context.ReadText(roboto + "Bold.ttf"));
  context.Write("fonts/heading.ttf", context.ReadText(roboto + "BoldItalic.ttf"));
  context.Write("fonts/icons.ttf",
                context.ReadText("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
}

}  // namespace Bake
