#pragma once
// Which device the desktop build presents itself as. The plain desktop is what the app runs as;
// the simulated Android profile lets tests (and a developer) exercise the phone-only paths on a
// desktop: Escape stands for the hardware BACK key, the Menu key for MENU, and the device
// reports an Android version text.

namespace runtime {

enum class Profile { Desktop, Android };

} // namespace runtime
