/*
 * Offers DEFAULT_VOLUME to the persistent store under the volume key, in one call.
 */
#include "app/controller/boot/BootDefaultUserData.h"

#include "app/model/ids/UserDataId.h"
#include "framework/basis/IPersistantDataModel.h"

#include <string>

namespace app {

void BootDefaultUserData::execute() {
    _userData.setDefaultValue(std::string(UserDataId::VOLUME), DEFAULT_VOLUME);
}

} // namespace app
