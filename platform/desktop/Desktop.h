#pragma once
#include <memory>
#include <string>

namespace platform::host {
class StandInHost;
}

namespace platform::desktop {

struct DesktopOptions {
    // Window size in screen points before fitting to the display (keeps the 9:16 portrait shape).
    int windowWidth = 450, windowHeight = 800;
    int maxFrames = 0;  // 0: until the window closes or the app quits
    // The stand-in host whose overlays (video, rating, interstitial, notices, toasts) the window
    // draws and whose timers it advances. The app passes the one it installed as the bridge; when
    // empty, the installed bridge is used if it is a stand-in host.
    std::shared_ptr<host::StandInHost> host;
    bool sound = true;  // open an audio device
};

// Opens the window and runs the frame loop on the active scene. Returns the process exit code:
// 0 when the window is closed, the app quits or maxFrames have run.
int RunWindow(const DesktopOptions& options);
// True when a display can be opened (otherwise the app runs headless).
bool DisplayAvailable();
// Installs the software PNG writer used by headless capture (Graphics::WritePng) and the text
// measurer backed by the same fonts. Needs no display.
void InstallPngWriter();
// Installs only the text measurer backed by the fonts (as the app has it), so that what measures text
// (best fit, preferred sizes) agrees with what the frame draws; tests may call it. Needs no display.
void InstallTextMeasurer();

// Desktop stand-ins for phone feedback: a short shake of the window, and a banner notice (e.g. the
// file a share wrote). Without a window they only log.
void Vibrate();
void ShowNotice(const std::string& text);

}  // namespace platform::desktop
