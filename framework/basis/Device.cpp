/*
 * Turns the facts from a replaceable source into platform flags and a screen resolution, once, on
 * the first init. The steps there run in a fixed order, since the resolution depends on the flags
 * and the flags on the facts.
 */
#include "framework/basis/Device.h"

#include "framework/basis/Log.h"
#include "platform/native/Stage.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace framework {

namespace {

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast.
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

} // namespace

Device::Device() : Device([] { return runtime::Capabilities::detect(); }) {}

Device::Device(CapabilitiesSource source) : _source(std::move(source)) {}

void Device::init(const native::Stage& stage) {
    // Later calls change nothing, even with another stage.
    if (_stage != nullptr) {
        return;
    }
    _stage = &stage;
    _facts = _source();
    logFacts();
    detectFlags();
    detectResolution();
}

void Device::logFacts() const {
    log().info("Device manufacturer detected as: " + _facts.manufacturer);
    log().info("Device version detected as: " + _facts.version);
    log().info("Device playerType detected as: " + _facts.playerType);
    log().info("Device language detected as: '" + _facts.language + "' with locale ID: '" +
               _facts.localeId + "'");
}

void Device::detectFlags() {
    const std::string& player = _facts.playerType;
    _isRuntime = player == "Desktop";
    _isStandalone = player == "StandAlone";
    _isBrowser = player == "ActiveX" || player == "PlugIn";
    _isOther = player == "External";
    const std::string os = lowerCase(_facts.os);
    _isMac = contains(os, "mac");
    _isWin = contains(os, "windows");
    _isLin = contains(os, "linux");
    // Only the first three letters count, so "AND 1,2" gives "and"; a shorter or empty version is
    // fine for substr.
    const std::string platform = lowerCase(std::string_view(_facts.version).substr(0, 3));
    _isIos = platform == "ios";
    _isAndroid = platform == "and";
    _isMobile = _isIos || _isAndroid;
}

void Device::detectResolution() {
    // "Desktop" alone does not settle it: with an iOS or Android version the real screen size is
    // used.
    if (_isBrowser || _isStandalone || (_isRuntime && !_isMobile)) {
        log().info(
            "SIM detected, not trusting screen resolution. Overwriting to stage compile size "
            "(Note, it might differ from compile profile!)");
        _screenResolutionX = _stage->stageWidth();
        _screenResolutionY = _stage->stageHeight();
        return;
    }
    // The longer side comes first whatever the orientation: 1080 by 1920 is stored as 1920 by
    // 1080.
    _screenResolutionX = std::max(_facts.screenResolutionX, _facts.screenResolutionY);
    _screenResolutionY = std::min(_facts.screenResolutionX, _facts.screenResolutionY);
}

} // namespace framework
