/*
 * Checks reading and writing files in chunks, one chunk for each dispatch of a frame signal, so
 * the tests decide how far the work gets by counting dispatches. The callbacks record progress,
 * completion and errors. The reader hands over the whole content at the end, and the writer
 * replaces its target only when the last chunk is down. Both report a failure once, and dropping
 * either object midway ends its work without a completion.
 */
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/AsyncFileWriter.h"

#include "platform/runtime/File.h"
#include "tests/platform/runtime/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using runtime::AsyncFileReader;
using runtime::AsyncFileWriter;
using runtime::File;
using ::testkit::ScratchFolder;

constexpr std::size_t CHUNK = AsyncFileReader::CHUNK_BYTES;

// Gives a repeating run of 253 different bytes: index 1 gives 7, index 36 gives 252, and index 37
// gives 259 % 253 = 6. A chunk that is lost or put in the wrong place therefore shows up, unless
// the shift is a multiple of 253.
std::string patterned(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = char(i * 7 % 253);
    }
    return text;
}

struct ReadLog {
    std::vector<std::pair<std::size_t, std::size_t>> progress; // loaded, total
    // Optional, because an empty file completes with an empty text, which must differ from not
    // completing at all.
    std::optional<std::string> completed;
    std::vector<std::string> errors;
};

// The callbacks keep a reference to the log, so it must outlive the reader; the tests declare it
// first.
std::unique_ptr<AsyncFileReader> startReading(signals::Signal<>& frame, const File& file,
                                              ReadLog& log) {
    AsyncFileReader::Callbacks callbacks;
    callbacks.onProgress = [&log](const runtime::Bytes&, std::size_t loaded, std::size_t total) {
        log.progress.emplace_back(loaded, total);
    };
    callbacks.onComplete = [&log](const runtime::Bytes& bytes) {
        log.completed = std::string(bytes.begin(), bytes.end());
    };
    callbacks.onError = [&log](const platform::Error& error) {
        log.errors.push_back(error.message());
    };
    return std::make_unique<AsyncFileReader>(frame, file, std::move(callbacks));
}

TEST(AsyncFileReader, ReadsOneChunkEachFrameAndCompletesWithTheLast) {
    ScratchFolder temp;
    // Two full chunks and ten bytes need three frames, with progress at CHUNK, 2 * CHUNK and the
    // total.
    const std::string text = patterned(2 * CHUNK + 10);
    signals::Signal<> frame;
    ReadLog log;
    auto reader = startReading(frame, runtime::File(temp.write("big.bin", text)), log);
    // Creating the reader reads nothing; the first chunk waits for the first frame.
    EXPECT_TRUE(log.progress.empty());

    frame.dispatch();
    frame.dispatch();
    EXPECT_FALSE(log.completed.has_value());
    frame.dispatch();
    ASSERT_TRUE(log.completed.has_value());
    EXPECT_EQ(*log.completed, text);
    const std::size_t total = text.size();
    EXPECT_EQ(log.progress, (std::vector<std::pair<std::size_t, std::size_t>>{
                                {CHUNK, total}, {2 * CHUNK, total}, {total, total}}));
    EXPECT_TRUE(reader->isDone());
    // The finished reader has left the signal by itself, although the object still exists.
    EXPECT_EQ(frame.numListeners(), 0u);
}

TEST(AsyncFileReader, CompletesAnEmptyFileWithoutProgress) {
    ScratchFolder temp;
    signals::Signal<> frame;
    ReadLog log;
    auto reader = startReading(frame, runtime::File(temp.write("empty", "")), log);
    frame.dispatch();
    // A single frame is enough, and there is no progress to tell when there are no bytes.
    EXPECT_EQ(log.completed, std::optional<std::string>(""));
    EXPECT_TRUE(log.progress.empty());
}

TEST(AsyncFileReader, ReportsAFileThatCannotBeReadOnceAndNeverCompletes) {
    ScratchFolder temp;
    temp.makeFolder("folder");
    // A missing path and a folder, which exists but cannot be read as a file, must end the same
    // way.
    for (const char* name : {"missing", "folder"}) {
        SCOPED_TRACE(name);
        signals::Signal<> frame;
        ReadLog log;
        auto reader = startReading(frame, runtime::File(temp.at(name)), log);
        frame.dispatch();
        // A further frame, to show that the error is not reported again.
        frame.dispatch();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_THAT(log.errors[0], testing::HasSubstr(runtime::File(temp.at(name)).nativePath()));
        EXPECT_FALSE(log.completed.has_value());
    }
}

TEST(AsyncFileReader, StopsQuietlyWhenDroppedFromItsOwnProgressCallback) {
    ScratchFolder temp;
    const File file(temp.write("big.bin", patterned(3 * CHUNK)));
    signals::Signal<> frame;
    // Declared before the callbacks, so that they can capture it and destroy the reader that is
    // calling them.
    std::unique_ptr<AsyncFileReader> reader;
    bool completed = false;
    AsyncFileReader::Callbacks callbacks;
    // Destroys the reader in the middle of its own frame step, so after this call the reader may
    // not touch its members again.
    callbacks.onProgress = [&](const runtime::Bytes&, std::size_t, std::size_t) { reader.reset(); };
    callbacks.onComplete = [&](const runtime::Bytes&) { completed = true; };
    reader = std::make_unique<AsyncFileReader>(frame, file, std::move(callbacks));
    frame.dispatch();
    EXPECT_EQ(reader, nullptr);
    // Two chunks are still unread; a reader left on the signal would go on with them here.
    frame.dispatch();
    EXPECT_FALSE(completed);
    EXPECT_EQ(frame.numListeners(), 0u);
}

TEST(AsyncFileWriter, ReplacesTheFileOnlyOnceEveryChunkIsWritten) {
    ScratchFolder temp;
    const File file(temp.write("picture.jpg", "old picture"));
    // One byte more than a chunk, so the second frame writes a single byte and completes.
    const std::string text = patterned(CHUNK + 1);
    signals::Signal<> frame;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    bool completed = false;
    AsyncFileWriter::Callbacks callbacks;
    callbacks.onProgress = [&](std::size_t written, std::size_t total) {
        progress.emplace_back(written, total);
    };
    callbacks.onComplete = [&] { completed = true; };
    AsyncFileWriter writer(frame, file, runtime::Bytes(text.begin(), text.end()),
                           std::move(callbacks));

    frame.dispatch();
    // After the first frame the target is untouched, so the new bytes have to be gathered
    // elsewhere until they are complete.
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "old picture");
    EXPECT_FALSE(completed);
    frame.dispatch();
    EXPECT_TRUE(completed);
    EXPECT_EQ(ScratchFolder::textOf(file.path()), text);
    EXPECT_EQ(progress, (std::vector<std::pair<std::size_t, std::size_t>>{
                            {CHUNK, text.size()}, {text.size(), text.size()}}));
}

TEST(AsyncFileWriter, ReportsAFolderItCannotWriteToAndLeavesNothingBehind) {
    ScratchFolder temp;
    temp.write("plain", "a file, not a folder");
    signals::Signal<> frame;
    std::vector<std::string> errors;
    bool completed = false;
    AsyncFileWriter::Callbacks callbacks;
    callbacks.onComplete = [&] { completed = true; };
    callbacks.onError = [&](const platform::Error& error) { errors.push_back(error.message()); };
    // The parent of this path is a plain file, so nothing can be created under it, and the
    // system's own reason has to appear in the error.
    AsyncFileWriter writer(frame, runtime::File(temp.at("plain/out.jpg")), runtime::Bytes(10, 1),
                           std::move(callbacks));
    frame.dispatch();
    frame.dispatch();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Not a directory"));
    EXPECT_FALSE(completed);
}

// The second chunk goes past a file-size limit: one error, no completion, the old file whole.
TEST(AsyncFileWriter, ReportsAFailedWriteOnceAndKeepsTheOldFile) {
    ScratchFolder temp;
    const File file(temp.write("picture.jpg", "old picture"));
    signals::Signal<> frame;
    std::vector<std::string> errors;
    bool completed = false;
    AsyncFileWriter::Callbacks callbacks;
    callbacks.onComplete = [&] { completed = true; };
    callbacks.onError = [&](const platform::Error& error) { errors.push_back(error.message()); };
    AsyncFileWriter writer(frame, file, runtime::Bytes(2 * CHUNK, 7), std::move(callbacks));
    {
        // The first chunk fits and the second would end at 2 * CHUNK, past the limit of one and a
        // half. The limit is lifted at the end of the block, before the files are looked at.
        const runtime::testkit::FileSizeLimit limit(CHUNK + CHUNK / 2);
        // Two frames reach the failure; the other two would bring out a repeated error or a late
        // completion.
        for (int i = 0; i < 4; ++i) {
            frame.dispatch();
        }
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("File too large"));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(writer.isDone());
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "old picture");
    // Only the picture is left, so the partly written data has been removed as well.
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(), 1u);
}

TEST(AsyncFileWriter, AbandonedBeforeCompletionKeepsTheOldFile) {
    ScratchFolder temp;
    const File file(temp.write("picture.jpg", "old picture"));
    signals::Signal<> frame;
    {
        // Runs without any callbacks and goes out of scope after one of its three chunks.
        AsyncFileWriter writer(frame, file, runtime::Bytes(3 * CHUNK, 7), {});
        frame.dispatch();
    }
    // The destroyed writer must have left the signal, or this frame would call into it.
    frame.dispatch();
    EXPECT_EQ(ScratchFolder::textOf(file.path()), "old picture");
    // Giving up cleans up as a failure does: no partial file stays beside the old picture.
    EXPECT_EQ(runtime::File(temp.root()).getDirectoryListing().size(), 1u);
}

} // namespace
