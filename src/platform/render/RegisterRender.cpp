/*
 * Registers the camera, renderer and emitter types and the names of their enum values with the
 * engine. The numbers repeat the enumerators' order in the headers, so adding or moving an
 * enumerator there means changing its list here as well.
 */
#include "platform/render/RegisterRender.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace sb {

void RegisterRender() {
    TypeRegistry::Register<Camera, MeshRenderer, FigureRenderer, ParticleEmitter>();
    EnumNames::Add<MeshShape>("MeshShape", {{"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}});
    EnumNames::Add<MeshSurface>("MeshSurface", {{"Matte", 0}, {"Figure", 1}, {"Fur", 2}, {"Facade", 3},
                                                {"Ground", 4}, {"Translucent", 5}});
    EnumNames::Add<FigureShape>("FigureShape", {{"Gorilla", 0}, {"Human", 1}, {"Dino", 2}});
    EnumNames::Add<ParticleEffect>("ParticleEffect", {{"Sparks", 0}, {"Debris", 1}, {"Blast", 2},
                                                      {"GroundImpact", 3}, {"ShockWave", 4}});
}

}  // namespace sb
