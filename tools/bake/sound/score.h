#pragma once

#include <map>
#include <string>
#include <vector>

namespace glintrove::bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator of an instrument.
struct Partial {
    float ratio = 1;
    float gain = 1;
    /// Seconds in which it falls to about a third; 0 holds it.
    float decay = 0;
};

/// How a note sounds. Times are in seconds and pitches in semitones.
struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials = {{}};
    float attack = 0.003F;
    float release = 0.05F;
    /// The pitch of a note written "x".
    float pitch = 60;
    /// A note starts this far from its pitch and settles within `bendTime`.
    float bend = 0;
    float bendTime = 0.03F;
    float vibrato = 0;
    float vibratoRate = 5.5F;
    /// Filter corners as multiples of the note's frequency; 0 leaves a filter out.
    float lowpass = 0;
    float highpass = 0;
    float resonance = 0.7F;
    /// -1 is left and 1 is right.
    float pan = 0;
};

struct Note {
    std::string instrument;
    float gain = 1;
    double start = 0;
    double length = 0;
    float pitch = 60;
    /// Where the pitch has glided to by the note's end.
    float endPitch = 60;
};

struct Score {
    std::string name;
    std::vector<Note> notes;
    double length = 0;
    /// What rings on past the end is heard at the beginning.
    bool isLoop = false;
    float reverb = 0;
    /// Decibels above the common loudness.
    float level = 0;
};

using Instruments = std::map<std::string, Instrument>;

/// Reads lines of the form `name wave setting=value...`. Fails with the line of a mistake.
Instruments ParseInstruments(const std::string& text);

/// Reads the scores of one file, in the notation of `docs/architecture.md`. Fails with the line of a mistake.
std::vector<Score> ParseScores(const std::string& text, const Instruments& instruments);

}  // namespace glintrove::bake
