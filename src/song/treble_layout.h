#pragma once

// Where the treble buttons, their repeat-row duplicates and the piano keys stand, in twips.
namespace treble {
constexpr int buttonCount = 49;

// True when button n has a repeat-row duplicate (32 of the 49 buttons).
constexpr bool hasDuplicate(int n) {
    return n >= 2 && n % 3 != 0;
}

// True for the tones on a black piano key: their buttons show the dark face.
constexpr bool isDark(int n) {
    switch ((n + 11) % 12) { // 0 = the tone "e"
    case 2:                  // fis
    case 4:                  // gis
    case 6:                  // ais
    case 9:                  // cis
    case 11:                 // dis
        return true;
    default:
        return false;
    }
}

constexpr int buttonLeft(int n) {
    return n % 3 == 1 ? 6000 : n % 3 == 2 ? 4800 : 5400;
}
constexpr int buttonTop(int n) {
    return n % 3 == 1 ? 9720 - 200 * (n - 1) : n % 3 == 2 ? 9720 - 200 * (n - 2) : 9360 - 200 * (n - 3);
}
constexpr int duplicateLeft(int n) {
    return n % 3 == 2 ? 6600 : 4200;
}
constexpr int duplicateTop(int n) {
    return n % 3 == 2 ? 9360 - 200 * (n - 2) : 9360 - 200 * (n - 4);
}

// The Top of piano key n: white keys 240 apart from the bottom up, a black key 120 above the white key
// below it.
constexpr int keyTop(int n) {
    if (isDark(n))
        return keyTop(n - 1) - 120;
    int whitesBelow = 0;
    for (int k = 1; k < n; ++k)
        whitesBelow += isDark(k) ? 0 : 1;
    return 9840 - 240 * whitesBelow;
}
} // namespace treble
