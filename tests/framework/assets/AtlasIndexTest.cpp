/*
 * Parses atlas XML held in strings, so no image or index file is needed. The tests separate two
 * levels of failure: a bad page or region is left out and listed in skipped() while the index
 * stays ok, whereas text that is no atlas at all gives an error and no pages.
 */
#include "framework/assets/AtlasIndex.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

TEST(AtlasIndex, ReadsPagesAndRegionsWithTheirFrames) {
    const AtlasIndex index =
        AtlasIndex::parse("<atlas><page file=\"default_0.png\">"
                          "<region name=\"btn0001\" x=\"1\" y=\"2\" w=\"30\" h=\"40\" frameX=\"3\" "
                          "frameY=\"4\" frameW=\"36\" frameH=\"48\"/>"
                          "<region name=\"plain\" x=\"0\" y=\"0\" w=\"5\" h=\"6\"/>"
                          "</page><page file=\"default_1.png\"/></atlas>",
                          "gfx/atlas", "default.xml");
    ASSERT_TRUE(index.isOk());
    ASSERT_EQ(index.pages().size(), 2u);
    // The page's file name is joined to the folder given as the second argument.
    EXPECT_EQ(index.pages()[0].file, std::filesystem::path("gfx/atlas/default_0.png"));
    const gpu::AtlasRegion& region = index.pages()[0].regions.at(0);
    EXPECT_EQ(region.name, "btn0001");
    EXPECT_EQ(region.region, (gpu::IntRect{1, 2, 30, 40}));
    // The frame offset keeps the sign it has in the XML: frameX="3" gives 3.
    EXPECT_EQ(region.offsetX, 3);
    EXPECT_EQ(region.offsetY, 4);
    EXPECT_EQ(region.frameWidth, 36);
    EXPECT_EQ(region.frameHeight, 48);
    // A region without frame attributes reports a frame width of 0, not its own width of 5.
    EXPECT_EQ(index.pages()[0].regions.at(1).frameWidth, 0);
    // The second page has no regions, yet it counts as a page and is not skipped.
    EXPECT_TRUE(index.skipped().empty());
}

TEST(AtlasIndex, SkipsEntriesThatAreWrongOnTheirOwn) {
    const struct {
        const char* xml;
        const char* skipped;
    } cases[] = {
        {"<page file=\"../outside.png\"/>", "page \"../outside.png\""},
        {"<page file=\"/etc/passwd\"/>", "page \"/etc/passwd\""},
        {"<page><region name=\"r\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></page>", "page \"\""},
        {"<page file=\"p.png\"><region name=\"r\" x=\"-1\" y=\"0\" w=\"1\" h=\"1\"/></page>",
         "region \"r\""},
        {"<page file=\"p.png\"><region name=\"r\" x=\"0\" y=\"0\" w=\"1\"/></page>",
         "region \"r\""},
        {"<page file=\"p.png\"><region name=\"r\" x=\"0\" y=\"0\" w=\"0\" h=\"1\"/></page>",
         "region \"r\""},
        {"<page file=\"p.png\"><region name=\"r\" x=\"1e3\" y=\"0\" w=\"1\" h=\"1\"/></page>",
         "region \"r\""},
        {"<page file=\"p.png\"><region x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></page>", "region \"\""},
        {"<page file=\"p.png\"><region name=\"r\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/>"
         "<region name=\"r\" x=\"1\" y=\"0\" w=\"1\" h=\"1\"/></page>",
         "region \"r\""},
    };
    // Each fragment holds exactly one fault, and the whole list is compared, so a fault must be
    // reported once. A page without a file name is listed as page "", with no further line for the
    // valid region inside it; of two regions with the same name one line remains.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const AtlasIndex index =
            AtlasIndex::parse(std::string("<atlas>") + c.xml + "</atlas>", "gfx", "a.xml");
        EXPECT_TRUE(index.isOk());
        EXPECT_EQ(index.skipped(), (std::vector<std::string>{c.skipped}));
    }
}

TEST(AtlasIndex, RefusesAFileThatIsNoAtlasIndex) {
    for (const char* xml : {"", "<atlas><page", "<pages/>", "not xml at all"}) {
        SCOPED_TRACE(xml);
        const AtlasIndex index = AtlasIndex::parse(xml, "gfx", "a.xml");
        EXPECT_FALSE(index.isOk());
        // The third argument to parse() serves to name the source in the error.
        EXPECT_NE(index.error().find("a.xml"), std::string::npos);
        EXPECT_TRUE(index.pages().empty());
    }
}

} // namespace
} // namespace assets
