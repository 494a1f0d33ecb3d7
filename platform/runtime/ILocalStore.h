#pragma once
// A named store of key/value pairs that survives a restart once flushed. The framework's cookie
// model sits on it, and tests give that model a fake whose flush can go pending or fail.
//
// The data is read and changed in place through `data()`; nothing reaches the disk until
// `flush`. A flush either completes at once (flushed, or failed with its error) or is pending:
// the system has to grant space first, and the outcome arrives later, between frames, as a
// status code on `onStatus`.

#include "platform/base/Expected.h"
#include "platform/runtime/File.h"
#include "platform/runtime/StoreValue.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

enum class FlushStatus { Flushed, Pending };

// What opening a store found on disk.
struct StoreLoadReport {
    enum class Outcome {
        Fresh, // no file yet
        Loaded,
        SetAside,    // unreadable or corrupt, renamed to `setAsideFile`
        LeftInPlace, // unreadable or corrupt, and could not be renamed: flushes are refused
    };
    Outcome outcome = Outcome::Fresh;
    // Failed for the two bad outcomes: the file and what was wrong with it.
    platform::Status status;
    std::optional<File> setAsideFile;
    bool isBad() const { return outcome == Outcome::SetAside || outcome == Outcome::LeftInPlace; }
};

// The status codes of a flush that was pending.
inline constexpr std::string_view FLUSH_SUCCESS = "LocalStore.Flush.Success";
inline constexpr std::string_view FLUSH_FAILED = "LocalStore.Flush.Failed";

class ILocalStore {
public:
    virtual ~ILocalStore() = default;

    virtual const std::string& name() const = 0;
    virtual const StoreLoadReport& loadReport() const = 0;
    virtual StoreData& data() = 0;
    // Writes the data to disk, asking for at least `minDiskSpace` bytes; why not, when it fails.
    virtual platform::Expected<FlushStatus> flush(std::size_t minDiskSpace) = 0;
    // Empties the data and removes the store's file; fails when the file stays on disk.
    virtual platform::Status clear() = 0;

    // The outcome of a pending flush: FLUSH_SUCCESS, FLUSH_FAILED or another code.
    signals::Signal<const std::string&> onStatus;
};

} // namespace runtime
