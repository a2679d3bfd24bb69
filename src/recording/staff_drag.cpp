/*
 * Drags the entry staff's note, flat, sharp and natural pictures. wire gives each picture a
 * mouse-down handler that runs only when pressUnderWay accepts the press. drop carries the picture
 * with the pointer, snaps its Top, and either keeps it on the staff or parks it at paletteTop
 * beside the staff. A note picture first releases the button its slot remembers; once it lands on
 * the staff, StiskniKnoflikNoty reads its height as a tone name, marks that treble button pressed
 * and records it in the slot.
 */
#include "recording/staff_drag.h"

#include "forms/pointer_drag.h"
#include "music/tone_messages.h"
#include "recording/entry_staff.h"
#include "resources/artwork.h"
#include "song/form1.h"
#include "song/treble_layout.h"

namespace {
constexpr int step = 60; // one diatonic step of the staff, in twips
} // namespace

int snapTop(int top, int offset) {
    int steps = top / step;
    int rest = top % step;
    // Integer division truncates toward zero, so a negative top gives a negative rest. Borrowing
    // one step keeps rest in 0..59; for example, -10 gives steps -1 and rest 50.
    if (rest < 0) {
        rest += step;
        --steps;
    }
    // A rest past the half step rounds up, and an exact half rounds to the even step. Before the
    // offset, 95 gives 120, 90 gives 120 and 30 gives 0.
    if (rest > step / 2 || (rest == step / 2 && steps % 2 != 0))
        ++steps;
    return step * steps + offset;
}

StaffDrag::StaffDrag(Form1& form) : f(form) {
    wire(f.picNota, &StaffDrag::picNota_MouseDown);
    wire(f.picBecko, &StaffDrag::picBecko_MouseDown);
    wire(f.picKrizek, &StaffDrag::picKrizek_MouseDown);
    wire(f.picOdrazka, &StaffDrag::picOdrazka_MouseDown);
}

void StaffDrag::wire(const ControlArray<PictureBox>& pictures, MouseDown handler) {
    for (const auto& [i, picture] : pictures)
        picture->onMouseDown = [this, i, handler](MouseButton button, int x, int y) {
            if (pressUnderWay(button))
                (this->*handler)(i, button, x, y);
        };
}

void StaffDrag::picNota_MouseDown(int Index, MouseButton /*Button*/, int X, int Y) {
    // The slot's old button is released before the note moves, whether or not the note lands on
    // the staff.
    f.instrumentView.UvolniKnoflikNoty(static_cast<quint8>(Index));
    PictureBox& note = f.picNota(Index);
    if (drop(note, staffKind::note, X, Y) && note.left() > staffKind::noteOnStaffLeft)
        StiskniKnoflikNoty(static_cast<qint16>(Index));
}

void StaffDrag::picBecko_MouseDown(int Index, MouseButton /*Button*/, int X, int Y) {
    drop(f.picBecko(Index), staffKind::flat, X, Y);
}

void StaffDrag::picKrizek_MouseDown(int Index, MouseButton /*Button*/, int X, int Y) {
    drop(f.picKrizek(Index), staffKind::sharp, X, Y);
}

void StaffDrag::picOdrazka_MouseDown(int Index, MouseButton /*Button*/, int X, int Y) {
    drop(f.picOdrazka(Index), staffKind::natural, X, Y);
}

bool StaffDrag::drop(PictureBox& p, const StaffKind& kind, int X, int Y) {
    TahniOvladac(p, X, Y);
    // The limits below are compared against the snapped Top.
    p.setTop(snapTop(p.top(), kind.snapOffset));
    p.setLeft(kind.droppedLeft);
    if (p.top() < staffKind::highestDropTop) {
        p.setTop(paletteTop);
        p.setLeft(kind.parkedAboveLeft);
        return false;
    }
    if (p.top() > staffKind::lowestDropTop) {
        p.setTop(paletteTop);
        p.setLeft(kind.parkedBelowLeft);
        return false;
    }
    return true;
}

void StaffDrag::StiskniKnoflikNoty(qint16 k) {
    const QString name = f.Zapis.ZjistiNotu(static_cast<qint16>(f.picNota(k).top()));
    if (name.isEmpty()) {
        msgInvalidStaffNote();
        return;
    }
    f.Klic.DejCisloTonu(name);
    const int n = static_cast<int>(f.Klic.Vysledek.toNumber());
    if (n == Varimon12::noTone) {
        msgToneNotFound(name);
        return;
    }
    // Tag "1" is the flag the grip writer reads as pressed.
    f.imgDiskant(n).setPicture(bitmap(102));
    f.lbl(n).setTag(QStringLiteral("1"));
    f.cmdKlavesa(n).setBackColor(oleColor::red);
    f.lblTonKlav(n).setCaption(name);
    if (treble::hasDuplicate(n))
        f.imgDiskantPom(n).setPicture(bitmap(102));
    f.instrumentView.NastavCervenouNotu(static_cast<qint16>(n), k);
}
