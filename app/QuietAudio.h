// ALSA writes its own complaints to stderr ("ALSA lib confmisc.c: cannot find card '0'")
// when SDL probes a machine without a sound card.  This routes them to the game's log at
// debug level (seen with --verbose), so a missing device costs one warning line only.
#pragma once

namespace sb {

// Before SDL's audio starts; does nothing where libasound is not installed.
void RouteAlsaMessagesToLog();

}  // namespace sb
