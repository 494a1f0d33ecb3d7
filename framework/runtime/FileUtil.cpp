/*
 * Wraps the platform's file operations in calls that suit the app: results become exceptions in
 * the blocking forms and callbacks carrying the file in the asynchronous ones. Folder listing
 * rests on one recursive helper, which shares a set of visited folders and one output vector
 * across the whole walk. The array filters work on entries already listed and read no folder
 * themselves.
 */
#include "framework/runtime/FileUtil.h"

#include "framework/basis/Log.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <utility>

namespace framework {

namespace {

using File = runtime::File;
using Visited = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// Marks the folder as visited; false when it was visited before or cannot be identified.
bool visit(const File& folder, Visited& visited) {
    const std::optional<runtime::FileIdentity> id = folder.identity();
    // The insertion reports false for a pair already in the set. A folder without an identity also
    // gives false, so it appears in its parent's listing but is not entered, because a cycle
    // through it could not be noticed.
    return id && visited.emplace(id->device, id->inode).second;
}

// Adds all entries of this folder before going into any sub-folder. A folder holding "a" (with "x"
// inside) and "b.txt" gives "a", "b.txt", then "x". Sub-folders are gathered even when only files
// matter to the caller, because the descent needs them.
void collect(const File& folder, bool onlyDirectories, bool recurse, Visited& visited,
             std::vector<File>& out) {
    const std::vector<File> listing = folder.getDirectoryListing();
    std::vector<File> directories;
    for (const File& entry : listing) {
        const bool isDirectory = entry.isDirectory();
        if (isDirectory) {
            directories.push_back(entry);
        }
        if (isDirectory || !onlyDirectories) {
            out.push_back(entry);
        }
    }
    if (!recurse) {
        return;
    }
    for (const File& directory : directories) {
        // Marks the folder before entering it. A folder reachable by two paths is listed under
        // both, but its contents appear once, under the path met first.
        if (visit(directory, visited)) {
            collect(directory, onlyDirectories, recurse, visited, out);
        }
    }
}

std::vector<File> listing(const File& directory, bool onlyDirectories, bool recurse) {
    std::vector<File> out;
    if (!directory.isDirectory()) {
        return out;
    }
    Visited visited;
    // The result is ignored on purpose: the starting folder is read even when it has no identity.
    // Marking it keeps a link back to it from listing it a second time.
    visit(directory, visited);
    collect(directory, onlyDirectories, recurse, visited, out);
    return out;
}

std::string lowerCase(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

FileUtil::Bytes FileUtil::read(const File& file) {
    runtime::ReadResult result = runtime::readFile(file);
    if (!result.isOk()) {
        throw std::runtime_error(result.error().message());
    }
    return std::move(result).value();
}

void FileUtil::write(const File& file, std::span<const std::uint8_t> bytes) {
    const platform::Status written = runtime::writeFileAtomically(file, bytes);
    if (!written.isOk()) {
        throw std::runtime_error(written.error().message());
    }
}

std::unique_ptr<runtime::AsyncFileReader>
FileUtil::readAsync(signals::Signal<>& frame, const File& file, ReadComplete onComplete,
                    ReadProgress onProgress, Failure onError) {
    runtime::AsyncFileReader::Callbacks callbacks;
    if (onProgress) {
        // The file is captured by value because the callback runs on later frames, when the
        // caller's reference may no longer be valid.
        callbacks.onProgress = [file, onProgress = std::move(onProgress)](
                                   const Bytes& bytes, std::size_t loaded, std::size_t total) {
            // 512 of 2048 bytes gives 0.25. An empty file has a total of 0 and counts as complete,
            // which avoids dividing zero by zero.
            onProgress(file, bytes, total > 0 ? double(loaded) / double(total) : 1.0);
        };
    }
    // Wrapped only when given, since calling an empty std::function throws std::bad_function_call.
    if (onComplete) {
        callbacks.onComplete = [file, onComplete = std::move(onComplete)](const Bytes& bytes) {
            onComplete(file, bytes);
        };
    }
    // Set whether or not the caller gave a handler, so a failure always reaches either the handler
    // or the log.
    callbacks.onError = [file, onError = std::move(onError)](const platform::Error& error) {
        if (onError) {
            onError(file, error.message());
        } else {
            log().warn(error.message());
        }
    };
    return std::make_unique<runtime::AsyncFileReader>(frame, file, std::move(callbacks));
}

std::unique_ptr<runtime::AsyncFileWriter>
FileUtil::writeAsync(signals::Signal<>& frame, const File& file, Bytes bytes,
                     WriteComplete onComplete, WriteProgress onProgress, Failure onError) {
    runtime::AsyncFileWriter::Callbacks callbacks;
    if (onProgress) {
        callbacks.onProgress = [file, onProgress = std::move(onProgress)](std::size_t written,
                                                                          std::size_t total) {
            // Writing no bytes reports 1.0, as there is no total to divide by.
            onProgress(file, total > 0 ? double(written) / double(total) : 1.0);
        };
    }
    if (onComplete) {
        callbacks.onComplete = [file, onComplete = std::move(onComplete)] { onComplete(file); };
    }
    callbacks.onError = [file, onError = std::move(onError)](const platform::Error& error) {
        if (onError) {
            onError(file, error.message());
        } else {
            log().critical(error.message());
        }
    };
    return std::make_unique<runtime::AsyncFileWriter>(frame, file, std::move(bytes),
                                                      std::move(callbacks));
}

std::vector<runtime::File>
FileUtil::getAllSpecifiedFilesFromArray(const std::vector<File>& files,
                                        const std::vector<std::string>& extensions) {
    std::vector<File> out;
    for (const File& file : files) {
        const std::string extension = file.extension();
        // Entries without an extension are skipped before the list is searched, so an empty string
        // in the list matches nothing. A folder named like a file, such as "old.png", is left out
        // too.
        if (extension.empty() || file.isDirectory()) {
            continue;
        }
        // Only the file's side is lowered: "PNG" on a file matches "png" in the list, while "PNG"
        // in the list matches nothing.
        if (std::find(extensions.begin(), extensions.end(), lowerCase(extension)) !=
            extensions.end()) {
            out.push_back(file);
        }
    }
    return out;
}

std::vector<runtime::File> FileUtil::getAllDirectoriesFromArray(const std::vector<File>& files) {
    std::vector<File> out;
    std::copy_if(files.begin(), files.end(), std::back_inserter(out),
                 [](const File& file) { return file.isDirectory(); });
    return out;
}

std::vector<runtime::File> FileUtil::getAllFiles(const File& directory, bool recurse) {
    return listing(directory, false, recurse);
}

std::vector<runtime::File> FileUtil::getAllDirectories(const File& directory, bool recurse) {
    return listing(directory, true, recurse);
}

} // namespace framework
