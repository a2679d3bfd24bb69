/*
 * Returns Form1's treble buttons, piano keys, basses, interval buttons and entry-staff pictures to
 * rest. A button's face is picked from a two-face pool by its Tag, 0 or 1. The slot records live
 * in f.Zapis as the button number in text, empty for none. UvolniKnoflikNoty releases the recorded
 * button through UvolniKnoflik and then empties the record, and UvolniNoty does this for all five
 * slots before parking the note pictures.
 */
#include "song/instrument_view.h"

#include "song/form1.h"
#include "song/treble_layout.h"

namespace {
constexpr int slotCount = 5;
constexpr int intervalCount = 14;

// The index of a face in a two-face pool: the button's Tag, 0 light or 1 dark.
int faceIndex(const Control& face) {
    return face.tag().toInt();
}

// Moves a picture to its palette place, the Top first.
void park(Control& picture, int top, int left) {
    picture.setTop(top);
    picture.setLeft(left);
}

// Hides the read-grip pictures 0..4 of `pictures` at their rest top.
void hideAt(const ControlArray<Image>& pictures, int rest) {
    for (int i = 0; i <= 4; ++i) {
        // The Top goes back to rest too, since a shown picture stands higher by its staff height
        // and hiding alone would keep it displaced.
        pictures(i).setVisible(false);
        pictures(i).setTop(rest);
    }
}

// The free face of bass button `b`: C and its marked neighbours a major third away have their own.
const Image& freeBassFace(const Form1& f, int b) {
    // 26 and 34 are four buttons to either side of 30.
    if (b == 30)
        return f.imgBaVolC;
    if (b == 26 || b == 34)
        return f.imgBaVolMriz;
    return f.imgBaVol;
}

bool isSlot(int pozice) {
    return pozice >= 0 && pozice < slotCount;
}
} // namespace

void InstrumentView::UvolniDiskant() {
    for (const auto& [n, face] : f.imgDiskant) {
        face->setPicture(f.imgKnoflikVol(faceIndex(*face)).picture());
        // Tag "0" on the button's label marks it unpressed.
        f.lbl(n).setTag(QStringLiteral("0"));
    }
    for (const auto& [n, face] : f.imgDiskantPom)
        face->setPicture(f.imgKnoflikVol(faceIndex(*face)).picture());
    hideAt(f.imgNota, readGripRest::note);
    hideAt(f.imgBecko, readGripRest::flat);
    hideAt(f.imgKrizek, readGripRest::sharp);
}

void InstrumentView::UvolniKlavesy() {
    for (const auto& [n, key] : f.cmdKlavesa)
        key->setBackColor(Variant(key->tag()).toNumber() == 1 ? oleColor::windowText : oleColor::captionText);
}

void InstrumentView::UvolniBasy() {
    for (const auto& [b, bass] : f.ImgBas) {
        bass->setTag(QStringLiteral("0"));
        bass->setPicture(freeBassFace(f, b).picture());
    }
}

void InstrumentView::UvolniIntervaly() {
    for (int i = 1; i <= intervalCount; ++i) {
        // The upper and lower interval rows, 1..14 each, are reset alike.
        for (CommandButton* button : {&f.cmdInterval(i), &f.cmdSpodInterval(i)}) {
            button->setBackColor(oleColor::inactiveBorder);
            button->setTag(QString());
            button->setEnabled(true);
        }
    }
}

void InstrumentView::NastavTvar(int n, const ControlArray<Image>& pool,
                                const ControlArray<Image>& duplicatePool) {
    Image& face = f.imgDiskant(n);
    face.setPicture(pool(faceIndex(face)).picture());
    // Only buttons with a duplicate touch imgDiskantPom.
    if (treble::hasDuplicate(n)) {
        Image& duplicate = f.imgDiskantPom(n);
        duplicate.setPicture(duplicatePool(faceIndex(duplicate)).picture());
    }
}

void InstrumentView::UvolniKnoflik(int cisloKnofliku) {
    NastavTvar(cisloKnofliku, f.imgKnoflikVol, f.imgKnoflikVol);
    f.lbl(cisloKnofliku).setTag(QStringLiteral("0"));
    f.cmdKlavesa(cisloKnofliku)
        .setBackColor(faceIndex(f.imgDiskant(cisloKnofliku)) == 0 ? oleColor::captionText
                                                                  : oleColor::windowText);
    f.lblTonKlav(cisloKnofliku).setCaption(QString());
}

void InstrumentView::UvolniNoty() {
    for (quint8 s = 0; s <= 2; ++s) {
        UvolniKnoflikNoty(s);
        // Slots 0..2 park on the 8520 row at 1440, 1560 and 1680. Each button is released before
        // its picture moves.
        park(f.picNota(s), 8520, 1440 + 120 * s);
    }
    for (quint8 s = 3; s <= 4; ++s) {
        UvolniKnoflikNoty(s);
        // Slots 3 and 4 park on the palette row at 1515 and 1635.
        park(f.picNota(s), paletteTop, 1515 + 120 * (s - 3));
    }
}

void InstrumentView::VratPultony() {
    for (int i = 0; i <= 4; ++i)
        park(f.picBecko(i), paletteTop, 1080 - 90 * i);
    for (int i = 0; i <= 4; ++i)
        park(f.picKrizek(i), paletteTop, 480 - 90 * i);
    // Index 5 and 6 break the 90 step: sharps 5 and 6 return to 120 and 210, and flats to 720 and
    // 810.
    park(f.picKrizek(5), paletteTop, 120);
    park(f.picKrizek(6), paletteTop, 210);
    park(f.picBecko(5), paletteTop, 720);
    park(f.picBecko(6), paletteTop, 810);
}

void InstrumentView::VratOdrazky() {
    for (int i = 0; i <= 6; ++i)
        park(f.picOdrazka(i), paletteTop, i <= 3 ? 1200 : 1280);
}

void InstrumentView::VratPredznamenani() {
    for (int i = 0; i <= 6; ++i) {
        park(f.picBeckoStup(i), 7560, 1080 - 90 * i);
        park(f.picKrizekStup(i), 7680, 480 - 90 * i);
    }
}

void InstrumentView::NastavCervenouNotu(qint16 cislo, qint16 pozice) {
    // A pozice outside 0..4 is ignored. The button number is kept as decimal text, which
    // UvolniKnoflikNoty parses back.
    if (isSlot(pozice))
        f.Zapis.setCervenaNota(pozice, QString::number(cislo));
}

void InstrumentView::SmazCervenouNotu(qint16 pozice) {
    if (isSlot(pozice))
        f.Zapis.setCervenaNota(pozice, QString());
}

void InstrumentView::UvolniKnoflikNoty(quint8 pozice) {
    if (!isSlot(pozice) || f.Zapis.cervenaNota(pozice).isEmpty())
        return;
    // The record is emptied only after the release, so a failing release leaves the record in
    // place.
    UvolniKnoflik(f.Zapis.cervenaNota(pozice).toInt());
    f.Zapis.setCervenaNota(pozice, QString());
}

void InstrumentView::SmazTonyKlaves() {
    for (const auto& [n, name] : f.lblTonKlav)
        name->setCaption(QString());
}
