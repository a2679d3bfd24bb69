#pragma once

#include "forms/control.h"

#include <QtGlobal>

class Form1;

// Where one kind of the entry staff's movable pictures stands, in twips. A picture of height h (twips
// above "c,", 60 a step) stands at Top topAtZero - h; it lies in its palette while its Left is below
// freeBelow.
struct StaffKind {
    int topAtZero;
    int freeBelow;
    int placedLeft;      // Left when the treble entry places it
    int droppedLeft;     // Left after a drop on the staff
    int snapOffset;      // Top of a snapped picture above a multiple of 60
    int parkedAboveLeft; // Left of a picture dropped above the staff
    int parkedBelowLeft; // Left of a picture dropped below the staff

    int top(int h) const { return topAtZero - h; }
    // True when `picture` lies in its palette, free to be placed.
    bool isFree(const Control& picture) const { return picture.left() < freeBelow; }
    // True when `picture` is out of its palette and stands at height `h`.
    bool standsAt(const Control& picture, int h) const { return !isFree(picture) && picture.top() == top(h); }
};

namespace staffKind {
inline constexpr StaffKind note{9980, 1700, 2250, 2250, 20, 1440, 1440};
inline constexpr StaffKind flat{9840, 1440, 1980, 1890, 0, 1005, 1005};
inline constexpr StaffKind sharp{9870, 1440, 1980, 1800, 30, 405, 405};
inline constexpr StaffKind natural{9870, 1440, 2100, 2050, 30, 1280, 1305};
// A dropped picture whose snapped Top lies above the first or below the second is parked off the staff.
inline constexpr int highestDropTop = 8040;
inline constexpr int lowestDropTop = 10080;
// A note picture stands on the staff, to press its button and to be written, when its Left is greater.
inline constexpr int noteOnStaffLeft = 1920;
// The slot UmistiNotu gives when no note picture is free.
inline constexpr qint16 noSlot = 9;
} // namespace staffKind

// The placement of notes, flats, sharps and naturals on the entry staff at a staff height h, for the
// treble entry and the drags.
class EntryStaff {
public:
    explicit EntryStaff(Form1& form) : f(form) {}

    // True when no flat, placed or of the key signature, stands at height h.
    bool OverBecko(int h) const;
    // True when no sharp, placed or of the key signature, stands at height h.
    bool OverKrizek(int h) const;
    // True when no natural stands at height h.
    bool OverOdrazku(int h) const;
    // True when no note stands at height h.
    bool OverNotu(int h) const;

    // Puts the first free flat at height h; nothing when none is free.
    void UmistiBecko(int h);
    // Puts the first free sharp at height h; nothing when none is free.
    void UmistiKrizek(int h);
    // Puts the first free natural at height h; nothing when none is free.
    void UmistiOdrazku(int h);
    // Puts the first free note at height h and gives its slot 0..4; with all five in use it tells the user
    // and gives 9.
    qint16 UmistiNotu(int h);

    // Takes the first flat standing at height h off the staff; the key signature stays.
    void OdstranBecko(int h);
    // Takes the first sharp standing at height h off the staff; the key signature stays.
    void OdstranKrizek(int h);
    // Takes the first note standing at height h off the staff and empties its slot record; its button stays
    // as it is.
    void OdstranNotu(int h);

private:
    Form1& f;
};
