/*
 * Runs as a chain of callbacks. execute() settles geometry, scale and locale directly; then the
 * art, the stickers, and the group mapping with the first load each start from the completion of
 * the one before. The graphics folder, the locale and the load id are members because the later
 * links read them, possibly after execute() has returned. The command ends itself with release()
 * once its own load is complete.
 */
#include "app/controller/boot/BootAssets.h"

#include "app/Settings.h"
#include "app/controller/boot/ActiveLocale.h"
#include "app/controller/boot/assets/ProcessArt.h"
#include "app/controller/boot/assets/ProcessStickers.h"
#include "app/model/ResolutionModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/StickerModel.h"
#include "app/model/ids/AssetMapId.h"
#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetGroupMap.h"
#include "framework/assets/AssetScale.h"
#include "framework/basis/Log.h"
#include "framework/basis/NumUtil.h"
#include "framework/model/IDevice.h"
#include "framework/skyframe/IAppRoot.h"
#include "platform/gpu/Skyframe.h"

namespace app {

namespace {

using framework::NumUtil;

// The result is still relative to the data root; mapGroups() passes such paths through resolved()
// before use.
std::string dataPath(const std::string& path) {
    return std::string(Settings::DATA_FOLDER_NAME) + "/" + path;
}

} // namespace

BootAssets::AssetResolution BootAssets::assetResolutionFor(double screenWidth) {
    // Tested from the largest down, since a width of 1440 also passes the 720 test. 1439 gives 2
    // and 0.75, 719 gives 1 and 0.25; NaN fails both comparisons and reaches the last return.
    if (screenWidth >= 1440) {
        return {4, 1.0};
    }
    if (screenWidth >= 720) {
        return {2, 0.75};
    }
    return {1, 0.25};
}

BootAssets::BootAssets(framework::IAppRoot& root, const framework::IDevice& device,
                       gpu::Skyframe& skyframe, ResolutionModel& resolution,
                       assets::AssetScale& scale, assets::AssetGroupMap& groups,
                       assets::AssetGroupLoader& loader,
                       const framework::IPersistantDataModel& userData, inject::Injector& injector,
                       inject::DirectCommandMap& directCommandMap, const std::string& dataRootPath)
    : _root(root), _device(device), _skyframe(skyframe), _resolution(resolution), _scale(scale),
      _groups(groups), _loader(loader), _userData(userData), _injector(injector),
      _directCommandMap(directCommandMap), _dataRootPath(dataRootPath) {}

void BootAssets::execute() {
    _root.initProgress();
    framework::log().info(
        "Device resolution detected at: " + NumUtil::toString(_device.screenResolutionX()) + "x" +
        NumUtil::toString(_device.screenResolutionY()));
    layOutStage();
    chooseAssetScale();
    _locale = ActiveLocale::get(_injector, _userData);
    // The stickers start only from the art's completion, and the groups only from the stickers'.
    // Both lambdas capture this, so the command has to stay alive until they have run.
    _directCommandMap.execute<ProcessArt>(_graphicsFolder, [this] {
        _directCommandMap.execute<ProcessStickers>(_graphicsFolder,
                                                   [this] { content_processed_handler(); });
    });
}

void BootAssets::layOutStage() {
    const gpu::IntRect& viewport = _skyframe.viewport();
    _resolution.init(
        {double(viewport.x), double(viewport.y), double(viewport.width), double(viewport.height)},
        DESIGN_WIDTH, DESIGN_HEIGHT, ResolutionModel::SCALE_SHOW_ALL);
    // The stage area is read back from the resolution model, so init() has to come first. The int
    // casts drop a fraction: 1706.67 would become 1706.
    const native::Rectangle stage = _resolution.stageArea();
    _skyframe.stage().setSize(int(stage.width), int(stage.height));
    framework::log().info(
        "Skyframe stage dimentions to: " + std::to_string(_skyframe.stage().stageWidth()) + "x" +
        std::to_string(_skyframe.stage().stageHeight()));
}

void BootAssets::chooseAssetScale() {
    // Only the width decides: a 1280 x 800 screen gives multiplier 2 and scale 0.75, and the
    // folder ends in "gfx/@2x".
    const AssetResolution chosen = assetResolutionFor(_device.screenResolutionX());
    _scale.setScaleFactor(chosen.scaleFactor);
    _graphicsFolder = dataPath("gfx/@" + std::to_string(chosen.multiplier) + "x");
    framework::log().info("Asset multiplier calculated at: " + std::to_string(chosen.multiplier));
    framework::log().info("Asset scale factor calculated at: " +
                          NumUtil::toString(chosen.scaleFactor));
    framework::log().info("Skyframe contentScaleFactor calculated at: " +
                          NumUtil::toString(_skyframe.contentScaleFactor()));
}

void BootAssets::content_processed_handler() {
    mapGroups();
    loadFirstGroups();
}

void BootAssets::mapGroups() {
    const std::string& g = _graphicsFolder;
    // resolved() is a plain concatenation, so a non-empty data root path has to bring its own
    // trailing separator.
    _groups.map(std::string(AssetMapId::DEFAULT)).withFile(resolved(dataPath("snd"))).asSoundRoot();
    // Each marker follows the file it belongs to, so the order of this chain matters: the "snd"
    // folder is the sound root and locale.xml the locale file, while the atlas folder carries no
    // marker.
    _groups.map(std::string(AssetMapId::LOCALE))
        .withFile(resolved(g + "/atlas/loc/" + _locale))
        .withFile(resolved(dataPath("loc/" + _locale + "/snd")))
        .asSoundRoot()
        .withFile(resolved(dataPath("loc/" + _locale + "/locale.xml")))
        .asLocale();
    _groups.map(std::string(AssetMapId::UI)).withFile(resolved(g + "/atlas/default"));
    _groups.map(std::string(AssetMapId::SCENE_HOME)).withFile(resolved(g + "/atlas/scene_home"));
    _groups.map(std::string(AssetMapId::SCENE_DRAW)).withFile(resolved(g + "/atlas/scene_draw"));
    _groups.map(std::string(AssetMapId::SCENE_END)).withFile(resolved(g + "/atlas/scene_end"));
    if (_locale != Settings::FALLBACK_LOCALE) {
        _groups.setLocaleFallback(_locale, std::string(Settings::FALLBACK_LOCALE));
    }
}

void BootAssets::loadFirstGroups() {
    // Both connections are collected in one list, so that the complete handler can drop them
    // together.
    _loaderConnections += _loader.onProgress().connect(
        signals::ListenerKey(this, 0), [this](const std::string& loadId, double fraction) {
            loader_progress_handler(loadId, fraction);
        });
    _loaderConnections += _loader.onComplete().connect(
        signals::ListenerKey(this, 1),
        [this](const std::string& loadId, const std::vector<std::string>&) {
            loader_complete_handler(loadId);
        });
    // The returned id is what both handlers compare against. SCENE_DRAW and SCENE_END are mapped
    // but not requested here, so the chain does not wait for them.
    _loadId = _loader.load({std::string(AssetMapId::DEFAULT), std::string(AssetMapId::LOCALE),
                            std::string(AssetMapId::UI), std::string(AssetMapId::SCENE_HOME)});
}

void BootAssets::loader_progress_handler(const std::string& loadId, double fraction) {
    if (loadId == _loadId) {
        _root.updateProgress(fraction);
    }
}

void BootAssets::loader_complete_handler(const std::string& loadId) {
    if (loadId != _loadId) {
        return;
    }
    // Has to come before release(): the listeners capture this, and the list is a member that goes
    // with the command.
    _loaderConnections.clear();
    framework::log().info("Initial asset cache created.");
    // Destroys this command and goes on with the chain: nothing of it is touched after.
    release();
}

} // namespace app
