#pragma once
// The fourth boot step, the one that holds the chain: the screen geometry, the asset folders,
// the content registries and the first asset load.
//
// 1. Shows the root's progress display.
// 2. Lays the design stage (1920 x 1280, "showAll") over the GPU viewport and gives the GPU
//    stage the size of the resulting stage area.
// 3. Picks the graphics folder "data/gfx/@<m>x" and the asset scale factor from the screen's
//    width (assetResolutionFor).
// 4. Registers the art (ProcessArt), then the stickers (ProcessStickers), through the direct
//    command map.
// 5. Maps the six asset groups for the locale of this start (ActiveLocale), with the fallback
//    locale's files standing in for any the locale lacks, so a locale that ships no data of its
//    own shows English texts and voices, never empty ones.
// 6. Loads "DEFAULT", "LOCALE", "UI" and "SCENE_HOME" in one call, passing its progress to the
//    root; on that call's completion it releases the chain. Reports of other loads (the asset
//    guard's) move nothing and release nothing.

#include "platform/inject/AsyncCommand.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/signals/Connection.h"

#include <string>
#include <vector>

namespace assets {
class AssetGroupLoader;
class AssetGroupMap;
class AssetScale;
} // namespace assets
namespace framework {
class IAppRoot;
class IDevice;
class IPersistantDataModel;
} // namespace framework
namespace gpu {
class Skyframe;
}

namespace app {

class ResolutionModel;

class BootAssets : public inject::AsyncCommand {
public:
    static constexpr int DESIGN_WIDTH = 1920;
    static constexpr int DESIGN_HEIGHT = 1280;

    struct AssetResolution {
        int multiplier = 1;
        double scaleFactor = 0.25;
    };
    // 4 and 1 from 1440 pixels up, 2 and 0.75 from 720, else 1 and 0.25 (also for a width
    // that is not a number).
    static AssetResolution assetResolutionFor(double screenWidth);

    using Dependencies =
        inject::Deps<framework::IAppRoot, framework::IDevice, gpu::Skyframe, ResolutionModel,
                     assets::AssetScale, assets::AssetGroupMap, assets::AssetGroupLoader,
                     framework::IPersistantDataModel, inject::Injector, inject::DirectCommandMap,
                     inject::Named<std::string, "dataRootPath">>;

    BootAssets(framework::IAppRoot& root, const framework::IDevice& device, gpu::Skyframe& skyframe,
               ResolutionModel& resolution, assets::AssetScale& scale,
               assets::AssetGroupMap& groups, assets::AssetGroupLoader& loader,
               const framework::IPersistantDataModel& userData, inject::Injector& injector,
               inject::DirectCommandMap& directCommandMap, const std::string& dataRootPath);

    void execute();

private:
    void layOutStage();
    void chooseAssetScale();
    void content_processed_handler();
    void mapGroups();
    void loadFirstGroups();
    void loader_progress_handler(const std::string& loadId, double fraction);
    void loader_complete_handler(const std::string& loadId);
    std::string resolved(const std::string& path) const { return _dataRootPath + path; }

    framework::IAppRoot& _root;
    const framework::IDevice& _device;
    gpu::Skyframe& _skyframe;
    ResolutionModel& _resolution;
    assets::AssetScale& _scale;
    assets::AssetGroupMap& _groups;
    assets::AssetGroupLoader& _loader;
    const framework::IPersistantDataModel& _userData;
    inject::Injector& _injector;
    inject::DirectCommandMap& _directCommandMap;
    std::string _dataRootPath;
    std::string _graphicsFolder;
    std::string _locale;
    std::string _loadId;
    signals::ConnectionList _loaderConnections;
};

} // namespace app
