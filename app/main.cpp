// sorvenna: the game, in a window or headless, optionally driven by a script.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/AdCommands.h"
#include "app/Options.h"
#include "app/Session.h"
#include "engine/Log.h"
#include "platform/services/consent/ConsentFormPanel.h"

#if defined(SORVENNA_HAS_WINDOW)
#include "app/window/ScreenshotPresses.h"
#include "app/window/Window.h"
#endif

namespace {

// A signal handler may do very little, so it only sets this flag; RunRealTime holds a reference to
// it and ends when it is set.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// Plays in a window when this build has one and there is a display; otherwise says why not.
std::optional<int> PlayInWindow(app::Session& session) {
#if defined(SORVENNA_HAS_WINDOW)
    const app::Options& o = session.options();
    // A requested screenshot takes the window path even when no display was found.
    if (app::WindowAvailable() || !o.screenshot.empty()) {
        // A person answers the consent form there.
        platform::services::ShowConsentFormsInWindow(session.engine());
        app::FillAllAds();  // a person plays: every ad the game asks for comes
        int code = app::RunWindow(session.engine(), {o.screenshot, o.frames, 0, 0, app::ParsePressList(o.presses)});
        session.Quit();
        return code;
    }
    // Reached only with neither a display nor a screenshot request, so running on headless loses
    // nothing that was asked for.
    engine::Log::Warning("No display to open a window on: running headless");
#else
    // A screenshot cannot be made headless, so the run ends with 2 instead of going on without it.
    if (!session.options().screenshot.empty()) {
        engine::Log::Error("--screenshot needs the window, which this build does not have");
        return 2;
    }
    engine::Log::Warning("The window is not built yet: running headless");
#endif
    // Empty tells main to carry on headless; a value is the exit code of the process.
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "sorvenna: " << error << "\n" << app::Usage();
        return 2;
    }
    // Answered before a session exists, so asking for help touches no data folder.
    if (options->help) {
        std::cout << app::Usage();
        return 0;
    }
    app::Session session(*options);
    if (!session.Start(error)) {
        std::cerr << "sorvenna: " << error << "\n";
        return 2;
    }
    if (options->script) {
        if (*options->script == "-") return session.RunScript(std::cin, std::cout);
        // With an error code the folder test does not throw. A missing path counts as no folder
        // and is reported by the stream check below.
        std::error_code ec;
        // Some platforms let a stream open a folder, so the stream check alone would not catch it.
        if (std::filesystem::is_directory(*options->script, ec)) {
            std::cerr << "sorvenna: the script '" << *options->script << "' is a folder, not a file\n";
            return 2;
        }
        std::ifstream file(*options->script);
        if (!file) {
            std::cerr << "sorvenna: can't read the script '" << *options->script << "'\n";
            return 2;
        }
        return session.RunScript(file, std::cout);
    }
    if (!options->headless)
        if (auto code = PlayInWindow(session)) return *code;
    // Script and window runs have returned by now, so these handlers serve only the real-time
    // loop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return session.RunRealTime(gStop);
}
