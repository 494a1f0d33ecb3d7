#pragma once
// The app's boot list, run once on StartupSignal. Each step starts when the one before has
// ended; only BootAssets holds the chain (until its first asset load is in):
//   1. BootLocale           the locale of this start
//   2. BootEnvironment      lifecycle and hardware keys, screen kept awake
//   3. BootPacer            the clip clock
//   4. BootAssets           screen geometry, asset folders, art and stickers, first load
//   5. BootNativeOverlay    the native layer's root sprite
//   6. BootHandwave         gestures on both layers
//   7. BootFonts            the embedded fonts, CJK families
//   8. BootServices         analytics, photo library
//   9. BootCommandMapping  the signal-to-command table (and the device commands on Android)
//  10. BootViewMapping     the view-to-mediator table of the drawers
//  11. BootStateMapping    the state table
//   12. BootDefaultUserData the default volume, then the stored one applied
// The framework's StartupCommand appends BootComplete and runs the chain.

#include "framework/skyframe/StartupCommand.h"

namespace app {

class SetupBootCommand : public framework::StartupCommand {
public:
    using framework::StartupCommand::StartupCommand;

    void execute() override;
};

} // namespace app
