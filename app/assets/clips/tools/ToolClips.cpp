/*
 * Lists the painting tools' item clips for the clip catalogue, one entry for each class with the
 * name it goes by.
 */
#include "app/assets/clips/ClipCatalogue.h"
#include "app/assets/clips/tools/Bubble01FC.h"
#include "app/assets/clips/tools/Bubble02FC.h"
#include "app/assets/clips/tools/Bubble03FC.h"
#include "app/assets/clips/tools/Bubble04FC.h"
#include "app/assets/clips/tools/Bubble05FC.h"
#include "app/assets/clips/tools/BucketFill01FC.h"
#include "app/assets/clips/tools/BucketFill02FC.h"
#include "app/assets/clips/tools/BucketFill03FC.h"
#include "app/assets/clips/tools/MudSplatFC.h"
#include "app/assets/clips/tools/NoteFC.h"
#include "app/assets/clips/tools/SplatFC.h"
#include "app/assets/clips/tools/StarsFC.h"

namespace app {

// Builds a new list on each call. The string in each row repeats the class name by hand, so
// renaming a clip means changing both, and adding one takes an include above and a row here.
std::vector<ClipEntry> toolClips() {
    return {
        clipEntry<BucketFill01FC>("BucketFill01FC"),
        clipEntry<BucketFill02FC>("BucketFill02FC"),
        clipEntry<BucketFill03FC>("BucketFill03FC"),
        clipEntry<StarsFC>("StarsFC"),
        clipEntry<NoteFC>("NoteFC"),
        clipEntry<MudSplatFC>("MudSplatFC"),
        clipEntry<SplatFC>("SplatFC"),
        clipEntry<Bubble01FC>("Bubble01FC"),
        clipEntry<Bubble02FC>("Bubble02FC"),
        clipEntry<Bubble03FC>("Bubble03FC"),
        clipEntry<Bubble04FC>("Bubble04FC"),
        clipEntry<Bubble05FC>("Bubble05FC"),
    };
}

} // namespace app
