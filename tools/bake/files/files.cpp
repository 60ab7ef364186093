#include "bake/common/canvas.h"
#include "bake/common/context.h"

namespace Bake {
namespace {

/// Files and folders whose names begin with an underscore are material for other steps, and are not shipped.
std::vector<std::string> Shipped(Context& context, const std::string& suffix) {
  std::vector<std::string> paths = context.List("", suffix);
  std::erase_if(paths, [](const std::string& path) { return ("/" + path).find("/_") != std::string::npos; });
  return paths;
}

void CopyCheckedJson(Context& context, const std::string& path) {
  const std::string text = context.ReadText(path);
  context.Make(path, text, [=] {
    return Json::accept(text) ? text : Within("assets/" + path, [&] { return Json::parse(text).dump(); });
  });
}

void RenderToPng(Context& context, const std::string& path) {
  const std::string svg = context.ReadText(path);
  context.Make(path.substr(0, path.rfind('.')) + ".png", svg,
               [=] { return Within("assets/" + path, [&] { return RenderSvg(svg).EncodePng(); }); });
}

}  // namespace

/// The assets that keep their place: JSON and shaders as they are, SVG as PNG of the size that it declares.
void BakeFiles(Context& context) {
  for (const std::string& path : Shipped(context, ".json")) CopyCheckedJson(context, path);
  for (const std::string& path : Shipped(context, ".svg")) RenderToPng(context, path);
  for (const char* suffix : {".glsl", ".vert", ".frag"}) {
    for (const std::string& path : Shipped(context, suffix)) context.Write(path, context.ReadText(path));
  }
}

}  // namespace Bake
