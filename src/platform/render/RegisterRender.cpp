#include "platform/render/RegisterRender.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace sb {

void RegisterRender() {
    TypeRegistry::Register<Camera, MeshRenderer, FigureRenderer, ParticleEmitter>();
}

}  // namespace sb
