/*
 * Runs the speech command as a child process and turns the WAV file it writes into a trimmed
 * signal. speak makes a scratch folder, runCommand spawns the program, collects its error output
 * and waits for it, and only after a clean exit is the file read, decoded, resampled and trimmed.
 * A failure at any stage ends speak with an error text; cannotRun is set just where the child
 * could not be set up or started. The small classes release the folder and the spawn actions when
 * their scope ends.
 */
#include "tools/datagen/VoiceSpeaker.h"

#include "tools/datagen/VoiceSignal.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace datagen {

namespace {

// Enough of the command's complaint to say what went wrong.
constexpr std::size_t MAX_MESSAGE = 300;

// A folder of its own for one run of the command, removed with its contents at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "mt-voice-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real name only after it
        // succeeds. _path stays empty on failure, which is what isMade and the destructor go by.
        if (!error && ::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!_path.empty()) {
            std::error_code error;
            // The overload with an error code is used because an exception must not leave a
            // destructor; a failed removal is ignored.
            std::filesystem::remove_all(_path, error);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool isMade() const { return !_path.empty(); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

class FileActions {
public:
    FileActions() { _ok = ::posix_spawn_file_actions_init(&_actions) == 0; }
    ~FileActions() {
        if (_ok) {
            ::posix_spawn_file_actions_destroy(&_actions);
        }
    }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    // The child reads nothing, its ordinary output is dropped and its errors go to the pipe.
    bool prepare(int errorPipe) {
        // The actions take place in the child, in this order. The copy made on descriptor 2 does
        // not inherit close-on-exec, so it survives the start of the program while the pipe's own
        // descriptors close.
        _ok = _ok &&
              ::posix_spawn_file_actions_addopen(&_actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
              ::posix_spawn_file_actions_addopen(&_actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
              ::posix_spawn_file_actions_adddup2(&_actions, errorPipe, 2) == 0;
        return _ok;
    }
    const posix_spawn_file_actions_t* get() const { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
    bool _ok = false;
};

struct Run {
    std::string error;
    bool cannotRun = false;
};

// Reads until the end of the pipe or a real error, and returns what has arrived by then; a read
// interrupted by a signal is tried again.
std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return text;
        }
        text.append(buffer, std::size_t(got));
    }
}

std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.size() > MAX_MESSAGE ? line.substr(0, MAX_MESSAGE) : line;
}

// Returns the raw wait status, to be read with the WIFEXITED family of macros, or -1 when waiting
// itself failed.
int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

Run runCommand(const std::string& command, std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return {"cannot make a pipe: " + std::string(std::strerror(errno)), false};
    }
    FileActions actions;
    std::string program = command;
    // argv holds bare pointers into program and arguments, so neither may be changed or destroyed
    // before the spawn. They are copies because the call wants writable characters.
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = actions.prepare(pipeEnds[1]) ? 0 : ENOMEM;
    if (spawned == 0) {
        // posix_spawnp returns its error number rather than setting errno, hence strerror(spawned)
        // below.
        spawned =
            ::posix_spawnp(&child, command.c_str(), actions.get(), nullptr, argv.data(), environ);
    }
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return {"cannot run " + command + ": " + std::strerror(spawned) +
                    " (is the espeak-ng package installed?)",
                true};
    }
    // Reading must come before waiting: a child with much to say would block on a full pipe and
    // never exit. The end of the pipe is only seen because the parent's write end is already
    // closed.
    const std::string complaint = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    const int status = waitFor(child);
    // A child ended by a signal has no exit code, so WIFEXITED is asked before WEXITSTATUS.
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string detail =
            complaint.empty() ? std::string("it failed") : firstLine(complaint);
        return {command + " gave no speech: " + detail, false};
    }
    return {};
}

// A file that cannot be opened gives no bytes, which decode then reports as a missing header.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

VoiceSpeaker::VoiceSpeaker(std::string command) : _command(std::move(command)) {}

Speech VoiceSpeaker::speak(std::string_view voice, std::string_view text) const {
    Speech speech;
    // Has to live until bytesOf has read the file; after that, whichever return is taken removes
    // the folder.
    const TemporaryFolder scratch;
    if (!scratch.isMade()) {
        speech.error = "cannot make a temporary folder for " + _command;
        return speech;
    }
    const std::filesystem::path wavPath = scratch.path() / "speech.wav";
    const Run run =
        runCommand(_command, {"-b", "1", "-v", std::string(voice) + std::string(VARIANT), "-s",
                              std::to_string(WORDS_PER_MINUTE), "-p", std::to_string(PITCH), "-w",
                              wavPath.string(), "--", std::string(text)});
    if (!run.error.empty()) {
        speech.error = run.error;
        speech.cannotRun = run.cannotRun;
        return speech;
    }
    const DecodedSound decoded = VoiceSignal::decode(bytesOf(wavPath));
    if (!decoded.isOk()) {
        speech.error = _command + " wrote an unreadable sound: " + decoded.error;
        return speech;
    }
    // Resampling comes first because trimSilence is not told a rate and so could not allow for the
    // engine's own when it measures the margin.
    speech.signal =
        VoiceSignal::trimSilence(VoiceSignal::resample(decoded.signal, decoded.sampleRate));
    // Speech without a sample above the silence level trims to nothing and counts as a failure, so
    // isOk also promises a signal that is not empty.
    if (speech.signal.empty()) {
        speech.error = _command + " gave only silence";
    }
    return speech;
}

} // namespace datagen
