#pragma once

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace soundgen {

// "C4" is middle C (MIDI key 60); '#' raises and 'b' lowers by a semitone.
constexpr int key(std::string_view name) {
    if (name.size() < 2)
        throw std::invalid_argument("note name too short");
    constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G')
        throw std::invalid_argument("bad note letter");
    int k = steps[letter - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        k += name[i] == '#' ? 1 : -1;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        throw std::invalid_argument("bad octave");
    return k + 12 * (name[i] - '0' + 1);
}

// Equal temperament, A4 = 440 Hz.
inline double hz(int midiKey) {
    return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0);
}
inline double hz(std::string_view name) {
    return hz(key(name));
}

} // namespace soundgen
