#include "platform/desktop/Desktop.h"

#include "platform/core/Log.h"

namespace platform::desktop {

// Placeholder until the window front end lands.
int RunWindow(const DesktopOptions&) {
    Log::Error("the desktop window is not available in this build");
    return 1;
}
bool DisplayAvailable() { return false; }
void InstallPngWriter() {}

}  // namespace platform::desktop
