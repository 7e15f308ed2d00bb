// Reloading while playing (F5 in the window, `reload` in the console): the
// running scene's data files are read again and the scene starts anew from
// them, so a designer sees a change without a rebuild.  A bad file is
// reported (file:line) and the scene keeps running as it was.
#pragma once

namespace sb::ContentReload {

// Reads the template files and the running scene's own file (the city's level file, the
// tower-defence level file) again, and tries them
// off-stage; when all are sound, the running scene is started again from them (at the end
// of the frame).  False, with the problems in the log, when anything is wrong.
bool ReloadRunningScene();

// The console word `reload`, once.
void RegisterCommand();

}  // namespace sb::ContentReload
