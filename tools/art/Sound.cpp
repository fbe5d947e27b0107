/*
 * Turns a sound recipe into samples and the samples into MP3 bytes, and checks such bytes again.
 * Synthesise picks Effect or Music by the recipe's kind; both fill a float buffer that it then
 * scales to 16 bits. EncodeMp3 takes those samples in a separate call, and CountMp3Frames walks
 * finished bytes by their frame headers without decoding sound. Recipe mistakes travel in the
 * error string, which the drawing of samples does not stop for; Synthesise tests it at the end.
 */
#include "tools/art/Sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// A fixed noise source, so that the same recipe always gives the same samples.
struct Noise {
    // The seed must not be zero: shifts and xors of zero give zero, and the generator would stay
    // there.
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 16 bits, 0 to 65535, become 0 to 2 and then -1 to 1.
        return static_cast<float>(state & 0xFFFF) / 32767.5f - 1.0f;
    }
};

// Phase counts whole cycles, so only its fraction matters: 3.25 is a quarter of the way through a
// wave. Noise ignores the phase and advances the shared generator. A name that matches nothing
// here plays as a sine.
float Wave(const std::string& wave, float phase, Noise& noise) {
    float p = phase - std::floor(phase);
    if (wave == "square") {
        return p < 0.5f ? 0.6f : -0.6f;
    }
    if (wave == "saw") {
        return 2 * p - 1;
    }
    if (wave == "triangle") {
        // Starts at 1, falls to -1 at half a cycle and climbs back.
        return 4 * std::fabs(p - 0.5f) - 1;
    }
    if (wave == "noise") {
        return noise.Next();
    }
    return std::sin(2 * kPi * p);
}

// A note name such as "C4" or "F#2" as a frequency; 0 for a rest or a bad name.
float NoteHz(const std::string& note) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
        return 0;
    }
    int semitone = steps[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    // The index is tested again because a sharp or flat may have used up the last character, as in
    // "C#". Characters after the octave digit are ignored.
    if (i >= note.size() || note[i] < '0' || note[i] > '8') {
        return 0;
    }
    // C4 gives 12 * (4 + 1) + 0 = 60 and A4 gives 69, which the next line turns into exactly 440
    // Hz. Each 12 steps double the frequency.
    int midi = 12 * (note[i] - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

std::vector<std::string> Notes(const std::string& text) {
    std::vector<std::string> notes;
    for (const std::string& n : SplitList(text, ' ')) {
        // Empty entries are dropped because each note left in the list takes a beat; a rest has to
        // be written out.
        if (!n.empty()) {
            notes.push_back(n);
        }
    }
    return notes;
}

void Effect(const Recipe& r, std::vector<float>& out, std::string& error) {
    float seconds = r.Number("seconds", 0.2f, error);
    // The end pitch defaults to the start pitch, so a recipe without "to" holds one steady tone.
    float from = r.Number("from", 440, error), to = r.Number("to", from, error);
    float noiseMix = r.Number("noise", 0, error), volume = r.Number("volume", 0.7f, error);
    std::string wave = r.Text("wave", "sine");
    // The lower clamp gives at least 220 samples, so the division by n below never meets zero.
    int n = static_cast<int>(std::clamp(seconds, 0.01f, 10.0f) * kSampleRate);
    Noise noise;
    float phase = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        // The pitch slides by equal ratios, not equal steps: from 440 to 880 it is at about 622 Hz
        // halfway. The max keeps a zero start pitch out of the division.
        float hz = from * std::pow(to / std::max(from, 1.0f), t);
        // Adding up the phase sample by sample keeps the wave continuous while its pitch changes.
        phase += hz / kSampleRate;
        float tone = Wave(wave, phase, noise);
        // Each step moves a quarter of the way to a new random value, which smooths the noise and
        // lowers its level; the factor 2.5 below makes up for that.
        low += 0.25f * (noise.Next() - low);  // a softer noise for bangs and hisses
        float v = tone * (1 - noiseMix) + low * 2.5f * noiseMix;
        // The attack lasts about 88 samples, which avoids a click at the start. The decay runs on
        // t, the share of the whole length, so an effect ends near 2% of its level however long it
        // is.
        float envelope = std::min(1.0f, i / (0.004f * kSampleRate)) * std::exp(-4.0f * t);
        out.push_back(v * envelope * volume);
    }
}

void Music(const Recipe& r, std::vector<float>& out, std::string& error) {
    float bpm = std::clamp(r.Number("bpm", 110, error), 40.0f, 240.0f);
    float volume = r.Number("volume", 0.5f, error);
    auto bass = Notes(r.Text("bass")), lead = Notes(r.Text("lead"));
    // The longer line sets the length; the shorter one rests for the remaining beats.
    std::size_t beats = std::max(bass.size(), lead.size());
    if (beats == 0) {
        error = r.where + ": music needs bass= or lead= notes";
        return;
    }
    // Truncated to whole samples: 110 bpm gives 12027 per beat. The buffer and the index below use
    // the same number, so the beats join without gaps.
    int beat = static_cast<int>(kSampleRate * 60 / bpm);
    out.assign(beats * beat, 0.0f);
    Noise noise;
    for (std::size_t b = 0; b < beats; ++b) {
        float bassHz = b < bass.size() ? NoteHz(bass[b]) : 0;
        float leadHz = b < lead.size() ? NoteHz(lead[b]) : 0;
        // Phases and time start afresh on each beat, so a repeated note is struck again rather
        // than held.
        float pb = 0, pl = 0;
        for (int i = 0; i < beat; ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            float v = 0;
            pb += bassHz / kSampleRate;
            pl += leadHz / kSampleRate;
            if (bassHz > 0) {
                v += 0.5f * Wave("triangle", pb, noise) * std::exp(-2.0f * t);
            }
            if (leadHz > 0) {
                v += 0.22f * Wave("square", pl, noise) * std::exp(-5.0f * t);
            }
            // Kick on the beat, hi-hat on the half beat.
            v +=
                0.6f * std::sin(2 * kPi * 55 * t * (1 + 2 * std::exp(-30 * t))) * std::exp(-18 * t);
            if (i >= beat / 2) {
                // The hi-hat has its own clock from the half beat, so its decay starts at full
                // level there.
                float th = static_cast<float>(i - beat / 2) / kSampleRate;
                v += 0.12f * noise.Next() * std::exp(-60 * th);
            }
            out[b * beat + i] = v * volume;
        }
    }
}

}  // namespace

// The error string must be empty on entry, since anything in it counts as failure. On failure the
// samples are left as they were.
bool Synthesise(const Recipe& recipe, std::vector<std::int16_t>& samples, std::string& error) {
    std::vector<float> wave;
    if (recipe.kind == "sound") {
        Effect(recipe, wave, error);
    } else if (recipe.kind == "music") {
        Music(recipe, wave, error);
    } else {
        error = recipe.where + ": not a sound";
    }
    if (!error.empty()) {
        return false;
    }
    samples.clear();
    for (float v : wave) {
        // Clamping comes before the cast because loud mixes can pass 1, and a value outside 16
        // bits would not convert properly. The peak of 32000 stays just under the limit of 32767.
        samples.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000));
    }
    return true;
}

bool EncodeMp3(const std::vector<std::int16_t>& samples, std::vector<std::uint8_t>& mp3,
               std::string& error) {
    lame_global_flags* lame = lame_init();
    if (lame == nullptr) {
        error = "LAME does not start";
        return false;
    }
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 5);
    // No Xing/LAME tag frame and no ID3 tag: nothing but audio frames, the same every time.
    lame_set_bWriteVbrTag(lame, 0);
    // The settings above take effect here, so they have to be made before this call.
    bool ok = lame_init_params(lame) >= 0;
    std::vector<std::int16_t> pcm = samples;
    // LAME's worst case is 1.25 bytes per sample plus 7200, and the flush may need another 7200.
    // For 4410 samples that makes 5512 + 14400 = 19912 bytes.
    mp3.assign(pcm.size() * 5 / 4 + 7200 * 2, 0);
    int written = 0;
    if (ok) {
        written = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                     mp3.data(), static_cast<int>(mp3.size()));
        ok = written >= 0;
    }
    if (ok) {
        // The encoder holds back samples that do not fill a frame; flushing writes them after the
        // bytes already there. Without it the end of the sound would be lost.
        int tail =
            lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
        ok = tail >= 0;
        written += std::max(tail, 0);
    }
    // Success and failure both pass through here, so the encoder is released before either return.
    lame_close(lame);
    if (!ok) {
        error = "LAME could not encode a sound";
        return false;
    }
    mp3.resize(static_cast<std::size_t>(written));
    return true;
}

int CountMp3Frames(const std::vector<std::uint8_t>& b) {
    // MPEG-1, -2 and -2.5 layer III bit rates (kbit/s) by index.
    static const int rates1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                   112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int samples1[3] = {44100, 48000, 32000};
    std::size_t at = 0;
    int frames = 0;
    while (at + 4 <= b.size()) {
        // A frame starts with eleven set bits. As each jump must land on such a header, one wrong
        // length soon shows.
        if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
            return 0;
        }
        int version = (b[at + 1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        int layer = (b[at + 1] >> 1) & 3;    // 1 layer III
        int rate = b[at + 2] >> 4, freq = (b[at + 2] >> 2) & 3, pad = (b[at + 2] >> 1) & 1;
        // Refuses the reserved version and sample rate, other layers, and bit rate indexes 0 and
        // 15, which give no length to jump by.
        if (version == 1 || layer != 1 || rate == 0 || rate == 15 || freq == 3) {
            return 0;
        }
        int hz = samples1[freq] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
        int kbps = version == 3 ? rates1[rate] : rates2[rate];
        // A frame at 48 kbit/s and 22050 Hz has 72000 * 48 / 22050 = 156 bytes, or 157 with
        // padding. The smallest result is 24, so the loop always moves on.
        int length = (version == 3 ? 144000 : 72000) * kbps / hz + pad;
        at += static_cast<std::size_t>(length);
        ++frames;
    }
    // The last frame must end exactly with the data; a cut frame or stray bytes give 0, and so
    // does empty input.
    return at == b.size() ? frames : 0;
}

}  // namespace art
