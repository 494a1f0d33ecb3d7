#include "app/utils/ActivityIndicatorUtil.h"

#include "app/view/surface/spinner/Spinner.h"

namespace app {

void ActivityIndicatorUtil::showSpinner() {
    if (Spinner* spinner = Spinner::instance()) {
        spinner->show();
    }
}

void ActivityIndicatorUtil::hideSpinner() {
    if (Spinner* spinner = Spinner::instance()) {
        spinner->hide();
    }
}

// The spinner lives as long as the app: destroying it only hides it.
void ActivityIndicatorUtil::destroySpinner() {
    hideSpinner();
}

} // namespace app
