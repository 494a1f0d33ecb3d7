#pragma once
// The loading spinner for code that has no view of its own: the asset guard sets it up when it
// is initialised, shows it while a scene's groups load and hides it once they are in. Each call
// goes to Spinner::instance() and does nothing while there is none.

namespace app {

class ActivityIndicatorUtil {
public:
    ActivityIndicatorUtil() = delete;

    // The spinner is made with the state map; nothing is left to set up.
    static void initSpinner() {}
    static void showSpinner();
    static void hideSpinner();
    static void destroySpinner();
};

} // namespace app
