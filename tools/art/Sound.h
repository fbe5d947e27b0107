// The game's sounds, synthesised from their recipes and encoded as MP3 with LAME:
//
//   sound FILE seconds= wave=sine|square|saw|noise from=HZ to=HZ [noise=0..1] [volume=0..1]
//   music FILE bpm= bass="C2 G1 ..." lead="E4 - G4 ..." [volume=]
//
// An effect is a tone (or noise) sliding from one pitch to another under a short attack and
// an exponential decay. A music track is one loop: a bass note and a lead note per beat ("-"
// rests), with a kick on every beat and a hi-hat between.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/Recipe.h"

namespace art {

constexpr int kSampleRate = 22050;

// Mono samples of the recipe; false with the reason for a malformed one.
bool Synthesise(const Recipe& recipe, std::vector<std::int16_t>& samples, std::string& error);
// MP3 bytes of mono samples at kSampleRate.
bool EncodeMp3(const std::vector<std::int16_t>& samples, std::vector<std::uint8_t>& mp3,
               std::string& error);

// Whether the bytes are a run of MPEG audio frames from start to end (what the check asks of
// every sound); the number of frames, 0 when they are not.
int CountMp3Frames(const std::vector<std::uint8_t>& bytes);

}  // namespace art
