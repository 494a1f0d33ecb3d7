#pragma once
// One key press as the application hands it to its listeners: the key code and whether a
// listener has stopped the system's default action for it. The application dispatches the
// event, then applies the default action unless a listener prevented it (on the simulated
// Android profile the BACK key's default action ends the app).

#include <cstdint>

namespace runtime {

// The key codes of the hardware keys of phones and tablets. They lie above every SDL key code
// of a character (Unicode ends at 0x10FFFF) and below SDL's scancode-based codes (bit 30), so
// they never stand for an ordinary key.
struct Keyboard {
    static constexpr std::uint32_t BACK = 0x1000016;
    static constexpr std::uint32_t MENU = 0x1000017;
    static constexpr std::uint32_t SEARCH = 0x1000018;
};

class KeyboardEvent {
public:
    explicit KeyboardEvent(std::uint32_t code) : keyCode(code) {}

    void preventDefault() { _isDefaultPrevented = true; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

    // The SDL key code of the key, or one of the Keyboard codes for a hardware key.
    const std::uint32_t keyCode;

private:
    bool _isDefaultPrevented = false;
};

} // namespace runtime
