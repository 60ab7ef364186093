#include "bake/common/context.h"
#include "bake/common/typeface.h"

namespace Bake {

/// The system's fonts, under the names that the game knows them by.
void BakeFonts(Context& context) {
  context.Write("fonts/text_regular.ttf", context.ReadText(FileOf(Font::Regular)));
  context.Write("fonts/text_bold.ttf", context.ReadText(FileOf(Font::Bold)));
  context.Write("fonts/heading.ttf", context.ReadText(FileOf(Font::BoldItalic)));
  context.Write("fonts/icons.ttf", context.ReadText(FileOf(Font::Icons)));
}

}  // namespace Bake
