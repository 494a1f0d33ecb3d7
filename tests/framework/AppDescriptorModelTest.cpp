/*
 * Parses application descriptors from text, and one from disk, and checks the values that the
 * model reads from them. The tests cover which element wins when several share a name, how the
 * version and its label are joined, and which defaults stand in for missing fields. Absent or
 * unusable values are told apart from unreadable XML: the first give empty results in silence, the
 * second gives them with a single critical log line.
 */
#include "framework/runtime/AppDescriptorModel.h"

#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using framework::AppDescriptorModel;
using runtime::Descriptor;

// Holds several near misses on purpose: an id from another namespace ahead of the real one, a
// second id after it, two spaces between languages, and the booleans "True" and " true", which do
// not count as true.
constexpr const char* FULL = R"(<?xml version="1.0" encoding="utf-8"?>
<application xmlns="urn:app:2" xmlns:x="urn:extra">
  <x:id>not.this</x:id>
  <id>org.example.paint</id>
  <id>nor.this</id>
  <name>Paint</name>
  <versionNumber>1.2.0</versionNumber>
  <versionLabel>beta</versionLabel>
  <supportedLanguages>en es  zh-TW</supportedLanguages>
  <initialWindow>
    <title>Paint window</title>
    <content>paint</content>
    <renderMode>direct</renderMode>
    <width>1024</width>
    <height>640</height>
    <fullScreen>True</fullScreen>
    <autoOrients>true</autoOrients>
    <visible> true</visible>
  </initialWindow>
</application>)";

// Wraps the children in a root element, in a default namespace or under a prefix. With the prefix
// "d" the root becomes d:application and declares xmlns:d, so children without the prefix belong
// to no namespace.
std::string document(const std::string& children, const std::string& prefix = "") {
    const std::string p = prefix.empty() ? "" : prefix + ":";
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    return "<" + p + "application " + declaration + "=\"urn:app\">" + children + "</" + p +
           "application>";
}

TEST(AppDescriptorModel, ReadsTheFirstFieldsOfTheRootsNamespace) {
    const AppDescriptorModel model(Descriptor::parse(FULL));
    EXPECT_EQ(model.namespaceUri(), "urn:app:2");
    EXPECT_EQ(model.id(), "org.example.paint");
    EXPECT_EQ(model.name(), "Paint");
    EXPECT_EQ(model.versionNumber(), "1.2.0");
    EXPECT_EQ(model.versionLabel(), "beta");
    EXPECT_EQ(model.prettyVersion(), "1.2.0-beta");
    // The list is split at every single space, so the two spaces after "es" leave an empty entry
    // between them.
    EXPECT_EQ(model.supportedLanguages(), (std::vector<std::string>{"en", "es", "", "zh-TW"}));

    const auto& window = model.initialWindow();
    // Both calls must return the same object, so a reference to the window can be kept as long as
    // the model lives.
    EXPECT_EQ(&window, &model.initialWindow());
    EXPECT_EQ(window.namespaceUri(), "urn:app:2");
    EXPECT_EQ(window.title(), "Paint window");
    EXPECT_EQ(window.content(), "paint");
    EXPECT_EQ(window.renderMode(), "direct");
    // The descriptor has no aspectRatio, and this is the default.
    EXPECT_EQ(window.aspectRatio(), "any");
    EXPECT_EQ(window.width(), 1024);
    EXPECT_EQ(window.height(), 640);
    EXPECT_FALSE(window.fullScreen()); // "True" is not "true"
    EXPECT_TRUE(window.autoOrients());
    EXPECT_FALSE(window.visible()); // nor is " true"
}

TEST(AppDescriptorModel, ReadsAPrefixedDescriptorAlike) {
    // The id without a prefix is outside the root's namespace and must be passed over.
    const AppDescriptorModel model(Descriptor::parse(document(
        "<d:id>a.b</d:id><id>other</id><d:initialWindow><d:aspectRatio>landscape</d:aspectRatio>"
        "</d:initialWindow>",
        "d")));
    EXPECT_EQ(model.id(), "a.b");
    EXPECT_EQ(model.initialWindow().aspectRatio(), "landscape");
}

TEST(AppDescriptorModel, JoinsTheVersionAndANonEmptyLabel) {
    struct Case {
        const char* fields;
        const char* pretty;
    };
    // The hyphen appears only between two non-empty parts. An empty label, in either spelling,
    // counts as no label, and a label alone stands without a hyphen.
    const Case cases[] = {
        {"<versionNumber>2.0</versionNumber><versionLabel>rc1</versionLabel>", "2.0-rc1"},
        {"<versionNumber>2.0</versionNumber>", "2.0"},
        {"<versionNumber>2.0</versionNumber><versionLabel></versionLabel>", "2.0"},
        {"<versionNumber>2.0</versionNumber><versionLabel/>", "2.0"},
        {"<versionLabel>rc1</versionLabel>", "rc1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(AppDescriptorModel(Descriptor::parse(document(c.fields))).prettyVersion(),
                  c.pretty);
    }
}

TEST(AppDescriptorModel, GivesNoValueForWhatIsMissing) {
    framework::testkit::LogCapture logs;
    // A width that is no number and a height of 0 both count as missing, and neither is logged.
    const AppDescriptorModel model(
        Descriptor::parse(document("<initialWindow>"
                                   "<width>wide</width><height>0</height>"
                                   "</initialWindow>")));
    EXPECT_EQ(model.id(), std::nullopt);
    EXPECT_EQ(model.versionLabel(), std::nullopt);
    EXPECT_TRUE(model.supportedLanguages().empty());
    const auto& window = model.initialWindow();
    EXPECT_EQ(window.aspectRatio(), "any");
    EXPECT_EQ(window.title(), std::nullopt);
    EXPECT_EQ(window.width(), std::nullopt);
    EXPECT_EQ(window.height(), std::nullopt);
    EXPECT_TRUE(logs.lines().empty());
}

TEST(AppDescriptorModel, LogsAnUnreadableDescriptorOnceAndGivesNoValues) {
    // The capture starts before the model is made, so the line is caught whether it is logged on
    // building or on the first read.
    framework::testkit::LogCapture logs;
    const AppDescriptorModel model(Descriptor::parse("<application><id>x</application>"));
    EXPECT_EQ(model.id(), std::nullopt);
    EXPECT_EQ(model.prettyVersion(), "");
    EXPECT_FALSE(model.initialWindow().visible());
    EXPECT_EQ(model.initialWindow().aspectRatio(), "any");
    // Several values were read above, yet one line is expected. The ASSERT also guards the index
    // below.
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_TRUE(logs.contains("Application descriptor could not be read: malformed XML"));
}

// The descriptor the build copies next to the app opens a window that fits a 1366 x 768 screen.
TEST(AppDescriptorModel, ReadsTheAppsOwnDescriptor) {
    const AppDescriptorModel model(
        Descriptor::load(std::string(MT_TEST_DATA_DIR) + "/../../app/descriptor/application.xml"));
    // Stops here with the parser's message, since an unreadable descriptor would fail the checks
    // below without saying why.
    ASSERT_TRUE(model.descriptor().status().isOk())
        << model.descriptor().status().error().message();
    EXPECT_TRUE(model.id().has_value());
    EXPECT_FALSE(model.prettyVersion().empty());
    const auto& window = model.initialWindow();
    EXPECT_EQ(window.title(), "Mossa & Tibbet");
    EXPECT_EQ(window.width(), 1152);
    EXPECT_EQ(window.height(), 768);
    EXPECT_TRUE(window.visible());
    EXPECT_FALSE(window.fullScreen());
}

} // namespace
