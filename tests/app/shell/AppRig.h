#pragma once
// The whole app, headless, as main starts it (AppDriver: a dummy-video SDL window of 1152 x 768,
// the main loop on a manual clock, input as SDL events at window coordinates), launched over an
// application folder of its own (a mirror of the generated data tree, made of links, in which a
// test may break a file) with the user's folders (home, data, desktop) in a scratch folder.
//
// The log lines are captured from the moment the app installs its own logger on. With a sound
// driver named in the options, the rig opens the sound output on it as main does, and pumps it
// every frame, and reports it as main does; otherwise the app makes its own silent sounds.

#include "tests/app/shell/AppDriver.h"

#include "app/App.h"
#include "framework/basis/Device.h"
#include "framework/skyframe/AppClasses.h"
#include "platform/native/BitmapData.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/Profile.h"
#include "tests/framework/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace app::testkit {

inline const std::filesystem::path DATA_TREE = MT_APP_DATA_DIR;

// The app with the log capture installed over its own logger.
class CapturedApp : public App {
public:
    using App::App;
    framework::testkit::LogCapture& logs() { return *_logs; }

protected:
    void initDefaults() override {
        App::initDefaults();
        _logs.emplace();
    }

private:
    std::optional<framework::testkit::LogCapture> _logs;
};

struct AppOptions {
    std::string language = "en_GB.UTF-8";
    bool isAndroid = false;
    std::optional<std::string> soundDriver = std::nullopt;
};

class AppRig : public AppDriver {
public:
    static bool hasData() { return std::filesystem::exists(DATA_TREE / "gfx" / "@2x" / "atlas"); }

    // The scratch home, the application folder and the data mirror; nothing starts yet.
    explicit AppRig(AppOptions options = {}) : _options(std::move(options)) {
        mirror(DATA_TREE, appFolder() / "data");
        mirror(DATA_TREE.parent_path() / "fonts", appFolder() / "fonts");
        for (const char* image : {"Default-Landscape.png", "Default-LandscapeLeft@2x.png"}) {
            const auto launchImage = DATA_TREE.parent_path() / image;
            if (std::filesystem::exists(launchImage)) {
                std::filesystem::create_symlink(launchImage, appFolder() / image);
            }
        }
        std::filesystem::create_directories(home() / "Desktop");
        _env = userFolders(home());
        _env["LANGUAGE"] = _options.language;
        _env["LANG"] = _options.language;
    }
    ~AppRig() { stop(); }
    AppRig(const AppRig&) = delete;
    AppRig& operator=(const AppRig&) = delete;

    std::filesystem::path appFolder() const { return _scratch.at("app"); }
    std::filesystem::path home() const { return _scratch.at("home"); }
    std::filesystem::path desktopPicture() const { return home() / "Desktop" / "test.jpg"; }

    // Replaces a file of the data tree (a path under "data/") by these bytes, or removes it.
    void breakFile(const std::string& relative, const std::string& bytes) {
        const auto path = appFolder() / relative;
        std::filesystem::remove(path);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void removeFile(const std::string& relative) {
        std::filesystem::remove_all(appFolder() / relative);
    }
    // Writes a file into the scratch home (e.g. the user-data store).
    void writeHomeFile(const std::string& relative, const std::string& bytes) {
        const auto path = home() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Opens the window and launches the app; false (with the reason) when no window opens. The
    // device reads the user's languages from the process's environment.
    bool start() {
        setenv("LANGUAGE", _options.language.c_str(), 1);
        setenv("LANG", _options.language.c_str(), 1);
        LaunchOptions spec{
            .title = "app test",
            .profile = _options.isAndroid ? runtime::Profile::Android : runtime::Profile::Desktop,
            .applicationFolder = appFolder(),
            .environment = environment(),
        };
        if (_options.soundDriver) {
            spec.sound.emplace().driver = *_options.soundDriver;
        }
        return launch<CapturedApp>(std::move(spec), classes());
    }

    // Whether a display object of either layer is on the stage with itself and every parent
    // visible.
    template <typename Object> static bool isShown(const Object& object) {
        if (object.stage() == nullptr || !object.visible()) {
            return false;
        }
        for (const auto* parent = object.parent(); parent != nullptr; parent = parent->parent()) {
            if (!parent->visible()) {
                return false;
            }
        }
        return true;
    }
    // The window point at fractions (fx, fy) of a display object's bounds, in a window whose
    // picture fills it.
    struct WindowPoint {
        double x;
        double y;
    };
    template <typename Object>
    static WindowPoint windowPointIn(const Object& object, double fx, double fy) {
        const auto bounds = object.getBounds(&object);
        const auto point =
            object.localToGlobal({bounds.x + bounds.width * fx, bounds.y + bounds.height * fy});
        return {windowX(point.x), windowY(point.y)};
    }

    framework::testkit::LogCapture& logs() { return static_cast<CapturedApp&>(app()).logs(); }
    // The last log lines, for a failure's message.
    std::string lastLines(std::size_t count = 30) {
        const auto& lines = logs().lines();
        std::string text;
        for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size();
             ++i) {
            text += "\n  " + lines[i].level + " " + lines[i].message;
        }
        return text;
    }

    // The window as it was last drawn.
    std::shared_ptr<native::BitmapData> frame(int width = WIDTH, int height = HEIGHT) const {
        auto frame = native::BitmapData::create(width, height, false, 0xFF000000);
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels(),
                             width * 4);
        return frame;
    }

private:
    static void mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
            const auto target = to / std::filesystem::relative(entry.path(), from);
            if (entry.is_directory()) {
                std::filesystem::create_directories(target);
            } else {
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }

    runtime::EnvLookup environment() const {
        return [env = _env](const std::string& name) -> std::optional<std::string> {
            const auto found = env.find(name);
            return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
    }

    framework::AppClasses classes() const {
        framework::AppClasses classes = App::classes();
        if (_options.isAndroid) {
            classes.makeDevice = [] {
                runtime::Capabilities facts;
                facts.os = "Linux 3.4";
                facts.version = "AND 1.0";
                facts.screenResolutionX = WIDTH;
                facts.screenResolutionY = HEIGHT;
                return std::make_unique<framework::Device>([facts] { return facts; });
            };
        }
        return classes;
    }

    AppOptions _options;
    ::testkit::ScratchFolder _scratch;
    std::map<std::string, std::string> _env;
};

#define APP_RIG_START(rig)                                                                         \
    if (!app::testkit::AppRig::hasData()) {                                                        \
        GTEST_SKIP() << "no generated data tree at " << app::testkit::DATA_TREE;                   \
    }                                                                                              \
    if (!(rig).start()) {                                                                          \
        GTEST_SKIP() << "no window: " << (rig).error();                                            \
    }

} // namespace app::testkit
