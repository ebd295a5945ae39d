/*
 * Parses the text of instruments and scores into what the synthesizer plays. `ParseScores` opens a
 * `ScoreReader` at each "sound" or "loop" line and hands the lines below to the newest. The reader
 * keeps notes in steps, one track to an instrument, until `Finish` turns them into seconds, when
 * all settings are known. Instruments must be parsed first, because a line counts as notes only if
 * it starts with the name of one.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

constexpr int OCTAVE = 12;

const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},
                                           {"triangle", Wave::Triangle},
                                           {"square", Wave::Square},
                                           {"saw", Wave::Saw},
                                           {"noise", Wave::Noise}};

// Settings that are one plain number. "partials" and "pitch" have notations of their own, which
// `ParseInstrument` reads.
const std::map<std::string, float Instrument::*> SETTINGS = {
    {"attack", &Instrument::attack},       {"release", &Instrument::release},
    {"bend", &Instrument::bend},           {"bendTime", &Instrument::bendTime},
    {"vibrato", &Instrument::vibrato},     {"vibratoRate", &Instrument::vibratoRate},
    {"lowpass", &Instrument::lowpass},     {"highpass", &Instrument::highpass},
    {"resonance", &Instrument::resonance}, {"pan", &Instrument::pan}};

// Gives at least one part, even for empty text, so callers may take the front and back unchecked.
// Without a separator these are the same part: "attack" alone fails later, as a number.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

float Number(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) Fail("\"{}\" is not a number", text);
    return number;
}

/// "C4" is 60, "F#5" 78 and "Bb2" 46.
float Pitch(std::string_view text) {
    // A letter's place in the string is its semitones above C: E is 4 and F is 5. For "F#5" that
    // makes (5 + 1) * 12 + 5 + 1 = 78.
    const size_t semitone =
        text.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(text.front());
    if (semitone == std::string_view::npos) Fail("\"{}\" is not a note", text);
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    return (Number(text.substr(accidental == 0 ? 1 : 2)) + 1) * OCTAVE +
           static_cast<float>(static_cast<int>(semitone) + accidental);
}

std::vector<Partial> Partials(const std::string& text) {
    std::vector<Partial> partials;
    for (const std::string& partial : Split(text, ',')) {
        const std::vector<std::string> values = Split(partial, ':');
        if (values.size() != 3) Fail("\"{}\" is not ratio:gain:decay", partial);
        partials.push_back({Number(values[0]), Number(values[1]), Number(values[2])});
    }
    return partials;
}

Instrument ParseInstrument(std::span<const std::string> words) {
    if (words.empty() || !WAVES.contains(words.front())) Fail("an instrument starts with its name and its wave");
    Instrument instrument{.wave = WAVES.at(words.front())};
    for (const std::string& word : words.subspan(1)) {
        const std::vector<std::string> setting = Split(word, '=');
        if (setting.front() == "partials") {
            // Replaces the single default partial. "1:1:0,2:0.5:0.3" is a steady tone and, an
            // octave above, one half as strong that fades.
            instrument.partials = Partials(setting.back());
        } else if (setting.front() == "pitch") {
            instrument.pitch = Pitch(setting.back());
        } else if (SETTINGS.contains(setting.front())) {
            instrument.*SETTINGS.at(setting.front()) = Number(setting.back());
        } else {
            Fail("\"{}\" is not a setting", setting.front());
        }
    }
    return instrument;
}

/// Gathers one score line by line. Each instrument has a track, and each of its lines goes on where the last ended.
class ScoreReader {
public:
    ScoreReader(std::string name, bool isLoop) { score = {.name = std::move(name), .isLoop = isLoop}; }

    // Takes a line of notes, or of settings in pairs such as "step 0.12 swing 0.2". Notes need an
    // instrument, a gain and at least one word more.
    void Read(const std::vector<std::string>& words, const Instruments& instruments) {
        if (instruments.contains(words[0]) && words.size() > 2) {
            ReadTrack(words, instruments.at(words[0]));
            return;
        }
        if (words.size() % 2 != 0) Fail("\"{}\" is not an instrument", words[0]);
        for (size_t index = 0; index < words.size(); index += 2) Set(words[index], words[index + 1]);
    }

    /// In a loop, a short track repeats until the longest has ended.
    Score Finish() {
        // Call it once, after the last line: it appends to the score's notes.
        float steps = 0;
        for (const auto& [name, track] : tracks) steps = std::max(steps, track.steps);
        if (steps == 0) Fail("\"{}\" has no notes", score.name);
        for (const auto& [name, track] : tracks) {
            // Against 32 steps, a track of 8 repeats 4 times; one of 12 fits twice, ends at 24 and
            // fails.
            const int repeats = score.isLoop ? static_cast<int>(steps / track.steps) : 1;
            if (score.isLoop && repeats * track.steps != steps)
                Fail("\"{}\": the {} does not fill the loop", score.name, name);
            for (int repeat = 0; repeat < repeats; ++repeat) {
                // A copy, as the next repeat needs the notes in steps again.
                for (Note note : track.notes) {
                    const double start = note.start + repeat * track.steps;
                    // Swing delays whatever starts in an odd step of the whole score, repeats
                    // included: with a swing of 0.2 and a step of 0.1, step 3 sounds at 0.32
                    // seconds.
                    note.start = (start + (static_cast<int>(start) % 2) * swing) * step;
                    note.length *= step;
                    score.notes.push_back(note);
                }
            }
        }
        score.length = steps * step;
        return score;
    }

private:
    /// Its notes are timed in steps.
    struct Track {
        std::vector<Note> notes;
        float steps = 0;
    };

    void Set(const std::string& name, const std::string& value) {
        // Built on each call, not kept: readers move when their vector grows, and kept pointers
        // would still lead to the old place.
        const std::map<std::string, float*> settings = {
            {"step", &step}, {"swing", &swing}, {"bar", &bar}, {"reverb", &score.reverb}, {"level", &score.level}};
        if (!settings.contains(name)) Fail("\"{}\" is neither a setting nor an instrument", name);
        *settings.at(name) = Number(value);
    }

    void ReadTrack(const std::vector<std::string>& words, const Instrument& instrument) {
        Track& track = tracks[words[0]];
        const float gain = Number(words[1]);
        // Bars are counted from the start of the line or the last "|"; steps after a line's last
        // "|" are not checked.
        float barStart = track.steps;
        for (const std::string& word : std::span(words).subspan(2)) {
            if (word == "|") {
                if (track.steps - barStart != bar)
                    Fail("a bar has {} steps instead of {}", track.steps - barStart, bar);
                barStart = track.steps;
                continue;
            }
            // "C4+E4>G4*2" is two notes of 2 steps that start together, the second gliding from E4
            // to G4.
            const std::vector<std::string> timed = Split(word, '*');
            const float length = timed.size() > 1 ? Number(timed.back()) : 1;
            for (const std::string& tone : Split(timed.front(), '+')) {
                // A rest adds no note but still takes its time below.
                if (tone == ".") continue;
                const std::vector<std::string> glide = Split(tone, '>');
                const float pitch = tone == "x" ? instrument.pitch : Pitch(glide.front());
                track.notes.push_back(
                    {words[0], gain, track.steps, length, pitch, glide.size() > 1 ? Pitch(glide.back()) : pitch});
            }
            track.steps += length;
        }
    }

    Score score;
    std::map<std::string, Track> tracks;
    // Seconds to a step. Like the swing, it is applied in `Finish`, so it holds for the whole
    // score wherever it is set.
    float step = 0.1F;
    float swing = 0;
    // Steps between bar lines. It is checked while notes are read, so it must be set above the
    // lines it is meant for.
    float bar = 8;
};

template <class Reader>
void ForEachLine(const std::string& text, Reader read) {
    for (const SourceLine& line : SplitLines(text)) {
        try {
            read(line.words);
        } catch (const std::runtime_error& error) {
            Fail("line {}: {}", line.number, error.what());
        }
    }
}

}  // namespace

Instruments ParseInstruments(const std::string& text) {
    Instruments instruments;
    ForEachLine(text, [&](const std::vector<std::string>& words) {
        instruments[words[0]] = ParseInstrument(std::span(words).subspan(1));
    });
    return instruments;
}

std::vector<Score> ParseScores(const std::string& text, const Instruments& instruments) {
    std::vector<ScoreReader> readers;
    ForEachLine(text, [&](const std::vector<std::string>& words) {
        if (words[0] == "sound" || words[0] == "loop") {
            readers.emplace_back(fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " ")), words[0] == "loop");
        } else if (readers.empty()) {
            Fail("a score starts with \"sound\" or \"loop\" and its name");
        } else {
            readers.back().Read(words, instruments);
        }
    });
    std::vector<Score> scores;
    scores.reserve(readers.size());
    // Runs outside `ForEachLine`, so errors here name the score and not a line.
    for (ScoreReader& reader : readers) scores.push_back(reader.Finish());
    return scores;
}

}  // namespace glintrove::bake
