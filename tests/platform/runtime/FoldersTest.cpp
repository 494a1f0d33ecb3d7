/*
 * Checks where the runtime looks for the desktop, data and application folders. Most tests pass in
 * an environment lookup made by envOf, so the results do not depend on the user's own variables.
 * The desktop tests build a home in a scratch folder because that lookup depends on which folders
 * exist, while the data folder tests compare paths alone. The application folder is checked
 * against the running process.
 */
#include "platform/runtime/Folders.h"

#include "platform/runtime/File.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using runtime::File;
using ::testkit::ScratchFolder;

// The returned lookup owns the map, so it can be kept after this call. A name that is not in the
// map gives nullopt, as an unset variable would.
runtime::EnvLookup envOf(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it != values.end() ? std::optional(it->second) : std::nullopt;
    };
}

TEST(ParseDesktopDirLine, ReadsTheDesktopSettingOfAUserDirsFile) {
    struct Case {
        const char* line;
        std::optional<std::string> desktop;
    };
    // $HOME is replaced with the given home, backslash-escaped quotes lose their backslash, and
    // blanks around the key and value are ignored. Comments, other keys, relative paths and a
    // missing closing quote give nullopt, so the caller can go on to the next line or to a
    // default.
    const std::array<Case, 9> cases{{
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"", "/home/kid/Desktop"},
        {"  XDG_DESKTOP_DIR = \"$HOME/Schreibtisch\"  ", "/home/kid/Schreibtisch"},
        {"XDG_DESKTOP_DIR=\"/srv/desk top\"", "/srv/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/say \\\"hi\\\"\"", "/home/kid/say \"hi\""},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", "/home/kid/"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"", std::nullopt},
        {"# XDG_DESKTOP_DIR=\"$HOME/Old\"", std::nullopt},
        {"XDG_DESKTOP_DIR=\"relative/path\"", std::nullopt},
        {"XDG_DESKTOP_DIR=\"$HOME/unclosed", std::nullopt},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(runtime::parseDesktopDirLine(c.line, "/home/kid"), c.desktop);
    }
}

TEST(DesktopFolder, FollowsTheUserDirsFileThenDesktopThenHome) {
    ScratchFolder temp;
    const File home(temp.makeFolder("home"));
    const auto env = envOf({{"HOME", home.nativePath()}});

    // The same env serves the whole test while the disk changes beneath it: with neither a setting
    // nor a Desktop folder, the home itself is the answer.
    EXPECT_EQ(runtime::desktopFolder(env), home);

    temp.makeFolder("home/Desktop");
    EXPECT_EQ(runtime::desktopFolder(env), home.resolve("Desktop"));

    temp.write("home/.config/user-dirs.dirs", "# written by the session\n"
                                              "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                                              "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    // A setting that names a missing folder is passed over.
    EXPECT_EQ(runtime::desktopFolder(env), home.resolve("Desktop"));
    // Making the folder is enough to change the answer, so the lookup must go to the disk again on
    // each call and not keep an earlier result.
    temp.makeFolder("home/Bureau");
    EXPECT_EQ(runtime::desktopFolder(env), home.resolve("Bureau"));
}

TEST(DesktopFolder, ReadsTheUserDirsFileFromXdgConfigHome) {
    ScratchFolder temp;
    const File home(temp.makeFolder("home"));
    const File desk(temp.makeFolder("elsewhere/desk"));
    temp.write("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desk.nativePath() + "\"\n");
    // XDG_CONFIG_HOME takes the place of $HOME/.config, and the setting may name a desktop outside
    // the home.
    const auto env = envOf({{"HOME", home.nativePath()},
                            {"XDG_CONFIG_HOME", runtime::File(temp.at("config")).nativePath()}});
    EXPECT_EQ(runtime::desktopFolder(env), desk);
}

TEST(DataFolders, UseXdgDataHomeOnlyWhenItIsAbsolute) {
    EXPECT_EQ(runtime::dataHomeFolder(envOf({{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "/data"}})),
              File("/data"));
    // The relative value "rel" is ignored, since it would depend on the current folder; the
    // default under HOME is used.
    EXPECT_EQ(runtime::dataHomeFolder(envOf({{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "rel"}})),
              File("/home/kid/.local/share"));
    EXPECT_EQ(runtime::dataHomeFolder(envOf({{"HOME", "/home/kid"}})),
              File("/home/kid/.local/share"));
}

TEST(DataFolders, KeepTheAppFolderInsideTheDataHome) {
    const auto env = envOf({{"HOME", "/h"}});
    EXPECT_EQ(runtime::appDataFolder("org.example.paint", env),
              File("/h/.local/share/org.example.paint"));
    // The first dot and the slashes become underscores, so the id stays one folder name and cannot
    // climb out of the data home. Dots further in are kept, as in org.example.paint.
    EXPECT_EQ(runtime::appDataFolder("../up/and/away", env),
              File("/h/.local/share/_._up_and_away"));
    // An empty id becomes "_", or the app folder would be the data home itself.
    EXPECT_EQ(runtime::appDataFolder("", env), File("/h/.local/share/_"));
}

TEST(ApplicationFolder, IsTheFolderOfTheRunningExecutable) {
    const File folder = runtime::applicationFolder();
    EXPECT_TRUE(folder.isDirectory());
    bool holdsExecutable = false;
    for (const File& entry : folder.getDirectoryListing()) {
        // On Linux /proc/self/exe is a link to the running program, so comparing identities finds
        // it whatever the test binary is called.
        holdsExecutable = holdsExecutable || entry.identity() == File("/proc/self/exe").identity();
    }
    EXPECT_TRUE(holdsExecutable);
}

} // namespace
