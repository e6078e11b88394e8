#pragma once

#include <cstdint>

// Kinds of message; any value above 3 behaves as information. Core describes its failures
// with one; the message boxes show it.
enum RodzajKomunikatu : std::uint8_t {
    rkPytanie = 0,
    rkBlad = 1,
    rkOstrzezenie = 2,
    rkInfo = 3,
};
