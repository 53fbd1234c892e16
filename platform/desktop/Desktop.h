#pragma once
#include <string>

namespace platform::desktop {

struct DesktopOptions {
    int windowWidth = 450, windowHeight = 800;
    int maxFrames = 0;  // 0: until the window closes or the app quits
};

// Opens the window and runs the frame loop on the active scene. Returns the process exit code.
int RunWindow(const DesktopOptions& options);
// True when a display can be opened (otherwise the app runs headless).
bool DisplayAvailable();
// Installs the software PNG writer used by headless capture (Graphics::WritePng).
void InstallPngWriter();

}  // namespace platform::desktop
