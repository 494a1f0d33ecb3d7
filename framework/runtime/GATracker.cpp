/*
 * Guards each hit behind the tracker pointer that init fills, so callers may report at any time
 * without checking first. The client decides whether a tracker can be made; after that, hits go
 * straight to the tracker.
 */
#include "framework/runtime/GATracker.h"

#include "platform/analytics/DesktopAnalyticsClient.h"

#include <string>

namespace framework {

GATracker::GATracker() : GATracker(std::make_unique<analytics::DesktopAnalyticsClient>()) {}

// A null client is accepted and counts as unsupported, which turns init into a no-op.
GATracker::GATracker(std::unique_ptr<analytics::IAnalyticsClient> client)
    : _analytics(std::move(client)) {}

bool GATracker::isSupported() const {
    return _analytics != nullptr && _analytics->isSupported();
}

void GATracker::init(std::string_view propertyId) {
    if (!isSupported()) {
        return;
    }
    // initialized() tests this pointer, so hits stay dropped if the client returns null. A further
    // init replaces the earlier tracker.
    _tracker = _analytics->createDefaultTracker(propertyId);
}

void GATracker::view(std::string_view page, std::optional<std::string>,
                     std::optional<std::string>) {
    if (!initialized()) {
        return;
    }
    // "home" is sent as "/home", "/home" goes out unchanged, and an empty page becomes "/".
    if (page.starts_with('/')) {
        _tracker->sendScreenView(page);
        return;
    }
    _tracker->sendScreenView("/" + std::string(page));
}

void GATracker::event(std::string_view category, std::string_view action,
                      std::optional<std::string> label, int32_t value) {
    if (initialized()) {
        _tracker->sendEvent(category, action, label, value);
    }
}

void GATracker::timing(std::string_view category, std::string_view action, int32_t value,
                       std::optional<std::string> label) {
    if (initialized()) {
        _tracker->sendTiming(category, action, value, label);
    }
}

void GATracker::exception(std::string_view message, bool isFatal) {
    if (initialized()) {
        _tracker->sendException(message, isFatal);
    }
}

} // namespace framework
