/*
 * Runs the game in an SDL window and sets up the hooks that the window and headless captures
 * share. In the loop, events go to the router, the host screens and the world tick, the frame is
 * drawn on a software canvas, and the result is copied to the window through a texture. Vibration
 * and notices can be called from anywhere on the main thread: they reach the window through the
 * shared running pointer and fall back to a log line when it is null.
 */
#include "platform/desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/desktop/EventRouter.h"
#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/HostScreens.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/SoundOutput.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

namespace platform::desktop {
namespace {

constexpr int kLogicalW = 720, kLogicalH = 1280;
// Caps the step after a stall, so a 2 s pause moves the game on by a third of a second.
constexpr float kMaxDelta = 1.0f / 3.0f;
constexpr float kShakeSeconds = 0.35f;

// The running window, for the feedback hooks (main thread only).
struct Running {
    SDL_Window* window = nullptr;
    HostScreens* screens = nullptr;
    float shakeLeft = 0;
    int baseX = 0, baseY = 0;
};
// Points at a local of RunWindow while its loop runs and is null otherwise, so each user checks it
// first.
Running* running = nullptr;

// Fits the window to the display's usable height, keeping its shape.
void FitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    float limit = usable.h * 0.92f;
    if (h > limit) {
        // With a usable height of 1000 the limit is 920, so 720 by 1280 is scaled by 0.71875 to
        // 517 by 920.
        float s = limit / h;
        w = std::max(90, static_cast<int>(w * s));
        h = std::max(160, static_cast<int>(h * s));
    }
}

void UpdateShake(float dt) {
    if (!running || !running->window || running->shakeLeft <= 0) return;
    running->shakeLeft -= dt;
    if (running->shakeLeft <= 0) {
        SDL_SetWindowPosition(running->window, running->baseX, running->baseY);
        return;
    }
    // A sideways swing of up to 8 pixels: with 0.3333 s left the sine of 30 is about -0.99, which
    // rounds to -8.
    int dx = static_cast<int>(std::lround(8 * std::sin(running->shakeLeft * 90.0f)));
    // Offset from the stored base, not from the current place, so the swings do not add up.
    SDL_SetWindowPosition(running->window, running->baseX + dx, running->baseY);
}

// Phone services a person at the window can see. Only the window installs them, so headless runs and
// tests never start a program.
void InstallWindowServices() {
    WebLink::SetOpener(&WebLink::OpenWithSystem);
    Vibration::SetHook([](int) { Vibrate(); });
    Share::SetHandler([](const ShareRequest& r) {
        if (r.kind == ShareRequest::Kind::Image) Log::Info("share: image ", r.path);
        for (const std::string& line : r.NoticeLines()) ShowNotice(line);
        // The notice is the whole window here: it is done once shown.
        Share::Close();
    });
}
void RemoveWindowServices() {
    WebLink::SetOpener(nullptr);
    Vibration::SetHook(nullptr);
    Share::SetHandler(nullptr);
}

}  // namespace

void InstallTextMeasurer() {
    Text::SetMeasurer([](const std::string& utf8, int fontSize) -> Vector2 {
        FontSet& fonts = FontSet::Get();
        if (!fonts.any()) return Text::EstimateSize(utf8, fontSize);
        int px = std::clamp(fontSize, 1, 400);
        float w = 0, h = 0;
        size_t start = 0;
        // The test is <= so that an empty string and a trailing newline still give a line: ab
        // followed by a newline measures as two lines, the second one empty.
        while (start <= utf8.size()) {
            size_t end = utf8.find('\n', start);
            if (end == std::string::npos) end = utf8.size();
            int lh = 0;
            w = std::max(w, static_cast<float>(fonts.MeasureLine(utf8.substr(start, end - start), px, false, &lh)));
            h += static_cast<float>(lh);
            start = end + 1;
        }
        return {w, h};
    });
}

bool DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display server SDL falls back to its off-screen driver, which shows nothing.
    const char* current = SDL_GetCurrentVideoDriver();
    bool ok = SDL_GetNumVideoDisplays() > 0 && current && std::strcmp(current, "dummy") != 0 &&
              std::strcmp(current, "offscreen") != 0;
    // SDL counts subsystem starts, so this only gives back the one made above. The driver and
    // display checks come first because they need video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

void InstallPngWriter() {
    Graphics::SetPngWriter([](const DrawList& list, const std::string& path) {
        // One canvas for the process: its text cache makes repeated captures cheap, and a cached
        // texture draws exactly like a fresh one.
        static OffscreenFrame frame(kLogicalW, kLogicalH);
        if (!frame.ok()) {
            Log::Error("capture: no software canvas; cannot write ", path);
            return false;
        }
        frame.Render(list);
        return frame.WritePng(path);
    });
    InstallTextMeasurer();
}

void Vibrate() {
    if (!running || !running->window) {
        Log::Info("vibrate");
        return;
    }
    // Read only when no shake is running; a position read in mid-shake would become the new base
    // and the window would end up shifted.
    if (running->shakeLeft <= 0) SDL_GetWindowPosition(running->window, &running->baseX, &running->baseY);
    running->shakeLeft = kShakeSeconds;
}

void ShowNotice(const std::string& text) {
    if (!running || !running->screens) {
        Log::Info("notice: ", text);
        return;
    }
    running->screens->Notice(text);
}

// Returns 1 if startup fails, after taking down the SDL objects made so far, and 0 once the loop
// has ended.
int RunWindow(const DesktopOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Stops SDL from making touch events out of mouse events and the reverse, so one press does
    // not arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("window: cannot start video: ", SDL_GetError());
        return 1;
    }
    int w = std::max(1, options.windowWidth), h = std::max(1, options.windowHeight);
    FitToDisplay(w, h);
    SDL_Window* window = SDL_CreateWindow("casual-games", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("window: cannot open: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("window: no renderer: ", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kLogicalW, kLogicalH);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Asks what the renderer really does, since the software fallback is created without the vsync
    // flag. The pacing below depends on it.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    InstallPngWriter();
    Input::InstallFrameHook();
    host::StandInHost* standIn = options.host.get();
    // Gives null when the current bridge is some other host, and the screens are then built
    // without one.
    if (!standIn) standIn = dynamic_cast<host::StandInHost*>(&host::Bridge::Current());

    // The frame is drawn on the same software canvas as a headless capture (its depth buffer needs
    // the pixels), then shown through one streaming texture: the window shows what the PNG shows.
    OffscreenFrame canvas(kLogicalW, kLogicalH);
    SDL_Texture* shown = canvas.ok() ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                         SDL_TEXTUREACCESS_STREAMING, kLogicalW, kLogicalH)
                                     : nullptr;
    if (!shown) {
        Log::Error("window: no frame canvas: ", SDL_GetError());
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);

    {
        // The block ends the screens, router and sound before the renderer and window are
        // destroyed below.
        FrameRenderer& frame = *canvas.renderer();
        HostScreens screens(standIn);
        EventRouter router(&screens, kLogicalW, kLogicalH);
        SoundOutput sound;
        if (options.sound) sound.Open();
        Running run;
        run.window = window;
        run.screens = &screens;
        running = &run;
        InstallWindowServices();

        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        bool open = true, first = true;
        int frames = 0;
        while (open) {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            SDL_Event e;
            // Empties the queue even after a quit event, and the check below then leaves before
            // another tick.
            while (SDL_PollEvent(&e))
                if (!router.Handle(e)) open = false;
            if (!open || Application::quitRequested()) break;

            int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
            float dt = first ? 1.0f / fps : static_cast<float>((frameStart - last) / freq);
            first = false;
            last = frameStart;
            if (!(dt > 0)) dt = 1.0f / fps;
            dt = std::min(dt, kMaxDelta);

            screens.Tick(dt);
            World::Get().Tick(dt);

            frame.Render(Graphics::frame());
            screens.Draw(frame);
            canvas.Present();
            SDL_UpdateTexture(shown, nullptr, canvas.pixels(), canvas.pitch());
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, shown, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            UpdateShake(dt);

            ++frames;
            if (options.maxFrames > 0 && frames >= options.maxFrames) break;
            if (Application::quitRequested()) break;
            // Pace to the target rate when vsync is absent or faster than the target.
            double spent = (SDL_GetPerformanceCounter() - frameStart) / freq;
            double budget = 1.0 / fps;
            // At 30 frames per second the budget is 33.3 ms; a frame that took 10 ms waits 23 ms,
            // cut to whole milliseconds. With vsync and a target of 60 or more, presenting already
            // does the waiting.
            if (spent < budget && (!vsync || fps < 60)) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
        // Reverse of the setup order: the hooks go first, then the pointer, and only then do run
        // and screens end.
        RemoveWindowServices();
        running = nullptr;
        sound.Close();
    }
    Store::Close();
    // Goes before its renderer, because destroying an SDL renderer frees its textures too.
    SDL_DestroyTexture(shown);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

}  // namespace platform::desktop
