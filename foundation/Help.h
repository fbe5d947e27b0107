// Small generic functions: a number as text, and an in-place shuffle.
#pragma once

#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

namespace Help {

// The value written by a string stream with precision 3: ints in plain decimal, floats like
// "%.3g" (1.5, 100, 12.3, 1.23e+03).
template <class T>
std::string ToStr(T value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(3);
    out << value;
    return out.str();
}

// Shuffles count elements in place by count swaps of two positions drawn from lrand48.
template <class T>
void RandArray(T* array, int count) {
    if (count < 1) {
        return;
    }
    for (int pass = 0; pass < count; ++pass) {
        long i = lrand48() % count;
        long j = lrand48() % count;
        T kept = array[i];
        if (i != j) {
            array[i] = array[j];
        }
        array[j] = kept;
    }
}

}  // namespace Help
