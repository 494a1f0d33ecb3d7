/*
 * Checks how an Injector stores mappings by type and optional name, makes singletons on demand,
 * and owns and destroys what it made. A class gets its constructor arguments either from a
 * Dependencies list or by taking the Injector itself, and postConstruct runs after the
 * constructor. Order is checked through a Journal that the test objects write to, elsewhere
 * through counters, values and addresses.
 */
#include "platform/inject/Injector.h"

#include "tests/platform/inject/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace inject {
namespace {

using ::testing::ElementsAre;
using testkit::Journal;

struct Counter {
    int value = 0;
};

TEST(Injector, MakesASingletonOnFirstRequestAndOnlyOnce) {
    Injector injector;
    int made = 0;
    // The factory counts its calls, which shows that mapping alone makes nothing and that the
    // second get does not run it again.
    injector.mapSingleton<Counter>([&made](Injector&) {
        ++made;
        return std::make_unique<Counter>();
    });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(injector.has<Counter>());

    Counter& first = injector.get<Counter>();
    first.value = 7;
    Counter& second = injector.get<Counter>();

    EXPECT_EQ(made, 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.value, 7);
}

TEST(Injector, GivesEachInjectorItsOwnSingleton) {
    Injector one;
    Injector two;
    one.mapSingleton<Counter>();
    two.mapSingleton<Counter>();
    one.get<Counter>().value = 1;
    EXPECT_NE(&one.get<Counter>(), &two.get<Counter>());
    EXPECT_EQ(two.get<Counter>().value, 0);
}

TEST(Injector, KeepsNamedValuesApartFromEachOtherAndFromTheUnnamedOne) {
    Injector injector;
    injector.mapValue<std::string>("plain");
    injector.mapValue<std::string>("dataRootPath", "/app/");
    injector.mapValue<std::string>("locale", "en-GB");
    // Type and name together form the key, so this int stands beside the string of the same name
    // and does not replace it.
    injector.mapValue<int>("locale", 3);

    EXPECT_EQ(injector.get<std::string>(), "plain");
    EXPECT_EQ(injector.get<std::string>("dataRootPath"), "/app/");
    EXPECT_EQ(injector.get<std::string>("locale"), "en-GB");
    EXPECT_EQ(injector.get<int>("locale"), 3);

    EXPECT_FALSE(injector.has<std::string>("missing"));
    // A missing mapping shows in three ways: has gives false, getOrNull gives null and get throws.
    EXPECT_EQ(injector.getOrNull<std::string>("missing"), nullptr);
    // An int is mapped under "locale", but a request without a name does not fall back to a named
    // mapping.
    EXPECT_EQ(injector.getOrNull<int>(), nullptr);
    EXPECT_THROW(injector.get<std::string>("missing"), InjectionError);
}

TEST(Injector, RemappingReplacesTheMappingAndKeepsTheOldObjectAlive) {
    Injector injector;
    injector.mapValue<bool>("bootHasTriggered", false);
    // Holds a reference, not a copy, so the last check reads the old object after its mapping was
    // replaced.
    const bool& before = injector.get<bool>("bootHasTriggered");

    injector.mapValue<bool>("bootHasTriggered", true);

    EXPECT_TRUE(injector.get<bool>("bootHasTriggered"));
    EXPECT_FALSE(before); // still readable: the replaced value lives as long as the injector
}

TEST(Injector, RemappingASingletonBeforeItsFirstRequestNeverMakesIt) {
    Injector injector;
    bool isMade = false;
    injector.mapSingleton<Counter>([&isMade](Injector&) {
        isMade = true;
        return std::make_unique<Counter>();
    });
    injector.mapValue(Counter{5});

    EXPECT_EQ(injector.get<Counter>().value, 5);
    EXPECT_FALSE(isMade);

    // Removes the value that replaced the singleton. The earlier factory does not come back, so
    // the type ends up unmapped.
    injector.unmap<Counter>();
    EXPECT_FALSE(injector.has<Counter>());
    EXPECT_THROW(injector.get<Counter>(), InjectionError);
}

struct IShape {
    virtual ~IShape() = default;
    virtual std::string name() const = 0;
};
struct Square : IShape {
    std::string name() const override { return "square"; }
};
struct Circle : IShape {
    std::string name() const override { return "circle"; }
};

TEST(Injector, HandsOutAnInterfaceAsTheImplementationMappedToIt) {
    Injector injector;
    Circle borrowed;
    injector.mapSingleton<IShape, Square>();
    injector.mapOwned<IShape>("owned", std::make_unique<Circle>());
    injector.mapInstance<IShape>("borrowed", borrowed);

    EXPECT_EQ(injector.get<IShape>().name(), "square");
    EXPECT_EQ(injector.get<IShape>("owned").name(), "circle");
    // Equal addresses show that a borrowed instance is handed out itself and not as a copy.
    EXPECT_EQ(&injector.get<IShape>("borrowed"), &borrowed);
    // The singleton is known only under the interface it was mapped to. Its implementation type
    // gets no mapping of its own.
    EXPECT_FALSE(injector.has<Square>());
}

// A, then B made from A and a named value, then C made from B and A.
struct A {
    explicit A(Injector& injector) : journal(injector.get<Journal>()) { journal.add("A made"); }
    void postConstruct() { journal.add("A post"); }
    Journal& journal;
};
struct B {
    using Dependencies = Deps<Journal, A, Named<std::string, "dataRootPath">>;
    // The parameters follow the order of the Dependencies list: the journal, then A, then the
    // named string.
    B(Journal& j, A&, const std::string& root) : journal(j) { journal.add("B made in " + root); }
    void postConstruct() { journal.add("B post"); }
    Journal& journal;
};
struct C {
    using Dependencies = Deps<Journal, B, A>;
    C(Journal& j, B&, A&) : journal(j) { journal.add("C made"); }
    void postConstruct() { journal.add("C post"); }
    Journal& journal;
};

TEST(Injector, SatisfiesDependenciesInTheirOrderBeforeEachPostConstruct) {
    Injector injector;
    Journal journal;
    injector.mapInstance(journal);
    injector.mapValue<std::string>("dataRootPath", "/app/");
    injector.mapSingleton<A>();
    injector.mapSingleton<B>();
    injector.mapSingleton<C>();

    // One request pulls in the whole chain. C needs B, and B needs A, so A is made and
    // post-constructed first. When C then asks for A it gets the same one, which is why "A made"
    // appears once.
    injector.get<C>();

    EXPECT_THAT(journal.lines,
                ElementsAre("A made", "A post", "B made in /app/", "B post", "C made", "C post"));
}

struct Noted {
    Noted(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    // Writes to the journal while being destroyed, so the journal must outlive the injector that
    // owns this object.
    ~Noted() { journal.add(name + " gone"); }
    Journal& journal;
    std::string name;
};
struct First : Noted {
    explicit First(Injector& injector) : Noted(injector.get<Journal>(), "first") {}
};
struct Second : Noted {
    using Dependencies = Deps<Journal, First>;
    Second(Journal& j, First&) : Noted(j, "second") {}
};

TEST(Injector, DestroysWhatItOwnsNewestFirst) {
    Journal journal;
    {
        Injector injector;
        injector.mapInstance(journal);
        injector.mapSingleton<Second>(); // mapped first, made last
        injector.mapSingleton<First>();
        // Second needs First, so First is finished earlier although it was mapped later.
        // Destruction reverses the order of making, not of mapping, and so Second can rely on
        // First for its whole life.
        injector.get<Second>();
    }
    EXPECT_THAT(journal.lines, ElementsAre("second gone", "first gone"));
}

// Declared ahead because LoopA names it in its Dependencies before it is defined.
struct LoopB;
struct LoopA {
    using Dependencies = Deps<LoopB>;
    explicit LoopA(LoopB&) {}
};
struct LoopB {
    using Dependencies = Deps<LoopA>;
    explicit LoopB(LoopA&) {}
};

TEST(Injector, ReportsACircularDependencyInsteadOfRecursing) {
    Injector injector;
    injector.mapSingleton<LoopA>();
    injector.mapSingleton<LoopB>();
    // LoopA asks for LoopB, which asks for LoopA while that is still being made. The injector
    // notices this and throws.
    EXPECT_THROW(injector.get<LoopA>(), InjectionError);
}

struct Plain {
    int value = 4;
};

TEST(Injector, CreatesUnmappedObjectsWithoutMappingThem) {
    Injector injector;
    Journal journal;
    injector.mapInstance(journal);

    // create fills in the dependencies and runs postConstruct as for a mapped type, but the caller
    // owns the result and the injector keeps no mapping for it.
    std::unique_ptr<A> fromInjector = injector.create<A>();
    std::unique_ptr<Plain> plain = injector.create<Plain>();

    EXPECT_THAT(journal.lines, ElementsAre("A made", "A post"));
    // Plain has neither a Dependencies list nor an Injector constructor, so it is
    // default-constructed and keeps its initial 4.
    EXPECT_EQ(plain->value, 4);
    EXPECT_FALSE(injector.has<A>());
}

} // namespace
} // namespace inject
