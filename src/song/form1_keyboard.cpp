// The design of the instrument: treble buttons, piano keys, row covers, bass buttons and their numbering.
#include "song/form1.h"
#include "song/treble_layout.h"

namespace {
const OleColor keyNameColor = oleColor::red;
const OleColor rowCoverColor = 0x404080;

// The captions of the auxiliary numbering as designed: labels 0..24 count up from the bottom, 25..31 fill the
// upper half of the left column.
QString designNumber(int i) {
    // Thirty-two captions, indexed by the label index 0..31 of makeNumbering.
    static const int counts[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 5, 4, 3, 2, 1, //
                                 1, 2, 3, 4, 5, 6, 7, 8, 8, 3, 4, 5, 6, 7, 1, 2};
    return QString::number(counts[i]);
}

// The free face of bass button b: the marked buttons 26, 30 and 34 have their own.
Pool freeBassFace(int b) {
    // Bass 30 shows BaVolC; 26 and 34 show BaVolMriz; every other button shows BaVol.
    if (b == 30)
        return Pool::BaVolC;
    return b == 26 || b == 34 ? Pool::BaVolMriz : Pool::BaVol;
}

// Labels 0..15 and 16..24 each count up from 9480 in steps of 600. Labels 0 and 16 sit at 9480,
// label 15 at 480 and label 24 at 4680, while 25..31 take the fixed tops.
int designNumberTop(int i) {
    static const int upperLeftTops[] = {1680, 2280, 2880, 3480, 4080, 480, 1080};
    if (i < 16)
        return 9480 - 600 * i;
    if (i < 25)
        return 9480 - 600 * (i - 16);
    return upperLeftTops[i - 25];
}
} // namespace

ControlArray<Image> Form1::makeTrebleFaces(const QString& name, bool duplicates) {
    ControlArray<Image> faces;
    for (int n = 1; n <= treble::buttonCount; ++n) {
        // With duplicates set, only buttons that have a duplicate get a face, placed at their
        // duplicate position.
        if (duplicates && !treble::hasDuplicate(n))
            continue;
        auto& face = faces.add(n, std::make_unique<Image>(client(), name, n));
        face.move(duplicates ? treble::duplicateLeft(n) : treble::buttonLeft(n),
                  duplicates ? treble::duplicateTop(n) : treble::buttonTop(n), 600, 570);
        // Tag 1 marks a dark button and selects picture 1 of the KnoflikVol pool; a light one gets
        // Tag 0 and picture 0.
        face.setTag(treble::isDark(n) ? QStringLiteral("1") : QStringLiteral("0"));
        face.setPicture(poolPicture(Pool::KnoflikVol, treble::isDark(n) ? 1 : 0));
    }
    return faces;
}

ControlArray<Label> Form1::makeTrebleLabels(const QString& name, bool duplicates) {
    ControlArray<Label> labels;
    // Walks the faces already built, so each label takes its face's index and top-left corner. At
    // 615 by 615 it covers the face's 600 by 570.
    for (const auto& [n, face] : duplicates ? imgDiskantPom : imgDiskant) {
        auto& label = labels.add(n, std::make_unique<Label>(client(), name, n));
        label.move(face->left(), face->top(), 615, 615);
        label.setTransparent(true);
        label.setAlignment(Qt::AlignCenter);
        // Only the main labels get Tag 0; the duplicate labels get no Tag here.
        if (!duplicates)
            label.setTag(QStringLiteral("0"));
    }
    return labels;
}

ControlArray<CommandButton> Form1::makePianoKeys() {
    ControlArray<CommandButton> keys;
    for (int n = 1; n <= treble::buttonCount; ++n) {
        auto& key = keys.add(n, std::make_unique<CommandButton>(client(), QStringLiteral("cmdKlavesa"), n));
        const bool dark = treble::isDark(n);
        // Every key starts at left 9720. Dark keys are 975 by 200 and white ones 1575 by 255.
        key.move(9720, treble::keyTop(n), dark ? 975 : 1575, dark ? 200 : 255);
        key.setTag(dark ? QStringLiteral("1") : QStringLiteral("0"));
        key.setBackColor(dark ? oleColor::windowText : oleColor::captionText);
    }
    // The black keys lie over the white keys on either side.
    for (const auto& [n, key] : keys)
        if (treble::isDark(n))
            key->bringToFront();
    return keys;
}

ControlArray<Label> Form1::makeKeyNames() {
    ControlArray<Label> names;
    for (const auto& [n, key] : cmdKlavesa) {
        auto& name = names.add(n, std::make_unique<Label>(client(), QStringLiteral("lblTonKlav"), n));
        // Dark key names sit left of the keys at 9240. White names sit at 11400, just past a white
        // key's right end at 9720 + 1575 = 11295.
        name.move(treble::isDark(n) ? 9240 : 11400, key->top(), 495, 255);
        name.setTransparent(true);
        name.setForeColor(keyNameColor);
    }
    return names;
}

ControlArray<CommandButton> Form1::makeRowCovers() {
    ControlArray<CommandButton> covers;
    static const int lefts[] = {6840, 6240, 5640, 5040, 4440};
    for (int i = 1; i <= 5; ++i) {
        auto& cover =
            covers.add(i, std::make_unique<CommandButton>(client(), QStringLiteral("cmdZabrana"), i));
        // Lefts step 600 down from 6840 to 4440, and each cover runs 10170 tall from top 120.
        cover.move(lefts[i - 1], 120, 135, 10170);
        cover.setBackColor(rowCoverColor);
        cover.setVisible(false);
    }
    return covers;
}

ControlArray<Image> Form1::makeBassButtons() {
    // All six columns start in the place of the first; the start-up spreads them out.
    ControlArray<Image> basses;
    for (int b = 1; b <= 120; ++b) {
        auto& bass = basses.add(b, std::make_unique<Image>(client(), QStringLiteral("ImgBas"), b));
        // The top depends only on the place within a group of 20: b = 1 and b = 21 both go to
        // 1560, and b = 20 goes to 7560.
        bass.move(3240, 1260 + 300 * ((b - 1) % 20 + 1), 240, 240);
        bass.setTag(QStringLiteral("0"));
        // Every bass starts with Tag 0 and the free face that freeBassFace picks for it.
        bass.setPicture(poolPicture(freeBassFace(b), 0));
    }
    return basses;
}

ControlArray<Label> Form1::makeNumbering() {
    ControlArray<Label> numbers;
    for (int i = 0; i <= 31; ++i) {
        auto& number = numbers.add(i, std::make_unique<Label>(client(), QStringLiteral("lblCisKnofl"), i));
        // The labels stand in two columns: 0..15 at left 7200 and 16..31 at 3840.
        number.move(i < 16 ? 7200 : 3840, designNumberTop(i), 315, 255);
        number.setCaption(designNumber(i));
        number.setTransparent(true);
        number.setAlignment(Qt::AlignCenter);
    }
    return numbers;
}

ControlArray<Image> Form1::makeTreblePool(const QString& name, Pool pool) {
    ControlArray<Image> faces;
    for (int i = 0; i <= 1; ++i) {
        auto& face = faces.add(i, std::make_unique<Image>(client(), name, i));
        face.move(0, 0, 600, 570);
        // Face i shows picture i of the given pool.
        face.setPicture(poolPicture(pool, i));
        face.setVisible(false);
    }
    return faces;
}

void Form1::designBassPools() {
    const std::pair<Image*, Pool> pools[] = {{&imgBaVol, Pool::BaVol},
                                             {&imgBaVolC, Pool::BaVolC},
                                             {&imgBaVolMriz, Pool::BaVolMriz},
                                             {&imgBaTlak1, Pool::BaTlak1},
                                             {&imgBaTlakC, Pool::BaTlakC},
                                             {&imgBaTlakMriz, Pool::BaTlakMriz},
                                             {&imgBaTah1, Pool::BaTah1},
                                             {&imgBaTahC, Pool::BaTahC},
                                             {&imgBaTahMriz, Pool::BaTahMriz},
                                             {&imgBaCerv1, Pool::BaCerv1},
                                             {&imgBaCerv2, Pool::BaCerv2},
                                             {&imgBaStiskC, Pool::BaStiskC},
                                             {&imgBaStiskMriz, Pool::BaStiskMriz}};
    // Each of the thirteen single pictures is moved to the origin, given picture 0 of its pool and
    // hidden.
    for (const auto& [image, pool] : pools) {
        image->move(0, 0, 240, 240);
        image->setPicture(poolPicture(pool, 0));
        image->setVisible(false);
    }
}
