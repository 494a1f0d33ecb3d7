/*
 * Works out folder locations from environment variables, the account database and the XDG
 * user-dirs file, and creates none of them. Each lookup tries its sources in order of preference
 * and falls back to a default under the home folder. The environment arrives as a function, and
 * `nonEmpty` treats a variable set to "" like an unset one. `desktopFolder` is the one that reads
 * a configuration file, passing its lines one by one to `parseDesktopDirLine`.
 */
#include "platform/runtime/Folders.h"

#include <cstdlib>
#include <pwd.h>
#include <sstream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace runtime {

namespace {

constexpr std::string_view DESKTOP_KEY = "XDG_DESKTOP_DIR";
constexpr std::string_view HOME_VARIABLE = "$HOME";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The quoted value of a user-dirs line: backslash escapes taken literally, none when unclosed.
std::optional<std::string> unquoted(std::string_view value) {
    if (value.size() < 2 || value.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        // Takes the character after the backslash as it is, so `\"` adds a quote to the value
        // instead of ending it.
        if (c == '\\' && i + 1 < value.size()) {
            out += value[++i];
        } else if (c == '"') {
            // Only blanks may follow the closing quote; other text there makes the whole value
            // invalid.
            return trimmed(value.substr(i + 1)).empty() ? std::optional(out) : std::nullopt;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

std::optional<std::string> nonEmpty(const EnvLookup& env, const std::string& name) {
    std::optional<std::string> value = env(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

File configFolder(const EnvLookup& env, const File& home) {
    const std::optional<std::string> config = nonEmpty(env, "XDG_CONFIG_HOME");
    // A relative path is ignored, as the XDG rules ask. `nonEmpty` has ruled out the empty string,
    // so `front()` has a character to read.
    if (config && config->front() == '/') {
        return File(*config);
    }
    return home.resolve(".config");
}

} // namespace

EnvLookup processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
}

File applicationFolder() {
    std::error_code ec;
    // On Linux this link points to the running executable, whatever the working directory is. If
    // it cannot be read, the working directory is used instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return File(std::filesystem::current_path(ec));
    }
    return File(exe.parent_path());
}

File homeFolder(const EnvLookup& env) {
    if (const auto home = nonEmpty(env, "HOME")) {
        return File(*home);
    }
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // `getpwuid_r` returns 0 even when the user has no entry, so `found` is checked as well. The
    // strings of `entry` lie in `buffer`, so the path has to be copied into a File before this
    // function returns.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return File(found->pw_dir);
    }
    return File("/");
}

std::optional<std::string> parseDesktopDirLine(const std::string& line, const std::string& home) {
    std::string_view text = trimmed(line);
    if (!text.starts_with(DESKTOP_KEY)) {
        return std::nullopt;
    }
    text = trimmed(text.substr(DESKTOP_KEY.size()));
    // Looking for "=" right after the key also rejects longer names that merely start with it,
    // such as XDG_DESKTOP_DIR_OLD.
    if (text.empty() || text.front() != '=') {
        return std::nullopt;
    }
    std::optional<std::string> value = unquoted(trimmed(text.substr(1)));
    if (!value) {
        return std::nullopt;
    }
    // The variable must be the whole value or be followed by "/". With home "/home/u",
    // "$HOME/Desk" becomes "/home/u/Desk", while "$HOMES/Desk" is left unexpanded and then refused
    // below because it is not absolute.
    if (value->starts_with(HOME_VARIABLE) &&
        (value->size() == HOME_VARIABLE.size() || (*value)[HOME_VARIABLE.size()] == '/')) {
        return home + value->substr(HOME_VARIABLE.size());
    }
    if (value->empty() || value->front() != '/') {
        return std::nullopt;
    }
    return value;
}

File desktopFolder(const EnvLookup& env) {
    const File home = homeFolder(env);
    const ReadResult dirs = readFile(configFolder(env, home).resolve("user-dirs.dirs"), 64 * 1024);
    if (dirs.isOk()) {
        std::istringstream lines(std::string(dirs->begin(), dirs->end()));
        std::optional<std::string> desktop;
        for (std::string line; std::getline(lines, line);) {
            if (auto value = parseDesktopDirLine(line, home.nativePath())) {
                desktop = std::move(value); // the last setting wins, as in a shell
            }
        }
        // The folder is checked only after all lines are read. If the last setting names a missing
        // folder, earlier settings are not tried again and the fallback below applies.
        if (desktop && File(*desktop).isDirectory()) {
            return File(*desktop);
        }
    }
    const File fallback = home.resolve("Desktop");
    return fallback.isDirectory() ? fallback : home;
}

File dataHomeFolder(const EnvLookup& env) {
    const std::optional<std::string> data = nonEmpty(env, "XDG_DATA_HOME");
    if (data && data->front() == '/') {
        return File(*data);
    }
    return homeFolder(env).resolve(".local/share");
}

File appDataFolder(const std::string& appId, const EnvLookup& env) {
    // An empty id would resolve to the data home itself, shared with other programs. The
    // substitute also guarantees a first character for the check below.
    std::string safe = appId.empty() ? std::string("_") : appId;
    for (char& c : safe) {
        // Without "/" the id stays a single path component; a null byte would cut the path short
        // in system calls. "../x" first becomes ".._x" and then, with its leading dot replaced,
        // "_._x".
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    if (safe.front() == '.') {
        safe.front() = '_';
    }
    return dataHomeFolder(env).resolve(safe);
}

} // namespace runtime
