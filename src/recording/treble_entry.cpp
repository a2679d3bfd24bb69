#include "recording/treble_entry.h"

#include "song/form1.h"
#include "song/treble_layout.h"

void TrebleEntry::UvolniKnoflik(int cisloKnofliku) {
    Image& face = f.imgDiskant(cisloKnofliku);
    face.setPicture(f.imgKnoflikVol(face.tag().toInt()).picture());
    if (treble::hasDuplicate(cisloKnofliku)) {
        Image& duplicate = f.imgDiskantPom(cisloKnofliku);
        duplicate.setPicture(f.imgKnoflikVol(duplicate.tag().toInt()).picture());
    }
    f.lbl(cisloKnofliku).setTag(QStringLiteral("0"));
    f.cmdKlavesa(cisloKnofliku)
        .setBackColor(face.tag().toInt() == 0 ? oleColor::captionText : oleColor::windowText);
    f.lblTonKlav(cisloKnofliku).setCaption(QString());
}
