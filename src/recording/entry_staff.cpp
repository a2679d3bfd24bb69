#include "recording/entry_staff.h"

#include "platform/ui_services.h"
#include "song/form1.h"

namespace {
// Lefts in the palette row of a note, flat and sharp taken off the staff.
constexpr int removedNoteLeft = 1440;
constexpr int removedFlatLeft = 810;
constexpr int removedSharpLeft = 480;

// The index of the first picture of `pictures` standing at height h, or -1.
int firstStanding(const ControlArray<PictureBox>& pictures, const StaffKind& kind, int h) {
    for (const auto& [i, picture] : pictures)
        if (kind.standsAt(*picture, h))
            return i;
    return -1;
}

// The index of the first free picture of `pictures`, or -1.
int firstFree(const ControlArray<PictureBox>& pictures, const StaffKind& kind) {
    for (const auto& [i, picture] : pictures)
        if (kind.isFree(*picture))
            return i;
    return -1;
}

// True when a key-signature sign of `signature` has the Top of height h, wherever it lies.
bool signatureAt(const ControlArray<PictureBox>& signature, const StaffKind& kind, int h) {
    for (const auto& [i, sign] : signature)
        if (sign->top() == kind.top(h))
            return true;
    return false;
}

// Stands `picture` at height h where the treble entry places its kind.
void place(PictureBox& picture, const StaffKind& kind, int h) {
    picture.setLeft(kind.placedLeft);
    picture.setTop(kind.top(h));
}

// Moves the first free picture of `pictures` to height h; nothing when none is free.
void placeFirstFree(const ControlArray<PictureBox>& pictures, const StaffKind& kind, int h) {
    const int i = firstFree(pictures, kind);
    if (i >= 0)
        place(pictures(i), kind, h);
}

// Puts `picture` in the palette row at `left`.
void park(PictureBox& picture, int left) {
    picture.setTop(paletteTop);
    picture.setLeft(left);
}

// Parks the first picture of `pictures` standing at height h at `left`; gives its index, or -1.
int removeFirstStanding(const ControlArray<PictureBox>& pictures, const StaffKind& kind, int h, int left) {
    const int i = firstStanding(pictures, kind, h);
    if (i >= 0)
        park(pictures(i), left);
    return i;
}

void msgFiveNotes() {
    msgBox(
        QStringLiteral("Nota v osnově pro zápis se nezobrazí. Maximální počet současně stisknutých knoflíků "
                       "pro jeden hmat je pět.\r"
                       "Existuje důvodné podezření, že máte jen pět prstů na pravé ruce."),
        msg::Icon::Exclamation, QStringLiteral("Omezení !"));
}
} // namespace

bool EntryStaff::OverBecko(int h) const {
    return firstStanding(f.picBecko, staffKind::flat, h) < 0 &&
           !signatureAt(f.picBeckoStup, staffKind::flat, h);
}

bool EntryStaff::OverKrizek(int h) const {
    return firstStanding(f.picKrizek, staffKind::sharp, h) < 0 &&
           !signatureAt(f.picKrizekStup, staffKind::sharp, h);
}

bool EntryStaff::OverOdrazku(int h) const {
    return firstStanding(f.picOdrazka, staffKind::natural, h) < 0;
}

bool EntryStaff::OverNotu(int h) const {
    return firstStanding(f.picNota, staffKind::note, h) < 0;
}

void EntryStaff::UmistiBecko(int h) {
    placeFirstFree(f.picBecko, staffKind::flat, h);
}

void EntryStaff::UmistiKrizek(int h) {
    placeFirstFree(f.picKrizek, staffKind::sharp, h);
}

void EntryStaff::UmistiOdrazku(int h) {
    placeFirstFree(f.picOdrazka, staffKind::natural, h);
}

qint16 EntryStaff::UmistiNotu(int h) {
    const int slot = firstFree(f.picNota, staffKind::note);
    if (slot < 0) {
        msgFiveNotes();
        return staffKind::noSlot;
    }
    place(f.picNota(slot), staffKind::note, h);
    return static_cast<qint16>(slot);
}

void EntryStaff::OdstranBecko(int h) {
    removeFirstStanding(f.picBecko, staffKind::flat, h, removedFlatLeft);
}

void EntryStaff::OdstranKrizek(int h) {
    removeFirstStanding(f.picKrizek, staffKind::sharp, h, removedSharpLeft);
}

void EntryStaff::OdstranNotu(int h) {
    const int slot = removeFirstStanding(f.picNota, staffKind::note, h, removedNoteLeft);
    if (slot >= 0)
        f.instrumentView.SmazCervenouNotu(static_cast<qint16>(slot));
}
