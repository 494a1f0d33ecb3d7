/*
 * Checks how a Context applies configurations, installs extensions, keeps its view and shuts down.
 * The configurations and the command write to a shared Journal, mapped into the context's injector
 * as a borrowed instance, and the tests compare its lines with an expected order. Configurations
 * wait in the context until initialize runs, while an extension acts as soon as it is installed.
 */
#include "platform/inject/Context.h"

#include "platform/inject/CoreBundle.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/SignalCommandMap.h"
#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

class Noting : public Configuration {
public:
    Noting(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void configure(Context& context) override {
        _journal.add(_name);
        // Each Noting maps the same named string again, so a configuration made later sees the
        // name of the last one applied.
        context.injector().mapValue<std::string>("mappedBy", _name);
    }

private:
    Journal& _journal;
    std::string _name;
};

// Made through the injector when its turn comes, from what the configuration before it mapped.
class Reading : public Configuration {
public:
    using Dependencies = Deps<Journal, Named<std::string, "mappedBy">>;
    Reading(Journal& journal, const std::string& mappedBy)
        : _journal(journal), _mappedBy(mappedBy) {}
    void configure(Context&) override { _journal.add("read " + _mappedBy); }

private:
    Journal& _journal;
    // Filled in the constructor, so the line shows what was mapped at the moment this object was
    // made: "pre" in the test below.
    std::string _mappedBy;
};

class Adding : public Configuration {
public:
    explicit Adding(Journal& journal) : _journal(journal) {}
    void configure(Context& context) override {
        _journal.add("adding");
        // A configuration given while another runs is put behind those already waiting. So "added
        // given" is written first, then "post", and only then "added".
        context.configure(std::make_unique<Noting>(_journal, "added"));
        _journal.add("added given");
    }

private:
    Journal& _journal;
};

TEST(Context, AppliesConfigurationsInTheOrderGivenWhenItInitialises) {
    Context context;
    Journal journal;
    context.injector().mapInstance(journal);

    context.configure(std::make_unique<Noting>(journal, "pre"));
    context.configure<Reading>();
    context.configure(std::make_unique<Adding>(journal));
    context.configure(std::make_unique<Noting>(journal, "post"));
    EXPECT_TRUE(journal.lines.empty());

    context.initialize();
    EXPECT_THAT(journal.lines,
                ElementsAre("pre", "read pre", "adding", "added given", "post", "added"));

    journal.lines.clear();
    // A second initialize applies nothing again. Once the context is initialised, a configuration
    // runs as soon as it is given, which leaves "late" as the only line.
    context.initialize();
    context.configure(std::make_unique<Noting>(journal, "late"));
    EXPECT_THAT(journal.lines, ElementsAre("late"));
}

class CountingExtension : public Extension {
public:
    // get returns a reference to the stored value, so this increments the mapped int itself. The
    // int has to be mapped before the extension is installed, because get throws for a missing
    // mapping.
    void extend(Context& context) override { ++context.injector().get<int>("extended"); }
};

TEST(Context, InstallsAnExtensionOfOneTypeOnce) {
    Context context;
    context.injector().mapValue<int>("extended", 0);
    context.install<CountingExtension>();
    context.install<CountingExtension>();
    EXPECT_EQ(context.injector().get<int>("extended"), 1);
}

TEST(Context, CoreBundleMapsTheFrameworkServices) {
    Context context;
    context.install<CoreBundle>();
    Injector& injector = context.injector();
    EXPECT_TRUE(injector.has<SignalCommandMap>());
    EXPECT_TRUE(injector.has<MediatorMap>());
    EXPECT_EQ(&injector.get<EventBus>(), &context.eventBus());
    EXPECT_EQ(&injector.get<Context>(), &context);
}

struct Root {
    int id = 0;
};

TEST(Context, MapsTheContextViewAsASharedHandleOfItsOwnType) {
    Context context;
    EXPECT_EQ(context.contextViewOrNull<Root>(), nullptr);
    auto root = std::make_shared<Root>();
    context.setContextView(root);
    EXPECT_EQ(context.contextViewOrNull<Root>(), root);
    // The view is found by the exact type it was set with, so asking for int gives null even
    // though a Root is set.
    EXPECT_EQ(context.contextViewOrNull<int>(), nullptr);
}

// A signal made after the command map, and a model listening on the bus: both are gone by
// the time the context is, and nothing touches a destroyed object on the way (ASan).
class Pinged : public signals::Signal<int> {};
struct PingCommand {
    explicit PingCommand(Injector& injector) : journal(injector.get<Journal>()) {}
    void execute(int value) { journal.add("ping " + std::to_string(value)); }
    Journal& journal;
};
class BusModel {
public:
    explicit BusModel(Injector& injector) : _bus(injector.get<EventBus>()) {
        _bus.addListener("tick", signals::ListenerKey(this, 0), [](const Event&) {});
    }
    // Must use the same key as the constructor, this with 0. It also goes through the bus
    // reference, so the bus has to outlive the model.
    ~BusModel() { _bus.removeListener("tick", signals::ListenerKey(this, 0)); }

private:
    EventBus& _bus;
};

TEST(Context, TearsDownItsServicesBeforeTheSignalsAndModelsTheyListenTo) {
    // Declared outside the block so that it outlives the context and can be read after the
    // teardown.
    Journal journal;
    {
        Context context;
        context.install<CoreBundle>();
        Injector& injector = context.injector();
        injector.mapInstance(journal);
        injector.mapSingleton<Pinged>();
        injector.mapSingleton<BusModel>();
        injector.get<SignalCommandMap>().map<Pinged, PingCommand>();
        // mapSingleton makes nothing by itself. Without this request there would be no model, no
        // listener on the bus and no destructor to test.
        injector.get<BusModel>();
        injector.get<Pinged>().dispatch(1);
    }
    EXPECT_THAT(journal.lines, ElementsAre("ping 1"));
}

} // namespace
} // namespace inject
