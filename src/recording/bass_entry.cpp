#include "recording/bass_entry.h"

#include "platform/ui_services.h"
#include "song/form1.h"

#include <vector>

namespace {
constexpr int bassCount = 120;
// Buttons 1..40, the first two columns, hold each tone more than once.
constexpr int lastTwinned = 40;

// The other buttons of 1..40 whose numbers differ from `b` by a multiple of 12; none for 41..120.
std::vector<int> twinsOf(int b) {
    std::vector<int> twins;
    if (b > lastTwinned)
        return twins;
    for (int t = (b - 1) % 12 + 1; t <= lastTwinned; t += 12)
        if (t != b)
            twins.push_back(t);
    return twins;
}

bool isGridButton(int b) {
    return b == 26 || b == 34;
}

constexpr int centreButton = 30;

// The free face of bass button `b`: the marked buttons have their own.
const Picture& freeFace(const Form1& f, int b) {
    if (isGridButton(b))
        return f.imgBaVolMriz.picture();
    return b == centreButton ? f.imgBaVolC.picture() : f.imgBaVol.picture();
}
} // namespace

BassEntry::BassEntry(Form1& form) : f(form) {
    for (const auto& [b, bass] : f.ImgBas) {
        bass->onClick = [this, b] {
            ImgBas_Click(b);
        };
    }
}

void BassEntry::ImgBas_Click(int Index) {
    if (Index < 1 || Index > bassCount) {
        msgBox(QStringLiteral("Neznámý bas"), msg::Icon::None, QString());
        return;
    }
    Image& bass = f.ImgBas(Index);
    if (Variant(bass.tag()).toNumber() != 1) {
        StiskniBas(Index);
        bass.setTag(QStringLiteral("1"));
        return;
    }
    for (const int t : twinsOf(Index)) {
        f.ImgBas(t).setPicture(freeFace(f, t));
        f.ImgBas(t).setTag(QStringLiteral("0"));
    }
    bass.setPicture(freeFace(f, Index));
    bass.setTag(QStringLiteral("0"));
}

void BassEntry::StiskniBas(int Index) {
    Image& bass = f.ImgBas(Index);
    bass.setPicture(f.imgBaCerv1.picture());
    for (const int t : twinsOf(Index))
        f.ImgBas(t).setPicture(f.imgBaCerv2.picture());
    if (isGridButton(Index))
        bass.setPicture(f.imgBaStiskMriz.picture());
    else if (Index == centreButton)
        bass.setPicture(f.imgBaStiskC.picture());
}
