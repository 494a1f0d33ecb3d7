#pragma once
// Speaks one piece of text through the espeak-ng command and hands back the speech as a
// signal at SAMPLE_RATE, cut to the speech itself. VoiceLines asks it for every part of every
// line; the command's options are fixed here, so a text always sounds the same.
//
// The command runs without a shell (the text is one argument, after "--", so no text is ever
// read as an option) and writes its WAV file into a folder of its own that goes away after.

#include "tools/datagen/Synth.h"

#include <string>
#include <string_view>

namespace datagen {

struct Speech {
    Signal signal;
    std::string error; // empty when the text was spoken
    // The command itself could not be started: every later call would fail the same way.
    bool cannotRun = false;
    bool isOk() const { return error.empty(); }
};

class VoiceSpeaker {
public:
    static constexpr std::string_view COMMAND = "espeak-ng";
    // One light, bright speaking voice for every language, a little slower than the command's
    // default, so that the lines suit young listeners.
    static constexpr std::string_view VARIANT = "+f3";
    static constexpr int WORDS_PER_MINUTE = 140;
    static constexpr int PITCH = 60;

    // The command to run: a name looked up on the PATH, or a path.
    explicit VoiceSpeaker(std::string command = std::string(COMMAND));

    const std::string& command() const { return _command; }

    // The text in the command's voice (a language such as "de" or "es-419"), UTF-8.
    Speech speak(std::string_view voice, std::string_view text) const;

private:
    std::string _command;
};

} // namespace datagen
