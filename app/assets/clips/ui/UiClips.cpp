/*
 * Gathers this folder's clips into one list for the catalogue, pairing each class with a name
 * given as text. The class and its text are written separately, so renaming a clip means changing
 * both, and a new clip needs its include as well as an entry.
 */
#include "app/assets/clips/ClipCatalogue.h"

#include "app/assets/clips/ui/ArtBtnFC.h"
#include "app/assets/clips/ui/BgFC.h"
#include "app/assets/clips/ui/CloseFC.h"
#include "app/assets/clips/ui/Curveline01FC.h"
#include "app/assets/clips/ui/HandleFC.h"
#include "app/assets/clips/ui/LogoFC.h"
#include "app/assets/clips/ui/ProgressBrushFC.h"
#include "app/assets/clips/ui/SettingsFC.h"
#include "app/assets/clips/ui/SpinnerFC.h"
#include "app/assets/clips/ui/SplashLogosFC.h"

namespace app {

// Builds a fresh list on each call, which the caller then owns.
std::vector<ClipEntry> uiClips() {
    return {
        clipEntry<ProgressBrushFC>("ProgressBrushFC"),
        clipEntry<LogoFC>("LogoFC"),
        clipEntry<SplashLogosFC>("SplashLogosFC"),
        clipEntry<SpinnerFC>("SpinnerFC"),
        clipEntry<HandleFC>("HandleFC"),
        clipEntry<Curveline01FC>("Curveline01FC"),
        clipEntry<ArtBtnFC>("ArtBtnFC"),
        clipEntry<BgFC>("BgFC"),
        clipEntry<SettingsFC>("SettingsFC"),
        clipEntry<CloseFC>("CloseFC"),
    };
}

} // namespace app
