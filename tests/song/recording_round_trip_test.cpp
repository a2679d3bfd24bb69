/*
 * Records four grips into a new song, two by clicking treble and bass buttons and two by dropping
 * notes on the staff, each under its own key, and then ends editing. It then reads the saved .xls
 * with xlrd and compares each row with the cells the expected grip should fill. Both sides are
 * turned into maps keyed by column letter, so one equality check covers a whole row. Last, it
 * reopens the song and steps through the grips in order, checking the keyboard, bass buttons, key
 * label and grip number shown for each.
 */
#include "song/module1.h"
#include "song/songs_folder.h"
#include "song_run.h"
#include "support/pointer.h"
#include "support/xlrd_reader.h"

#include <QVariant>
#include <initializer_list>
#include <map>

namespace {

using RecordingRoundTrip = SongRunTest;

// One recorded grip as the song holds it.
struct Recorded {
    QStringList tones;
    QString direction;
    QStringList basses;
    QString fingering;
    QString key;
    std::vector<int> bassButtons;
};

// The cells of row `row` of the first sheet as xlrd read them, by column letter.
std::map<QChar, QString> xlrdRow(const XlrdSheet& sheet, int row) {
    std::map<QChar, QString> cells;
    for (const auto& [r, c, value] : sheet.cells)
        if (r == row)
            cells[QChar(static_cast<char16_t>(u'A' + c - 1))] = value.toString();
    return cells;
}

// The cells a recorded grip fills, by column letter.
std::map<QChar, QString> cellsOf(const Recorded& grip) {
    std::map<QChar, QString> cells;
    // Tones run from column B onward, so three tones fill B, C and D, and basses run from M, so
    // two basses fill M and N.
    for (int k = 0; k < grip.tones.size(); ++k)
        cells[QChar(static_cast<char16_t>(u'B' + k))] = grip.tones[k];
    cells[u'I'] = grip.direction;
    for (int k = 0; k < grip.basses.size(); ++k)
        cells[QChar(static_cast<char16_t>(u'M' + k))] = grip.basses[k];
    // An empty fingering leaves no V cell at all, matching rows whose file has nothing there.
    if (!grip.fingering.isEmpty())
        cells[u'V'] = grip.fingering;
    cells[u'W'] = grip.key;
    return cells;
}

TEST_F(RecordingRoundTrip, GripsFromButtonsAndStaffReadBackAfterReopening) {
    f.show();
    makeSongsFolder();
    ui.inputs.enqueue(QStringLiteral("Nahrávka"));
    f.cmdNovaSkladba.click();

    // Clicks treble buttons and bass buttons as the user does.
    const auto press = [this](std::initializer_list<int> treble, std::initializer_list<int> basses) {
        for (const int n : treble)
            f.trebleEntry.lbl_Click(n);
        for (const int j : basses)
            f.bassEntry.ImgBas_Click(j);
    };

    f.cmdStupnice.setCaption(QStringLiteral("G dur"));
    press({16, 20, 23}, {30, 50});
    // These two queued inputs are taken by the two double clicks below, giving the fingering
    // "l16;1\l20;3\" expected in row 1.
    ui.inputs << QStringLiteral("1") << QStringLiteral("3");
    f.trebleEntry.lbl_DblClick(16);
    f.trebleEntry.lbl_DblClick(20);
    f.cmdTlak.click();
    f.cmdUvolKnofl.click();

    f.cmdStupnice.setCaption(QStringLiteral("F dur"));
    press({9, 19}, {5});
    f.cmdTah.click();
    f.cmdUvolKnofl.click();

    f.cmdStupnice.setCaption(QStringLiteral("C dur"));
    dropOnStaff(f, f.picNota(0), 9020); // e2,
    dropOnStaff(f, f.picNota(1), 9560); // c1,
    f.cmdTlakNoty.click();
    f.cmdUvolKnofl.click();

    f.cmdStupnice.setCaption(QStringLiteral("D dur"));
    dropOnStaff(f, f.picNota(0), 8960); // f2, read as fis2, in the key
    dropOnStaff(f, f.picNota(1), 9260); // a1,
    press({}, {32});
    f.cmdTahNoty.click();

    f.cmdEndEdit.click();
    ASSERT_TRUE(ui.boxes.isEmpty()) << ui.boxes.front().title.toStdString();

    const Recorded grips[] = {
        {{"g1,", "h1,", "d2,"}, "Tlak", {"C dur", "C"}, "l16;1\\l20;3\\", "G dur", {50}},
        {{"c1,", "b1,"}, "Tah", {"f"}, "", "F dur", {5}},
        {{"c1,", "e2,"}, "Tlak", {}, "", "C dur", {}},
        {{"a1,", "fis2,"}, "Tah", {"D"}, "", "D dur", {32}},
    };
    const QString path = songsFolder::path() + QStringLiteral("/Nahrávka.xls");
    const auto sheets = readWithXlrd(path);
    ASSERT_FALSE(sheets.empty());
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(xlrdRow(sheets[0], r + 1), cellsOf(grips[r])) << "row " << r + 1;
    // An empty row 5 shows that exactly four grips were written.
    EXPECT_TRUE(xlrdRow(sheets[0], 5).empty());

    open(path);
    // cmdPrvni shows the first grip and each cmdDalsi advances one, so lblTon should read r + 1.
    f.cmdPrvni.click();
    for (int r = 0; r < 4; ++r) {
        if (r > 0)
            f.cmdDalsi.click();
        const Recorded& grip = grips[r];
        const bool push = grip.direction == QLatin1String("Tlak");
        (push ? f.cmdReadTlak : f.cmdReadTah).click();
        for (const QString& tone : grip.tones) {
            // DejCisloTonu leaves the tone's number in Vysledek, which indexes both the tone label
            // and the key button.
            f.Klic.DejCisloTonu(tone);
            const int n = static_cast<int>(f.Klic.Vysledek.toNumber());
            EXPECT_EQ(f.lblTonKlav(n).caption(), tone) << "row " << r + 1;
            EXPECT_EQ(f.cmdKlavesa(n).backColor(), push ? 0x800080u : 0xC00000u) << "row " << r + 1;
        }
        for (const int j : grip.bassButtons)
            EXPECT_EQ(f.ImgBas(j).picture(), (push ? f.imgBaTlak1 : f.imgBaTah1).picture()) << j;
        EXPECT_EQ(f.lblStupnice.caption(), grip.key);
        EXPECT_EQ(f.lblTon.caption(), QString::number(r + 1));
    }
    EXPECT_TRUE(ui.boxes.isEmpty()) << ui.boxes.front().title.toStdString();
}

} // namespace
