#pragma once
// The app as main launches it (AppDriver), over the built application folder, with the user's
// folders in a scratch home so that a run neither reads nor leaves a store of its own, and the
// sound output opened as main opens it. SDL's software renderer draws, as on a machine without
// a GPU. Input goes in as SDL events, as a user's.

#include "bench/support/ScratchHome.h"
#include "tests/app/shell/AppDriver.h"

#include <filesystem>

namespace bench {

class BenchApp : public app::testkit::AppDriver {
public:
    BenchApp();
    ~BenchApp();
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;

    // Opens the window and launches the app; false (with the reason on stderr) when no window
    // opens.
    bool start();

    std::filesystem::path desktopPicture() const { return _home.path() / "Desktop" / "test.jpg"; }

private:
    ScratchHome _home;
};

} // namespace bench
