/*
 * Maps the text engine if there is none yet, then selects the font families by locale; the
 * selection runs even when the fonts fail to load.
 */
#include "app/controller/boot/BootFonts.h"

#include "app/Settings.h"
#include "app/assets/fonts/Fonts.h"
#include "app/controller/boot/ActiveLocale.h"
#include "app/model/ids/FntId.h"
#include "framework/basis/Log.h"

namespace app {

void BootFonts::execute() {
    mapTextEngine();
    FntId::useCjkFamilies(Settings::isCjkLocale(ActiveLocale::get(_injector, _userData)));
}

void BootFonts::mapTextEngine() {
    // An engine mapped beforehand is kept, which also spares a second font load.
    if (_injector.has<text::TextEngine>()) {
        return;
    }
    text::TextEngineResult engine = Fonts::load(runtime::File(_dataRootPath));
    if (!engine.isOk()) {
        framework::log().critical("Embedded fonts could not be loaded: " +
                                  engine.error().message());
        return;
    }
    _injector.mapValue<text::TextEngine>(std::move(engine).value());
}

} // namespace app
