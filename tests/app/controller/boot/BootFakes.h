/*
 * Tests steer the fakes through public fields, which the methods read anew at each call, and find
 * what was recorded in such fields too. The device and the bus are held by reference and must
 * outlive the root and the user data. A value is written first and announced second, so a listener
 * that reads back finds the new one unless a flush is pending.
 */
#pragma once
// Fakes of what the boot steps see of the framework: a device whose screen and preferred
// languages a test sets, an app root that records its progress display, and persisted user data
// that keeps its values in memory, sends its events on a bus, and can act as a store whose flush
// is pending (writes are announced but not kept, so a read gives the earlier value).

#include "framework/basis/IPersistantDataModel.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "framework/model/IDevice.h"
#include "framework/skyframe/IAppRoot.h"
#include "platform/inject/EventBus.h"
#include "platform/runtime/StoreValue.h"

#include <string>
#include <vector>

namespace app::testkit {

class FakeDevice : public framework::IDevice {
public:
    void init(const native::Stage&) override {}
    // Shares one string with localeId and manufacturer, since all three must return a reference to
    // something that lives on. It does not follow languages.
    const std::string& language() const override { return _language; }
    const std::string& localeId() const override { return _language; }
    const std::vector<std::string>& preferredLanguages() const override { return languages; }
    double screenDPI() const override { return 72; }
    double screenResolutionX() const override { return width; }
    double screenResolutionY() const override { return height; }
    double pixelAspectRatio() const override { return 1; }
    const std::string& manufacturer() const override { return _language; }
    bool isRuntime() const override { return isRuntimeHost; }
    bool isStandalone() const override { return false; }
    bool isBrowser() const override { return false; }
    bool isOther() const override { return false; }
    bool isMac() const override { return false; }
    bool isWin() const override { return false; }
    // Tied to the same flag as isAndroid, so exactly one platform is reported at a time.
    bool isLin() const override { return !isMobileDevice; }
    bool isIos() const override { return false; }
    bool isAndroid() const override { return isMobileDevice; }
    bool isMobile() const override { return isMobileDevice; }

    double width = 1920;
    double height = 1280;
    std::vector<std::string> languages{"en-GB"};
    bool isRuntimeHost = true;
    bool isMobileDevice = false;

private:
    std::string _language = "en";
};

class FakeRoot : public framework::IAppRoot {
public:
    explicit FakeRoot(framework::IDevice& device) : _device(device) {}

    framework::IDevice& device() override { return _device; }
    bool isReady() const override { return ready; }
    void initProgress() override { ++progressShown; }
    // Keeps repeats and order, so a test can compare the whole run.
    void updateProgress(double fraction) override { progress.push_back(fraction); }
    void removeSplash() override {}

    bool ready = true;
    int progressShown = 0;
    std::vector<double> progress;

private:
    framework::IDevice& _device;
};

class FakeUserData : public framework::IPersistantDataModel {
public:
    explicit FakeUserData(inject::EventBus& bus) : _bus(bus) {}

    void setValue(const std::string& id, runtime::StoreValue value) override {
        write(id, value);
        send(framework::PersistantDataModelEvent::SET, id, value);
    }
    // Sends two events: DEFAULT_SET with the default offered, then SET with the value in force.
    // With "fr" stored and "en" offered they carry "en" and "fr".
    void setDefaultValue(const std::string& id, runtime::StoreValue value) override {
        if (!hasValue(id)) {
            write(id, value);
        }
        send(framework::PersistantDataModelEvent::DEFAULT_SET, id, value);
        send(framework::PersistantDataModelEvent::SET, id, getValue(id));
    }
    runtime::StoreValue getValue(const std::string& id) const override {
        const auto found = data.find(id);
        return found == data.end() ? runtime::StoreValue() : found->second;
    }
    // A stored empty value counts as absent, so setDefaultValue replaces it.
    bool hasValue(const std::string& id) const override { return !runtime::isNone(getValue(id)); }
    // Deleting sends no event and takes effect even while a flush is pending.
    void deleteValue(const std::string& id) override { data.erase(id); }
    void deleteAll() override { data.clear(); }

    // Open to tests, which plant values here without an event.
    runtime::StoreData data;
    bool isFlushPending = false;

private:
    // While a flush is pending the value is dropped, not queued: clearing the flag later does not
    // bring it in.
    void write(const std::string& id, const runtime::StoreValue& value) {
        if (!isFlushPending) {
            data[id] = value;
        }
    }
    void send(std::string_view type, const std::string& id, const runtime::StoreValue& value) {
        _bus.dispatch(framework::PersistantDataModelEvent{std::string(type), id, value}.toEvent());
    }

    inject::EventBus& _bus;
};

} // namespace app::testkit
