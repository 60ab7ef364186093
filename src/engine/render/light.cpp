/*
 * Keeps a light listed in the current render scene while enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_scene.h"

namespace Engine {

void Light::OnEnable() { RenderScene::Current().Add(*this); }
void Light::OnDisable() { RenderScene::Current().Remove(*this); }

}  // namespace Engine
