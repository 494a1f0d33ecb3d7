/*
 * Tests a sticker registry that turns a file URL into an id, a selected id and a group, and then
 * keeps a selection. Registration takes the name out of the URL, rewrites its prefix and files the
 * result under a group by how the id starts. Bad and repeated names are logged and refused, so one
 * failure does not stop the next registration. The selection tests use ids that were never
 * registered, because selecting does not look them up.
 */
#include "app/model/content/StickerModel.h"

#include "tests/app/model/content/SignalRecorder.h"
#include "tests/framework/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using app::testkit::SignalRecorder;
using Strings = std::vector<std::string>;

// The signal comes first because the model and the recorder are constructed from it. The model
// starts without stickers, so each test sees only what it registers.
struct StickerModel : ::testing::Test {
    app::StickerSelectionChanged signal;
    app::StickerModel model{signal};
    SignalRecorder dispatched{signal};

    enum class Group { None, Common, Mossa, Tibbet };

    // Finds the group by searching the model's lists, since the entry is not asked for it. The
    // first list that holds the id wins, so an id filed in two groups would be reported under the
    // earlier one only.
    Group groupOf(const std::string& id) const {
        const auto holds = [&id](const Strings& list) {
            return std::find(list.begin(), list.end(), id) != list.end();
        };
        if (holds(model.commonIds())) {
            return Group::Common;
        }
        if (holds(model.mossaIds())) {
            return Group::Mossa;
        }
        return holds(model.tibbetIds()) ? Group::Tibbet : Group::None;
    }
};

TEST_F(StickerModel, DerivesBothIdsAndTheGroupFromTheFileName) {
    // The name is what follows the last slash or backslash, with the query and the extension
    // removed. "_selected" goes in front of the last four characters, whatever they are: "abcde"
    // becomes "a_selectedbcde", and a name of four or fewer gets it at the front. The count is in
    // characters and not bytes, as the accented row shows. The query has to go first, or the slash
    // in "x=a/b.png" would yield the name "b".
    const struct {
        const char* url;
        const char* id;
        const char* selectedId;
        Group group;
    } cases[] = {
        {"file:///app/data/img/stickers/stickers_mossa0003.png", "stickers_icon_mossa0003",
         "stickers_icon_mossa_selected0003", Group::Mossa},
        {"stickers_common0001.jpg", "stickers_icon_common0001", "stickers_icon_common_selected0001",
         Group::Common},
        {"C:\\stickers\\tibbet\\stickers_tibbet0012.PNG", "stickers_icon_tibbet0012",
         "stickers_icon_tibbet_selected0012", Group::Tibbet},
        {"file:///s/stickers_mossa0007.jpeg?v=2&x=a/b.png", "stickers_icon_mossa0007",
         "stickers_icon_mossa_selected0007", Group::Mossa},
        // Only the first "stickers_" becomes "stickers_icon_", wherever it stands; an id with
        // none of the group starts belongs to no group.
        {"file:///s/my%20stickers_common0002.png", "my stickers_icon_common0002",
         "my stickers_icon_common_selected0002", Group::None},
        {"/s/stickers_stickers_tibbet0001.png", "stickers_icon_stickers_tibbet0001",
         "stickers_icon_stickers_tibbet_selected0001", Group::None},
        {"/s/archive.tar.gz", "archive.tar", "archive_selected.tar", Group::None},
        {"/s/a.b.png.", "a.b", "_selecteda.b", Group::None},
        {"/s/abcde.png", "abcde", "a_selectedbcde", Group::None},
        {"/s/abc.png", "abc", "_selectedabc", Group::None},
        {"/s/..png", ".", "_selected.", Group::None},
        // File URLs encode UTF-8 names byte by byte; %uXXXX names the character itself.
        {"file:///s/%u00E9t%C3%A9ZZ.png", "\u00E9t\u00E9ZZ", "\u00E9_selectedt\u00E9ZZ",
         Group::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(model.registerSticker(c.url));
        const auto vo = model.getVo(c.id);
        ASSERT_TRUE(vo.has_value());
        EXPECT_EQ(vo->selectedId(), c.selectedId);
        // The source keeps the URL exactly as given, with its query and percent codes, though the
        // id is built from the decoded name.
        EXPECT_EQ(vo->source(), c.url);
        EXPECT_TRUE(model.has(c.id));
        EXPECT_EQ(groupOf(c.id), c.group);
    }
    // All rows go into one model, so equal counts mean that no row was refused or listed twice.
    EXPECT_EQ(model.ids().size(), std::size(cases));
}

TEST_F(StickerModel, ListsEveryGroupInRegistrationOrder) {
    // Numbers run backwards within mossa and tibbet, so a model that sorted its ids would fail the
    // comparisons below.
    for (const char* file :
         {"stickers_tibbet0002.png", "stickers_mossa0002.png", "stickers_common0001.png",
          "stickers_tibbet0001.png", "other.png", "stickers_mossa0001.png"}) {
        model.registerSticker(std::string("file:///s/") + file);
    }

    EXPECT_EQ(model.ids(), (Strings{"stickers_icon_tibbet0002", "stickers_icon_mossa0002",
                                    "stickers_icon_common0001", "stickers_icon_tibbet0001", "other",
                                    "stickers_icon_mossa0001"}));
    EXPECT_EQ(model.commonIds(), Strings{"stickers_icon_common0001"});
    EXPECT_EQ(model.mossaIds(), (Strings{"stickers_icon_mossa0002", "stickers_icon_mossa0001"}));
    EXPECT_EQ(model.tibbetIds(), (Strings{"stickers_icon_tibbet0002", "stickers_icon_tibbet0001"}));
    EXPECT_FALSE(model.getVo("").has_value());
    // Lookups take the derived id; the file's own name, without "icon_", finds nothing.
    EXPECT_FALSE(model.has("stickers_mossa0001"));
}

TEST_F(StickerModel, RefusesTheSameNameTwiceWithOneCriticalLine) {
    framework::testkit::LogCapture logs;
    ASSERT_TRUE(model.registerSticker("file:///s/stickers_mossa0001.png"));

    // The URL differs but the query plays no part in the name, so both give the id
    // stickers_icon_mossa0001. The first URL stays as the source.
    EXPECT_FALSE(model.registerSticker("file:///s/stickers_mossa0001.png?again"));

    ASSERT_EQ(logs.lines().size(), 1U);
    EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
    EXPECT_EQ(logs.lines()[0].message,
              "Sticker id (stickers_icon_mossa0001) has already been added. Ignoring request.");
    EXPECT_EQ(model.ids(), Strings{"stickers_icon_mossa0001"});
    EXPECT_EQ(model.mossaIds(), Strings{"stickers_icon_mossa0001"});
    EXPECT_EQ(model.getVo("stickers_icon_mossa0001")->source(), "file:///s/stickers_mossa0001.png");
}

// getNameFromUrl throws, as a programmer's error should; registering logs and goes on, since a
// stray file in the sticker folder must not stop the boot.
TEST_F(StickerModel, RefusesAUrlWithoutANameWithOneCriticalLine) {
    // The second column is the URL as the message quotes it: the query is cut off, but percent
    // codes stay undecoded. "a%2F.png" fails because the code decodes to a slash, which leaves
    // nothing between it and the extension. In "dir.png/name" the only dot belongs to the folder.
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"file:///s/", "file:///s/"},
        {"file:///s/.png", "file:///s/.png"},
        {"file:///s/README", "file:///s/README"},
        {"file:///s/name.", "file:///s/name."},
        {"file:///s/name.-png", "file:///s/name.-png"},
        {"file:///dir.png/name", "file:///dir.png/name"},
        {"file:///s/a%2F.png", "file:///s/a%2F.png"},
        {"file:///s/?q=a.png", "file:///s/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Made inside the loop so that each URL starts with an empty log and must add exactly one
        // line.
        framework::testkit::LogCapture logs;
        const std::string message =
            std::string("Could not extract name from String '") + c.shown + "'";

        EXPECT_FALSE(model.registerSticker(c.url));

        ASSERT_EQ(logs.lines().size(), 1U);
        EXPECT_EQ(logs.lines()[0].level, "CRITICAL");
        EXPECT_EQ(logs.lines()[0].message, message);
        // Calls the parser directly to show that the exception carries the same text as the logged
        // line. The log was checked before this call, so nothing done here can affect that count.
        try {
            app::StickerModel::getNameFromUrl(c.url);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // No refused URL may leave an entry behind, not even one with an empty id.
    EXPECT_TRUE(model.ids().empty());
}

TEST_F(StickerModel, DispatchesOnlyAChangeOfSelectionUntilCleared) {
    model.select("stickers_icon_mossa0001");
    model.select("stickers_icon_mossa0001");
    model.select("stickers_icon_mossa0002");
    // After a clear the id selected last is no longer current, so choosing it again is dispatched;
    // the clear itself sends nothing.
    model.clear();
    EXPECT_EQ(model.selectedId(), "");
    model.select("stickers_icon_mossa0002");

    EXPECT_EQ(dispatched.values, (Strings{"stickers_icon_mossa0001", "stickers_icon_mossa0002",
                                          "stickers_icon_mossa0002"}));
}

TEST_F(StickerModel, HandsEveryListenerTheIdEvenWhenAnEarlierOneClears) {
    app::StickerSelectionChanged clearingSignal;
    app::StickerModel clearingModel{clearingSignal};
    // Added before the recorder below, so the selection is already empty when the recorder is
    // called.
    clearingSignal.add(signals::ListenerKey(&clearingModel, 0),
                       [&](const std::string&) { clearingModel.clear(); });
    SignalRecorder later{clearingSignal};

    clearingModel.select("stickers_icon_tibbet0001");

    // The signal passes its text by reference. If that reference were to the model's own stored
    // id, the clear would empty it and the recorder would receive "", so the dispatched text must
    // be independent of the stored one.
    EXPECT_EQ(later.values, Strings{"stickers_icon_tibbet0001"});
    EXPECT_EQ(clearingModel.selectedId(), "");
}

} // namespace
