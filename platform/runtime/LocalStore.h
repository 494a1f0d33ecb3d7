#pragma once
// The desktop's local persistent object: one named store of key/value pairs kept as a JSON file
// in the app's data folder (`appDataFolder`), "<name>.json". The framework's cookie model opens
// one at start-up, reads and writes its data in memory and flushes after every write.
//
// A flush replaces the file atomically and completes at once: the desktop never has to ask for
// space, so it is never pending. A file that cannot be read or parsed is not overwritten: the
// store starts empty and the file is renamed aside to "<name>.json.corrupt-<n>", and
// `loadReport` says so, for the
// framework to log. When even the renaming fails, the store keeps
// its values in memory only and every flush fails, so the file stays as it was. A flush whose
// file would be larger than the store reads back fails too, and keeps the old file.

#include "platform/runtime/File.h"
#include "platform/runtime/ILocalStore.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

class LocalStore : public ILocalStore {
public:
    // A settings store holds a handful of short values; a file far beyond that is not ours.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(4) * 1024 * 1024;
    // A bad file is set aside under the first of the numbers 1 to this that is free.
    static constexpr int MAX_SET_ASIDE_NUMBER = 1000;

    // Opens the store `name` under `folder`, in the sub-folder `localPath` when it is given, and
    // loads its file. Any name is safe: characters other than letters, digits, "_" and "-" are
    // escaped in the file name, so no name leaves the folder. The secure flag asks for an
    // encrypted store on systems that have one; the desktop has none and keeps a plain file.
    LocalStore(File folder, std::string name, std::string_view localPath = {},
               bool isSecure = false);

    const std::string& name() const override { return _name; }
    StoreData& data() override { return _data; }
    // The desktop writes at once, whatever space is asked for.
    platform::Expected<FlushStatus> flush(std::size_t minDiskSpace) override;
    platform::Status clear() override;

    const StoreLoadReport& loadReport() const override { return _loadReport; }

    const File& file() const { return _file; }

    // The store file's text for `data`, and the data of a store file's text; why not, when the
    // text is not a JSON object of none, Boolean, number and text values.
    static std::string serialize(const StoreData& data);
    static platform::Expected<StoreData> parse(std::string_view text);

private:
    void load();
    void setAside(platform::Error problem);

    std::string _name;
    File _file;
    StoreData _data;
    StoreLoadReport _loadReport;
};

} // namespace runtime
