/*
 * Adds the AudioSource component type to the type registry.
 */
#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterAudio() {
    TypeRegistry::Register<AudioSource>();
}

}  // namespace sb
