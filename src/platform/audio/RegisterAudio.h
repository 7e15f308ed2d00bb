// Names the audio's component to the registry; called once as the program starts
// (docs/architecture.md).
#pragma once

namespace sb {

void RegisterAudio();

}  // namespace sb
