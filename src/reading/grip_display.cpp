#include "reading/grip_display.h"

#include "song/form1.h"

namespace {
// The index of a face in a two-face pool: the button's Tag, 0 light or 1 dark.
int faceIndex(const Control& face) {
    return face.tag().toInt();
}
} // namespace

void GripDisplay::UvolniDiskant() {
    for (const auto& [n, face] : f.imgDiskant) {
        face->setPicture(f.imgKnoflikVol(faceIndex(*face)).picture());
        f.lbl(n).setTag(QStringLiteral("0"));
    }
    for (const auto& [n, face] : f.imgDiskantPom)
        face->setPicture(f.imgKnoflikVol(faceIndex(*face)).picture());
    for (int i = 0; i <= 4; ++i) {
        f.imgNota(i).setVisible(false);
        f.imgNota(i).setTop(9980);
    }
    for (int i = 0; i <= 4; ++i) {
        f.imgBecko(i).setVisible(false);
        f.imgBecko(i).setTop(9840);
    }
    for (int i = 0; i <= 4; ++i) {
        f.imgKrizek(i).setVisible(false);
        f.imgKrizek(i).setTop(9880);
    }
}

void GripDisplay::UvolniBasy() {
    for (const auto& [b, bass] : f.ImgBas) {
        bass->setTag(QStringLiteral("0"));
        bass->setPicture(f.imgBaVol.picture());
    }
    f.ImgBas(26).setPicture(f.imgBaVolMriz.picture());
    f.ImgBas(34).setPicture(f.imgBaVolMriz.picture());
    f.ImgBas(30).setPicture(f.imgBaVolC.picture());
}
