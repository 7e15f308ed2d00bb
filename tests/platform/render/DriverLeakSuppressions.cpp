// Keeps the leak checker of the sanitizer build to our own leaks when tests open a window.
//
// The OpenGL driver (Mesa) and SDL load libraries at run time and unload them when the window
// closes; whatever those libraries still pointed to then looks leaked, with no name to tell
// it by.  Making dlclose do nothing in the test binary keeps them loaded until exit, so their
// memory stays reachable.  SDL's D-Bus connection (screen-saver inhibition) is never shut down
// by SDL itself; that one is named and suppressed.

extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
