/*
 * Reads WAV bytes into samples, changes their rate and cuts the quiet ends. decode walks the
 * chunks, and readFormat must have filled the format before readSamples can step through the data.
 * resample builds one KernelTable per call and forms an output sample as a weighted sum of the
 * input around its position. The three public steps keep nothing between calls; the caller passes
 * the decoded rate on to resample.
 */
#include "tools/datagen/VoiceSignal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <vector>

namespace datagen {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr int MIN_RATE = 4000;
constexpr int MAX_RATE = 192000;
// Taps on each side of the kernel's centre at the lower of the two rates: enough for a clean
// band edge, few enough that a line of speech resamples in a blink.
constexpr int HALF_TAPS = 16;
// The pass band ends a little below the lower rate's Nyquist frequency, so the band edge falls
// before it rather than folding back over it.
constexpr double BAND = 0.95;

// Starts at the highest byte and shifts it up, so the bytes 0x34 0x12 give 0x1234. There is no
// bounds check here: callers make sure that count bytes follow at, and count may be 4 at most.
std::uint32_t little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + std::size_t(i)];
    }
    return value;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

std::string readFormat(std::span<const std::uint8_t> bytes, std::size_t body, std::uint32_t size,
                       Format& format) {
    if (size < 16 || body + 16 > bytes.size()) {
        return "the format chunk is cut short";
    }
    // Offset 14 of the format chunk holds the bits per sample. readSamples steps by two bytes a
    // channel, so another width would be read as noise.
    if (little(bytes, body, 2) != FORMAT_PCM || little(bytes, body + 14, 2) != 16) {
        return "not 16-bit PCM";
    }
    format.channels = int(little(bytes, body + 2, 2));
    const auto rate = little(bytes, body + 4, 4);
    // The rate is compared while still unsigned, so a huge value is refused before the narrowing
    // to int could turn it negative.
    if (format.channels < 1 || rate < std::uint32_t(MIN_RATE) || rate > std::uint32_t(MAX_RATE)) {
        return "an unusable channel count or sample rate";
    }
    format.sampleRate = int(rate);
    return {};
}

Signal readSamples(std::span<const std::uint8_t> bytes, std::size_t body, std::size_t size,
                   int channels) {
    const std::size_t frameBytes = 2 * std::size_t(channels);
    // The smaller of the claimed and the present bytes counts, and the division drops an
    // incomplete last frame: 11 bytes of stereo hold two frames of four bytes.
    const std::size_t frames = std::min(size, bytes.size() - body) / frameBytes;
    Signal signal(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // The step through int16_t restores the sign: 0xFFFF becomes -1, and 0x8000 becomes
        // -32768, which scales to exactly -1.
        const auto raw = std::int16_t(std::uint16_t(little(bytes, body + i * frameBytes, 2)));
        signal[i] = double(raw) / 32768.0;
    }
    return signal;
}

double sinc(double x) {
    if (x == 0.0) {
        return 1.0;
    }
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

double blackman(double u) {
    if (std::abs(u) >= 1.0) {
        return 0.0;
    }
    return 0.42 + 0.5 * std::cos(std::numbers::pi * u) +
           0.08 * std::cos(2.0 * std::numbers::pi * u);
}

// The kernel's taps for one fractional position between two input samples; every output
// sample at that fraction uses the same taps, so each fraction is worked out once.
class KernelTable {
public:
    // The initialisers build on each other, so the members must stay declared in this order. From
    // 22050 to 44100, for example, the cutoff is 0.95, half is 16 / 0.95 rounded up to 17, and the
    // common divisor 22050 leaves 2 phases. When the rate goes down, the cutoff shrinks and the
    // kernel widens to match.
    KernelTable(int fromRate, int toRate)
        : _cutoff(BAND * std::min(1.0, double(toRate) / fromRate)),
          _half(int(std::ceil(HALF_TAPS / _cutoff))),
          _phases(std::size_t(toRate / std::gcd(fromRate, toRate))), _taps(_phases.size()) {}

    int half() const { return _half; }
    std::size_t phaseCount() const { return _phases.size(); }

    // Taps for the input samples from (base - half + 1) to (base + half).
    const std::vector<double>& taps(std::size_t phase) {
        if (!_phases[phase]) {
            fill(phase);
        }
        return _taps[phase];
    }

private:
    void fill(std::size_t phase) {
        const double fraction = double(phase) / double(_phases.size());
        std::vector<double>& taps = _taps[phase];
        taps.resize(std::size_t(2 * _half));
        for (int k = 0; k < 2 * _half; ++k) {
            const double distance = fraction - double(k - _half + 1);
            // The leading cutoff factor makes up for the stretched sinc, whose taps would
            // otherwise add up to about 1 / cutoff and make the sound louder.
            taps[std::size_t(k)] = _cutoff * sinc(_cutoff * distance) * blackman(distance / _half);
        }
        _phases[phase] = true;
    }

    double _cutoff;
    int _half;
    std::vector<bool> _phases;
    std::vector<std::vector<double>> _taps;
};

} // namespace

DecodedSound VoiceSignal::decode(std::span<const std::uint8_t> bytes) {
    DecodedSound sound;
    if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        sound.error = "no RIFF WAVE header";
        return sound;
    }
    Format format;
    // The loop condition guarantees a whole chunk header, so body is never past the end and the
    // subtractions from bytes.size() cannot wrap.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (tagAt(bytes, at, "fmt ")) {
            sound.error = readFormat(bytes, body, size, format);
            if (!sound.isOk()) {
                return sound;
            }
        } else if (tagAt(bytes, at, "data")) {
            if (format.channels == 0) {
                sound.error = "the data chunk comes before the format chunk";
                return sound;
            }
            sound.signal = readSamples(bytes, body, size, format.channels);
            sound.sampleRate = format.sampleRate;
            return sound;
        }
        // A chunk that is passed over must be there in full, or there is no next header to find.
        // The data chunk has returned by now, so its looser rule is unaffected.
        if (size > bytes.size() - body) {
            break;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of 5 bytes
        // takes up 6.
        at = body + size + (size & 1u);
    }
    sound.error = "no data chunk";
    return sound;
}

Signal VoiceSignal::resample(const Signal& in, int fromRate) {
    if (fromRate == SAMPLE_RATE) {
        return in;
    }
    KernelTable kernel(fromRate, SAMPLE_RATE);
    const auto outFrames =
        std::size_t(std::uint64_t(in.size()) * SAMPLE_RATE / std::uint64_t(fromRate));
    const auto inFrames = std::int64_t(in.size());
    // This is the greatest common divisor of the two rates. Both position and SAMPLE_RATE are
    // multiples of it, so the remainder divides evenly and the phase index is exact, with no
    // rounding that could drift over a long line.
    const auto phaseStep = std::uint64_t(SAMPLE_RATE) / kernel.phaseCount();
    Signal out(outFrames);
    for (std::size_t j = 0; j < outFrames; ++j) {
        // The output sample's place in input samples, as a whole part and an exact fraction.
        const std::uint64_t position = std::uint64_t(j) * std::uint64_t(fromRate);
        const auto base = std::int64_t(position / SAMPLE_RATE);
        const std::vector<double>& taps =
            kernel.taps(std::size_t((position % SAMPLE_RATE) / phaseStep));
        const std::int64_t first = base - kernel.half() + 1;
        double sum = 0.0;
        for (std::size_t k = 0; k < taps.size(); ++k) {
            const std::int64_t source = first + std::int64_t(k);
            // Kernel taps that reach past either end of the input find silence there, so the first
            // and last outputs need no special case.
            if (source >= 0 && source < inFrames) {
                sum += taps[k] * in[std::size_t(source)];
            }
        }
        out[j] = sum;
    }
    return out;
}

Signal VoiceSignal::trimSilence(const Signal& in) {
    const auto loud = [](double sample) { return std::abs(sample) > SILENCE_LEVEL; };
    const auto first = std::find_if(in.begin(), in.end(), loud);
    if (first == in.end()) {
        return {};
    }
    const auto last = std::find_if(in.rbegin(), in.rend(), loud);
    const auto margin = std::ptrdiff_t(Synth::frames(TRIM_MARGIN_SECONDS));
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, (first - in.begin()) - margin);
    // Counted from the reverse end, the last loud sample gives an exclusive end index: at index 6
    // of 10, last is 3 steps from rbegin and rend - last is 7. The clamps keep the margin inside
    // the signal.
    const std::ptrdiff_t to =
        std::min<std::ptrdiff_t>(std::ptrdiff_t(in.size()), (in.rend() - last) + margin);
    return Signal(in.begin() + from, in.begin() + to);
}

} // namespace datagen
