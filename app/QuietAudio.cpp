#include "app/QuietAudio.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/services/DebugLog.h"

namespace sb {
namespace {

// libasound's snd_lib_error_handler_t.
using AlsaHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaHandler);

void ToLog(const char* file, int line, const char* function, int, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Debug::Log(Debug::Level::Debug, std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " (" +
                                        (function ? function : "") + "): " + text);
}

}  // namespace

void RouteAlsaMessagesToLog() {
    // Kept open for the program's life: SDL opens the same library, and the handler must stay.
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ToLog);
}

}  // namespace sb
