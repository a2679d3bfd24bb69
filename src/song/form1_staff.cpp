// The design of the entry staff with its palettes, and of the staff page.
#include "song/form1.h"

namespace {
// Lines per staff, both on the entry staff and in each page column. It is also the index stride:
// column c's lines take indices 17*c..17*c+16, so they never meet the entry staff's 0..16.
constexpr int entryLines = 17;
constexpr int pageColumns = 16;
// Pictures per page column of each kind, and their index stride: column c takes 5*c..5*c+4,
// leaving 0..4 to the entry staff.
constexpr int pagePictures = 5;

// Where entry-staff line j starts: the five staff lines run from the clef, ledger lines only near the notes.
int entryLineStart(int j) {
    // With Top 10080 - 120*j these five lines lie between 9480 (j = 5) and 9000 (j = 9).
    if (j >= 5 && j <= 9)
        return 840;
    if (j == 0)
        return 2280;
    if (j == 1 || j >= 13)
        return 2160;
    return 2040;
}

// Line k (0..16) of a page column in the frame's twips: five staff lines, then ledger marks above and below.
void placePageLine(Line& line, int k) {
    // Staff lines run from -120 to 1080, past both sides of the 375-wide frame, at 960..1440.
    // Marks 5..11 stand above them at 120..840 (k = 5 gives 120), and marks 12..16 stand below at
    // 1560..2040.
    if (k < 5)
        line.setEnds(-120, 960 + 120 * k, 1080, 960 + 120 * k);
    else if (k < 12)
        line.setEnds(120, 120 * (k - 4), 240, 120 * (k - 4));
    else
        line.setEnds(120, 1560 + 120 * (k - 12), 240, 1560 + 120 * (k - 12));
}

// One palette's picture size, its row Top, the Left of each index and the picture every index
// shows.
struct PaletteKind {
    QSize size;
    int top;
    std::vector<int> lefts;
    Picture picture;
};

// Any name not matched here gets the picKrizekStup values. The count passed to makePalette must
// not exceed the entries of lefts: five for picNota and seven for the others.
PaletteKind paletteKind(const QString& name) {
    if (name == QLatin1String("picNota"))
        return {pictureSize::entryNote, 8520, {1440, 1560, 1680, 1515, 1650}, notePicture()};
    if (name == QLatin1String("picBecko"))
        return {pictureSize::flat, paletteTop, {1080, 990, 900, 810, 720, 720, 810}, flatPicture()};
    if (name == QLatin1String("picKrizek"))
        return {pictureSize::sharp, paletteTop, {480, 390, 300, 210, 120, 210, 120}, sharpPicture()};
    if (name == QLatin1String("picOdrazka"))
        return {
            pictureSize::natural, paletteTop, {1200, 1280, 1280, 1200, 1280, 1200, 1280}, naturalPicture()};
    // The key-signature rows step 90 leftwards: flats from 1080 to 540, sharps from 480 to -60,
    // matching VratPredznamenani.
    if (name == QLatin1String("picBeckoStup"))
        return {pictureSize::flat, 7560, {1080, 990, 900, 810, 720, 630, 540}, flatPicture()};
    return {pictureSize::sharp, 7680, {480, 390, 300, 210, 120, 30, -60}, sharpPicture()}; // picKrizekStup
}
} // namespace

// The entry staff's lines rise with their index: j = 0 lies at Top 10080 and j = 16 at 8160, all
// ending at 2400. The page lines go into fraNoty(c), so fraNoty must already hold columns 1..16.
ControlArray<Line> Form1::makeStaffLines() {
    ControlArray<Line> lines;
    for (int j = 0; j < entryLines; ++j) {
        auto& line = lines.add(j, std::make_unique<Line>(client(), QStringLiteral("LinOsnova"), j));
        line.setEnds(entryLineStart(j), 10080 - 120 * j, 2400, 10080 - 120 * j);
    }
    for (int c = 1; c <= pageColumns; ++c)
        for (int k = 0; k < entryLines; ++k) {
            const int index = entryLines * c + k;
            placePageLine(lines.add(index, std::make_unique<Line>(fraNoty(c).container(),
                                                                  QStringLiteral("LinOsnova"), index)),
                          k);
        }
    return lines;
}

// Any name other than imgNota or imgBecko gets the sharp size, picture and rest Top. The entry
// Tops are the readGripRest values, and sign i stands at 2040 - 120*i (i = 4 gives 1560).
ControlArray<Image> Form1::makeStaffPictures(const QString& name) {
    // Entry staff: a column of notes at Left 2160 and five sign columns left of it, parked at rest Tops.
    const bool notes = name == QLatin1String("imgNota");
    const bool flats = name == QLatin1String("imgBecko");
    const QSize signSize = flats ? pictureSize::flat : pictureSize::sharp;
    const Picture signPicture = flats ? flatPicture() : sharpPicture();
    ControlArray<Image> pictures;
    for (int i = 0; i < pagePictures; ++i) {
        auto& picture = pictures.add(i, std::make_unique<Image>(client(), name, i));
        if (notes)
            picture.move(2160, 9980, pictureSize::entryNote.width(), pictureSize::entryNote.height());
        else
            picture.move(2040 - 120 * i, flats ? 9840 : 9880, signSize.width(), signSize.height());
        picture.setPicture(notes ? notePicture() : signPicture);
        picture.setVisible(false);
    }
    // Staff page: five of each per column, hidden until a grip is drawn there.
    for (int c = 1; c <= pageColumns; ++c)
        for (int k = 0; k < pagePictures; ++k) {
            // Column 1 takes indices 5..9 and column 16 takes 80..84.
            const int index = pagePictures * c + k;
            auto& picture = pictures.add(index, std::make_unique<Image>(fraNoty(c).container(), name, index));
            if (notes)
                picture.move(120, 1943, pictureSize::pageNote.width(), pictureSize::pageNote.height());
            else
                picture.move(20, flats ? 1803 : 1843, signSize.width(), signSize.height());
            // Page notes take their own bitmap in the pageNote size, while signs share the entry
            // staff's picture.
            picture.setPicture(notes ? bitmap(124) : signPicture);
            picture.setVisible(false);
        }
    return pictures;
}

ControlArray<PictureBox> Form1::makePalette(const QString& name, int count) {
    const PaletteKind kind = paletteKind(name);
    ControlArray<PictureBox> palette;
    for (int i = 0; i < count; ++i) {
        auto& picture = palette.add(i, std::make_unique<PictureBox>(client(), name, i));
        // picNota 3 and 4 join the accidentals' row at paletteTop (8400) instead of the 8520 row
        // of notes 0..2.
        const int top = name == QLatin1String("picNota") && i >= 3 ? paletteTop : kind.top;
        picture.move(kind.lefts[static_cast<size_t>(i)], top, kind.size.width(), kind.size.height());
        picture.setPicture(kind.picture);
    }
    return palette;
}

ControlArray<Frame> Form1::makePageFrames() {
    ControlArray<Frame> frames;
    for (int c = 1; c <= pageColumns; ++c) {
        auto& frame = frames.add(c, std::make_unique<Frame>(client(), QStringLiteral("fraNoty"), c));
        // Frames step 360 but are 375 wide, so neighbours overlap by 15 twips. Column 1 stands at
        // Left 9120 and column 16 at 14520.
        frame.move(9120 + 360 * (c - 1), 120, 375, 2295);
        frame.setBackColor(0x80000005);
    }
    return frames;
}

ControlArray<Label> Form1::makePageSyllables() {
    ControlArray<Label> syllables;
    // One syllable per frame present in fraNoty, so makePageFrames must have run first.
    for (const auto& [c, frame] : fraNoty) {
        auto& syllable =
            syllables.add(c, std::make_unique<Label>(client(), QStringLiteral("lblSlabika2"), c));
        // Labels 735 wide are more than two 360 steps, so odd columns sit at 2400 and even ones at
        // 2640. The last column's label is cut to 495.
        syllable.move(frame->left(), c % 2 == 1 ? 2400 : 2640, c == pageColumns ? 495 : 735, 255);
        syllable.setTransparent(true);
        QFont font = syllable.font();
        font.setPointSizeF(9.75);
        syllable.setFont(font);
    }
    return syllables;
}

void Form1::designStaff() {
    imgHousKlic.move(960, 8925, 255, 690);
    imgHousKlic.setPicture(trebleClefPicture());
    lblNoty.move(120, 8160, 1920, 240);
    lblNoty.setCaption(QStringLiteral("Noty pro zápis skladby."));
    lblNoty.setTransparent(true);
}
