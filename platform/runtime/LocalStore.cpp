#include "platform/runtime/LocalStore.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

using Json = nlohmann::json;

constexpr double MAX_EXACT_WHOLE = 9007199254740992.0; // 2^53

// Different texts give different names: "%" itself becomes "%25", so the bare "%" can only mean
// the empty text. "a/b" becomes "a%2Fb", and since dots are escaped too, ".." cannot climb to a
// parent folder.
std::string escaped(std::string_view text) {
    if (text.empty()) {
        return "%";
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Unsigned, because a negative char from a byte above 0x7F would index outside HEX.
        const auto c = static_cast<unsigned char>(ch);
        const bool isPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (isPlain) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

// Empty and "." parts are skipped, so "a//./b" adds the folders "a" and "b". A ".." part is
// escaped to "%2E%2E" and becomes an ordinary folder name.
File storeFolder(File folder, std::string_view localPath) {
    while (!localPath.empty()) {
        const std::size_t slash = localPath.find('/');
        const std::string_view part = localPath.substr(0, slash);
        if (!part.empty() && part != ".") {
            folder = folder.resolve(escaped(part));
        }
        localPath =
            slash == std::string_view::npos ? std::string_view() : localPath.substr(slash + 1);
    }
    return folder;
}

// Creates the folder and any missing parents, private to the user as data folders should be.
platform::Status makeFolders(const File& folder) {
    if (folder.path().empty() || folder.isDirectory()) {
        return {};
    }
    if (platform::Status parent = makeFolders(folder.parent()); !parent.isOk()) {
        return parent;
    }
    if (::mkdir(folder.path().c_str(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        return platform::Error("Cannot create " + folder.nativePath() + ": " +
                               std::strerror(error));
    }
    return {};
}

// Renames without replacing: a file set aside earlier is never overwritten.
bool renameNoReplace(const File& from, const File& to) {
    if (::renameat2(AT_FDCWD, from.path().c_str(), AT_FDCWD, to.path().c_str(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    // These two codes mean that the flag or the call is not supported. Any other error is final,
    // and errno is left as it is for `setAside` to examine.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // The file system cannot rename without replacing; checking first is the best left.
    if (to.exists()) {
        // Gives the same answer as a refused renameat2, so `setAside` goes on to the next number.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.path().c_str(), to.path().c_str()) == 0;
}

// Every number is read as a double, so integers beyond 2^53 can lose their last digits. Arrays and
// objects give none, which makes `parse` reject the whole text.
std::optional<StoreValue> toValue(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
        return StoreValue();
    case Json::value_t::boolean:
        return StoreValue(json.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return StoreValue(json.get<double>());
    case Json::value_t::string:
        return StoreValue(json.get<std::string>());
    default:
        return std::nullopt;
    }
}

// A whole number is written without a fraction ("3", not "3.0"); it reads back as the same
// double. Negative zero keeps its fraction, or it would come back positive.
Json numberJson(double number) {
    const bool isWhole = std::trunc(number) == number && std::abs(number) <= MAX_EXACT_WHOLE &&
                         !(number == 0.0 && std::signbit(number));
    return isWhole ? Json(std::int64_t(number)) : Json(number);
}

Json toJson(const StoreValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, double>) {
                return numberJson(v);
            } else {
                return v;
            }
        },
        value);
}

} // namespace

LocalStore::LocalStore(File folder, std::string name, std::string_view localPath, bool /*isSecure*/,
                       std::size_t maxBytes)
    : _name(std::move(name)),
      _file(storeFolder(std::move(folder), localPath).resolve(escaped(_name) + ".json")),
      _maxBytes(maxBytes) {
    load();
}

std::string LocalStore::serialize(const StoreData& data) {
    Json object = Json::object();
    for (const auto& [key, value] : data) {
        object[key] = toJson(value);
    }
    // Texts that are not valid UTF-8 are written with replacement characters instead of
    // failing the whole store.
    // Compact, so that everything the store holds costs as little of the reader's limit as it can.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

platform::Expected<StoreData> LocalStore::parse(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return platform::Error("not valid JSON");
    }
    if (!json.is_object()) {
        return platform::Error("not a JSON object");
    }
    StoreData data;
    for (const auto& [key, item] : json.items()) {
        std::optional<StoreValue> value = toValue(item);
        if (!value) {
            return platform::Error("the value of \"" + key +
                                   "\" is not a number, text, Boolean or null");
        }
        data.emplace(key, std::move(*value));
    }
    return data;
}

void LocalStore::load() {
    // A folder on the way that is a file holds no store either: nothing there to read or set
    // aside, and the first flush says why the store cannot be saved.
    struct stat info {};
    if (::lstat(_file.path().c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return;
    }
    const ReadResult read = readFile(_file, _maxBytes);
    if (!read.isOk()) {
        setAside(read.error());
        return;
    }
    platform::Expected<StoreData> data =
        parse(std::string_view(reinterpret_cast<const char*>(read->data()), read->size()));
    if (!data.isOk()) {
        setAside(platform::Error(_file.nativePath() + ": " + data.error().message()));
        return;
    }
    _data = std::move(data).value();
    _loadReport.outcome = StoreLoadReport::Outcome::Loaded;
}

void LocalStore::setAside(platform::Error problem) {
    _loadReport.status = std::move(problem);
    for (int n = 1; n <= MAX_SET_ASIDE_NUMBER; ++n) {
        File aside(_file.path().string() + ".corrupt-" + std::to_string(n));
        if (renameNoReplace(_file, aside)) {
            _loadReport.outcome = StoreLoadReport::Outcome::SetAside;
            _loadReport.setAsideFile = std::move(aside);
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    _loadReport.outcome = StoreLoadReport::Outcome::LeftInPlace;
}

platform::Expected<FlushStatus> LocalStore::flush(std::size_t /*minDiskSpace*/) {
    if (_loadReport.outcome == StoreLoadReport::Outcome::LeftInPlace) {
        return platform::Error("Not saving over " + _file.nativePath() +
                               ", which could not be read or set aside");
    }
    if (platform::Status folders = makeFolders(_file.parent()); !folders.isOk()) {
        return folders.error();
    }
    const std::string text = serialize(_data);
    // A file the next start would refuse loses every setting; the old file is better kept.
    if (text.size() > _maxBytes) {
        return platform::Error("Not saving " + _file.nativePath() + ": its " +
                               std::to_string(text.size()) + " bytes are more than the " +
                               std::to_string(_maxBytes) + " it reads back");
    }
    const platform::Status written = writeFileAtomically(
        _file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!written.isOk()) {
        return written.error();
    }
    return FlushStatus::Flushed;
}

platform::Status LocalStore::clear() {
    _data.clear();
    if (_loadReport.outcome == StoreLoadReport::Outcome::LeftInPlace) {
        return platform::Error("Not removing " + _file.nativePath() +
                               ", which could not be read or set aside");
    }
    if (::unlink(_file.path().c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        return platform::Error("Cannot remove " + _file.nativePath() + ": " + std::strerror(error));
    }
    return {};
}

} // namespace runtime
