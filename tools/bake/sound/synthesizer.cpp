/*
 * Renders a score to two channels of samples. `PlayNotes` adds the notes to a mix that is longer
 * than the score, reverb follows, a loop folds what rings past its end onto its beginning, and the
 * gain is set from the result. The order matters: the fold has to catch the echoes, and only after
 * the gain can `TrimSilence` judge what counts as silent.
 */
#include "bake/sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

namespace glintrove::bake {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Stays below half the sample rate, beyond which tones alias and at which the filter's tangent has
// no bound.
constexpr float HIGHEST_FREQUENCY = 0.45F * SAMPLE_RATE;
/// Room for the last notes and their reverb to die away.
constexpr double TAIL_SECONDS = 3;
constexpr float SILENCE = 0.002F;
/// The root mean square of the loudest `LOUDNESS_SECONDS` of a sound at level 0.
constexpr float COMMON_LOUDNESS = 0.17F;
constexpr double LOUDNESS_SECONDS = 0.1;
constexpr float HIGHEST_PEAK = 0.85F;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

// Pitch 69 is 440 Hz and 12 more doubles it, so 60 is about 261.6 Hz.
float Frequency(float pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// What rounds off a wave's jump at phase 0, which would otherwise alias.
float Smoothing(float phase, float advance) {
    // Samples since the jump, or negative ahead of it. At phase 0.02 and advance 0.1 that is 0.2,
    // and the result is -(0.8 * 0.8) = -0.64; a sample or more away, nothing changes.
    const float distance = (phase < 0.5F ? phase : phase - 1) / advance;
    if (std::abs(distance) >= 1) return 0;
    return std::copysign((1 - std::abs(distance)) * (1 - std::abs(distance)), -distance);
}

class Oscillator {
public:
    Oscillator(Wave wave, const Partial& partial)
        : wave(wave),
          ratio(partial.ratio),
          gain(partial.gain),
          fading(partial.decay > 0 ? std::exp(-1 / (partial.decay * SAMPLE_RATE)) : 1) {}

    float Next(float frequency) {
        // Fades even while the tone is too high to sound, so a glide back down finds the right
        // gain.
        gain *= fading;
        if (frequency * ratio > HIGHEST_FREQUENCY) return 0;
        const float advance = frequency * ratio / SAMPLE_RATE;
        phase += advance;
        if (phase >= 1) phase -= 1;
        return gain * Shape(advance);
    }

private:
    float Saw(float at, float advance) const { return 2 * at - 1 - Smoothing(at, advance); }

    float Shape(float advance) {
        switch (wave) {
            case Wave::Sine: return std::sin(2 * PI * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5F) - 1;
            // Two saws half a cycle apart: their slopes cancel, leaving -1 in the first half and 1
            // in the second, with both edges smoothed.
            case Wave::Square: return Saw(phase, advance) - Saw(std::fmod(phase + 0.5F, 1.0F), advance);
            case Wave::Saw: return Saw(phase, advance);
            case Wave::Noise:
                return 2.0F * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
        }
        return 0;
    }

    Wave wave;
    float ratio;
    float gain;
    float fading;
    float phase = 0;
    // Starts from the default seed, so the noise is the same on every bake.
    std::minstd_rand noise;
};

/// A state-variable filter, which stays stable while its corner moves.
class Filter {
public:
    struct Bands {
        float low;
        float high;
    };

    // Call it for each sample in turn, since the two states carry over. Solving for `high` from
    // both at once avoids a delay in the feedback. The resonance is a divisor, so it must not be
    // 0; higher values ring more at the corner.
    Bands Next(float input, float corner, float resonance) {
        const float g = std::tan(PI * std::min(corner, HIGHEST_FREQUENCY) / SAMPLE_RATE);
        const float high = (input - (g + 1 / resonance) * bandState - lowState) / (1 + g * (g + 1 / resonance));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        return {low, high};
    }

private:
    float bandState = 0;
    float lowState = 0;
};

std::vector<float> PlayNote(const Note& note, const Instrument& instrument) {
    std::vector<Oscillator> oscillators;
    // Fresh oscillators and filters make a note's samples independent of what was played before,
    // which lets `PlayNotes` reuse them.
    for (const Partial& partial : instrument.partials) oscillators.emplace_back(instrument.wave, partial);
    Filter lowpass;
    Filter highpass;
    const auto length = static_cast<float>(note.length);
    std::vector<float> samples(Samples(length + instrument.release));
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / SAMPLE_RATE;
        // Summed in semitones, so a bend or vibrato is equally wide at every pitch. The end pitch
        // holds through the release. A bend of 12 starts an octave high and is still about 4.4
        // semitones off after `bendTime`.
        const float frequency = Frequency(std::lerp(note.pitch, note.endPitch, std::min(time / length, 1.0F)) +
                                          instrument.bend * std::exp(-time / instrument.bendTime) +
                                          instrument.vibrato * std::sin(2 * PI * instrument.vibratoRate * time));
        float sample = 0;
        for (Oscillator& oscillator : oscillators) sample += oscillator.Next(frequency);
        if (instrument.lowpass > 0)
            sample = lowpass.Next(sample, frequency * instrument.lowpass, instrument.resonance).low;
        if (instrument.highpass > 0)
            sample = highpass.Next(sample, frequency * instrument.highpass, instrument.resonance).high;
        // 1 until the note's length, then down to 0 over the release; squared below, it is at a
        // quarter halfway.
        const float closing = std::clamp(1 - (time - length) / instrument.release, 0.0F, 1.0F);
        samples[index] = sample * std::min(time / instrument.attack, 1.0F) * closing * closing;
    }
    return samples;
}

void PlayNotes(const Score& score, const Instruments& instruments, Stereo& mix) {
    // Gain and start are left out of the key, as they are applied while mixing, so a repeated note
    // is rendered once.
    std::map<std::tuple<std::string, double, float, float>, std::vector<float>> played;
    for (const Note& note : score.notes) {
        const Instrument& instrument = instruments.at(note.instrument);
        std::vector<float>& samples = played[{note.instrument, note.length, note.pitch, note.endPitch}];
        if (samples.empty()) samples = PlayNote(note, instrument);
        // Keeps the power the same wherever a note is panned: the squares add up to twice the gain
        // squared. The pan must be from -1 to 1, or a root is NaN.
        const std::array gains = {note.gain * std::sqrt(1 - instrument.pan), note.gain * std::sqrt(1 + instrument.pan)};
        const size_t start = Samples(note.start);
        // Cuts off what outlasts the mix. The start must lie inside it, as the difference is
        // unsigned.
        const size_t count = std::min(samples.size(), mix[0].size() - start);
        for (size_t side = 0; side < mix.size(); ++side) {
            for (size_t index = 0; index < count; ++index) mix[side][start + index] += samples[index] * gains[side];
        }
    }
}

/// A small room: damped echoes side by side, then two that only smear. `detune` sets the two ears apart.
void AddReverb(std::vector<float>& channel, float amount, size_t detune) {
    constexpr std::array<size_t, 6> ECHO_DELAYS = {1116, 1188, 1277, 1356, 1491, 1617};
    constexpr std::array<size_t, 2> SMEAR_DELAYS = {556, 341};
    constexpr float FEEDBACK = 0.78F;
    constexpr float DAMPING = 0.35F;
    constexpr float SMEAR = 0.5F;

    std::vector<float> wet(channel.size());
    for (const size_t delay : ECHO_DELAYS) {
        std::vector<float> line(delay + detune);
        float damped = 0;
        for (size_t index = 0; index < channel.size(); ++index) {
            // The slot holds what was written one line's length ago, read here before it is
            // overwritten below.
            float& echo = line[index % line.size()];
            wet[index] += echo / ECHO_DELAYS.size();
            // A low-pass in the loop, so echoes grow duller each time round.
            damped += (echo - damped) * (1 - DAMPING);
            echo = channel[index] + damped * FEEDBACK;
        }
    }
    for (const size_t delay : SMEAR_DELAYS) {
        std::vector<float> line(delay + detune);
        for (size_t index = 0; index < wet.size(); ++index) {
            float& echo = line[index % line.size()];
            const float input = wet[index] + echo * SMEAR;
            // With the line above this is an all-pass: it spreads echoes in time and leaves the
            // balance of frequencies alone.
            wet[index] = echo - input * SMEAR;
            echo = input;
        }
    }
    for (size_t index = 0; index < channel.size(); ++index) channel[index] += wet[index] * amount;
}

void FoldTail(std::vector<float>& channel, size_t length) {
    for (size_t index = length; index < channel.size(); ++index) channel[index % length] += channel[index];
    channel.resize(length);
}

void MatchLoudness(Stereo& mix, float level) {
    const size_t window = Samples(LOUDNESS_SECONDS);
    const auto energyAt = [&](size_t index) {
        return (mix[0][index] * mix[0][index] + mix[1][index] * mix[1][index]) / 2.0;
    };
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (size_t index = 0; index < mix[0].size(); ++index) {
        // A sliding sum: the newest sample enters and the one a window ago leaves.
        energy += energyAt(index) - (index >= window ? energyAt(index - window) : 0);
        loudest = std::max(loudest, energy);
        peak = std::max({peak, std::abs(mix[0][index]), std::abs(mix[1][index])});
    }
    if (peak == 0) return;
    const auto loudness = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // The smaller gain wins. A loudness of 0.085 at level 0 asks for 2, but a peak of 0.5 allows
    // only 0.85 / 0.5 = 1.7.
    const float gain = std::min(COMMON_LOUDNESS * std::pow(10.0F, level / 20) / loudness, HIGHEST_PEAK / peak);
    for (std::vector<float>& channel : mix) {
        for (float& sample : channel) sample *= gain;
    }
}

void TrimSilence(Stereo& mix) {
    size_t length = mix[0].size();
    while (length > 1 && std::abs(mix[0][length - 1]) < SILENCE && std::abs(mix[1][length - 1]) < SILENCE) --length;
    for (std::vector<float>& channel : mix) channel.resize(length);
}

}  // namespace

Stereo Synthesize(const Score& score, const Instruments& instruments) {
    constexpr size_t EAR_DETUNE = 23;
    Stereo mix;
    mix.fill(std::vector<float>(Samples(score.length + TAIL_SECONDS)));
    PlayNotes(score, instruments, mix);
    for (size_t side = 0; side < mix.size(); ++side) {
        if (score.reverb > 0) AddReverb(mix[side], score.reverb, side * EAR_DETUNE);
        if (score.isLoop) FoldTail(mix[side], Samples(score.length));
    }
    MatchLoudness(mix, score.level);
    // A loop keeps its exact length, quiet end or not, to stay in time when repeated.
    if (!score.isLoop) TrimSilence(mix);
    return mix;
}

}  // namespace glintrove::bake
