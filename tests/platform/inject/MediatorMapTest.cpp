/*
 * Checks that a MediatorMap makes one mediator for each view it is given, calls initialize on it,
 * and on removal calls destroy before deleting it. Mediators receive the view as a shared pointer
 * along with dependencies from the injector, and write each step to a Journal. A mediator may
 * mediate further views from its own initialize, which is how the parent and child order at
 * teardown is tested.
 */
#include "platform/inject/MediatorMap.h"

#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

struct Scroller {
    std::string name;
};
struct Drawer {
    std::shared_ptr<Scroller> scroller = std::make_shared<Scroller>(Scroller{"scroller"});
};

class ScrollerMediator : public Mediator {
public:
    using Dependencies = Deps<Journal>;
    ScrollerMediator(std::shared_ptr<Scroller> view, Journal& journal)
        : _view(std::move(view)), _journal(journal) {}
    // Reads the view's name, so the view must still exist when the mediator is deleted. The shared
    // pointer held below guarantees that.
    ~ScrollerMediator() override { _journal.add(_view->name + " gone"); }
    void initialize() override { _journal.add("initialize " + _view->name); }
    void destroy() override { _journal.add("destroy " + _view->name); }

private:
    std::shared_ptr<Scroller> _view;
    Journal& _journal;
};

// Has its child view mediated as it sets itself up, as the drawers' mediators do.
class DrawerMediator : public Mediator {
public:
    // The view comes first and the injector second. The map looks itself up there, so it must have
    // been mapped as an instance before a drawer is mediated.
    DrawerMediator(std::shared_ptr<Drawer> view, Injector& injector)
        : _view(std::move(view)), _journal(injector.get<Journal>()),
          _mediators(injector.get<MediatorMap>()) {}
    ~DrawerMediator() override { _journal.add("drawer gone"); }
    void initialize() override {
        _journal.add("initialize drawer");
        // Calls back into the map while it is still busy mediating the drawer, so the map has to
        // cope with gaining a mediator in the middle of a call.
        _mediators.mediate(_view->scroller);
    }
    void destroy() override { _journal.add("destroy drawer"); }

private:
    std::shared_ptr<Drawer> _view;
    Journal& _journal;
    MediatorMap& _mediators;
};

class MediatorMapTest : public ::testing::Test {
protected:
    MediatorMapTest() {
        injector.mapInstance(journal);
        injector.mapInstance(mediators);
        mediators.map<Scroller, ScrollerMediator>();
    }

    Journal journal;
    Injector injector;
    // Declared after the injector it uses, so it is destroyed first, while the injector and the
    // journal its mediators write to still exist.
    MediatorMap mediators{injector};
};

TEST_F(MediatorMapTest, MakesAndInitialisesOneMediatorPerView) {
    auto scroller = std::make_shared<Scroller>(Scroller{"art"});
    EXPECT_EQ(mediators.mediatorOrNull(*scroller), nullptr);

    EXPECT_TRUE(mediators.mediate(scroller));
    // A view that already has a mediator still gives true, but nothing new is made, so "initialize
    // art" is written once.
    EXPECT_TRUE(mediators.mediate(scroller));

    EXPECT_THAT(journal.lines, ElementsAre("initialize art"));
    EXPECT_NE(dynamic_cast<ScrollerMediator*>(mediators.mediatorOrNull(*scroller)), nullptr);
}

TEST_F(MediatorMapTest, UnmediatingCallsDestroyThenDestroysTheMediator) {
    auto scroller = std::make_shared<Scroller>(Scroller{"art"});
    mediators.mediate(scroller);
    journal.lines.clear();

    EXPECT_TRUE(mediators.unmediate(*scroller));
    // The mediator is already gone, so the second call reports false and destroy is not called
    // again.
    EXPECT_FALSE(mediators.unmediate(*scroller));

    EXPECT_THAT(journal.lines, ElementsAre("destroy art", "art gone"));
    EXPECT_EQ(mediators.mediatorOrNull(*scroller), nullptr);
}

TEST_F(MediatorMapTest, LeavesAViewOfAnUnmappedTypeWithoutAMediator) {
    auto drawer = std::make_shared<Drawer>();
    EXPECT_FALSE(mediators.mediate(drawer));
    // An empty pointer is refused even though its type has a mapping.
    EXPECT_FALSE(mediators.mediate(std::shared_ptr<Scroller>()));

    mediators.unmap<Scroller>();
    auto scroller = std::make_shared<Scroller>(Scroller{"art"});
    EXPECT_FALSE(mediators.mediate(scroller));
    EXPECT_TRUE(journal.lines.empty());
}

TEST(MediatorMap, DestroysChildMediatorsBeforeTheParentThatMadeThem) {
    Journal journal;
    Injector injector;
    injector.mapInstance(journal);
    // Declared outside the block, so the views outlive the map and its mediators.
    auto drawer = std::make_shared<Drawer>();
    {
        MediatorMap mediators(injector);
        injector.mapInstance(mediators);
        mediators.map<Drawer, DrawerMediator>();
        mediators.map<Scroller, ScrollerMediator>();
        mediators.mediate(drawer);
        EXPECT_NE(mediators.mediatorOrNull(*drawer->scroller), nullptr);
        // The injector outlives the map and only borrows it, so the mapping is removed before the
        // map is destroyed. Otherwise the injector would keep a reference to a dead object.
        injector.unmap<MediatorMap>();
    }
    // The child began after its parent and ends before it. Each mediator gets its destroy call and
    // is deleted before the next one is touched.
    EXPECT_THAT(journal.lines,
                ElementsAre("initialize drawer", "initialize scroller", "destroy scroller",
                            "scroller gone", "destroy drawer", "drawer gone"));
}

} // namespace
} // namespace inject
