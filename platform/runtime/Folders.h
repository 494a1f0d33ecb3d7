#pragma once
// The well-known folders of the desktop build: the application folder the app reads its data
// from, the user's desktop (where the test build saves its picture) and the per-user data folder
// the local store keeps its files in.
//
// The environment is passed in, so a test can point HOME and the XDG variables at a temporary
// folder; `processEnvironment` reads the real one.

#include "platform/runtime/File.h"

#include <functional>
#include <optional>
#include <string>

namespace runtime {

// The value of an environment variable, or none when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

EnvLookup processEnvironment();

// The folder that holds the running executable.
File applicationFolder();

// $HOME, else the home folder of the user's account entry.
File homeFolder(const EnvLookup& env);

// The user's desktop: XDG_DESKTOP_DIR from the XDG user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs,
// by default ~/.config/user-dirs.dirs) when it names a folder that exists, else ~/Desktop when
// it exists, else the home folder.
File desktopFolder(const EnvLookup& env);

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
File dataHomeFolder(const EnvLookup& env);

// The folder of the app's own persistent files: the data home followed by the app id. Characters
// of the id that could leave that folder ("/", a leading ".") are replaced by "_".
File appDataFolder(const std::string& appId, const EnvLookup& env);

// The desktop value of one line of a user-dirs file ("XDG_DESKTOP_DIR=\"$HOME/Desk\""), with
// $HOME expanded; none when the line sets something else or is malformed.
std::optional<std::string> parseDesktopDirLine(const std::string& line, const std::string& home);

} // namespace runtime
