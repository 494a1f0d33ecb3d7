/*
 * Checks the reading of an XML application descriptor, from text and from a file. A parse or load
 * hands back a descriptor in either case, and its status tells whether the root can be used. Child
 * texts are then looked up by namespace and local name, so prefixes in the XML do not matter.
 * Failures must leave an empty root and a message that explains them.
 */
#include "platform/runtime/Descriptor.h"

#include "platform/runtime/File.h"
#include "platform/runtime/XmlNamespace.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using runtime::Descriptor;

TEST(Descriptor, FindsChildrenInTheRootsNamespaceWhateverTheirPrefix) {
    struct Case {
        const char* name;
        const char* xml;
    };
    // In the last case the ids in urn:other and urn:else are passed over although they come first,
    // and of the two in urn:app the earlier one, x.y, is taken.
    const Case cases[] = {
        {"default namespace", R"(<application xmlns="urn:app"><id>x.y</id></application>)"},
        {"prefixed", R"(<a:application xmlns:a="urn:app"><a:id>x.y</a:id></a:application>)"},
        {"child re-declares it",
         R"(<a:application xmlns:a="urn:app"><id xmlns="urn:app">x.y</id></a:application>)"},
        {"other ids first", R"(<application xmlns="urn:app" xmlns:o="urn:other">)"
                            R"(<o:id>no</o:id><id xmlns="urn:else">no</id><id>x.y</id><id>2nd</id>)"
                            R"(</application>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto descriptor = Descriptor::parse(c.xml);
        // The streamed message is evaluated only when the assertion fails, so error() is not asked
        // of a good status.
        ASSERT_TRUE(descriptor->status().isOk()) << descriptor->status().error().message();
        EXPECT_EQ(descriptor->rootNamespace(), "urn:app");
        EXPECT_EQ(runtime::childTextIn(descriptor->root(), "urn:app", "id"), "x.y");
        // An absent child gives nullopt, which callers can tell from an element that is there but
        // empty.
        EXPECT_EQ(runtime::childTextIn(descriptor->root(), "urn:app", "name"), std::nullopt);
    }
}

TEST(Descriptor, ReadsAnEmptyElementAsEmptyText) {
    const auto descriptor =
        Descriptor::parse("<application><versionLabel/><name></name></application>");
    // Without an xmlns the namespace is empty text, and the lookups below pass that same empty
    // text.
    EXPECT_EQ(descriptor->rootNamespace(), "");
    EXPECT_EQ(runtime::childTextIn(descriptor->root(), "", "versionLabel"), "");
    EXPECT_EQ(runtime::childTextIn(descriptor->root(), "", "name"), "");
}

TEST(Descriptor, GivesAnEmptyDocumentAndAReasonForBadText) {
    // In turn: no text, an id that is never closed, text without an element, and a declaration
    // with no root after it.
    for (const char* text : {"", "<application><id>x</application>", "just text", "<?xml?>"}) {
        SCOPED_TRACE(text);
        const auto descriptor = Descriptor::parse(text);
        ASSERT_FALSE(descriptor->status().isOk());
        EXPECT_FALSE(descriptor->status().error().message().empty());
        EXPECT_FALSE(descriptor->root());
        // Looking up a child of the empty root is allowed and finds nothing.
        EXPECT_EQ(runtime::childTextIn(descriptor->root(), "", "id"), std::nullopt);
    }
}

TEST(Descriptor, LoadsAFileAndNamesTheFileItCannotRead) {
    ::testkit::ScratchFolder folder;
    const auto good = runtime::File(
        folder.write("good.xml", R"(<application xmlns="urn:app"><id>a.b</id></application>)"));
    const auto bad = runtime::File(folder.write("bad.xml", "<application>"));
    // One byte more than the limit is the smallest size that exceeds it.
    const auto huge =
        runtime::File(folder.write("huge.xml", std::string(Descriptor::MAX_BYTES + 1, ' ')));

    const auto loaded = Descriptor::load(good.path());
    ASSERT_TRUE(loaded->status().isOk()) << loaded->status().error().message();
    EXPECT_EQ(runtime::childTextIn(loaded->root(), "urn:app", "id"), "a.b");

    // An unclosed element, an oversized file and a missing one must all name the full path, since
    // the caller may have nothing else to tell which file failed.
    for (const auto& file : {bad, huge, runtime::File(folder.at("missing.xml"))}) {
        SCOPED_TRACE(file.name());
        const auto failed = Descriptor::load(file.path());
        ASSERT_FALSE(failed->status().isOk());
        EXPECT_NE(failed->status().error().message().find(file.nativePath()), std::string::npos)
            << failed->status().error().message();
    }
}

} // namespace
