/*
 * Writes and clears the grip's text labels: the lyric strip around the active row, the tone and
 * bass text, the key, and the tone names on the treble button labels and their duplicates.
 */
#include "reading/grip_labels.h"

#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "reading/row_text.h"
#include "song/form1.h"
#include "song/grip_row.h"
#include "song/module1.h"

namespace {
const OleColor toneNameColor = 0x8080;

// Tone names stand out from the fingering marks' text: 12 point italic in olive.
void setToneNameStyle(Label& label) {
    QFont font = label.font();
    font.setPointSize(12);
    font.setItalic(true);
    label.setFont(font);
    label.setForeColor(toneNameColor);
}
} // namespace

void GripLabels::ZobrazPopisHmatu() {
    const excel::Range cursor = aplikaceExcel().activeCell();
    const int row = cursor.row();
    for (int k = 0; k <= 4; ++k) {
        // Syllables come from the column left of the cursor, for the two rows above through the
        // two below. A row before row 1 gets an empty caption, so on row 1 the first two syllables
        // are blank.
        const int shown = row - 2 + k;
        f.lblSlabika(k).setCaption(
            shown >= 1 ? cursor.offset(shown - row, -1).range(QStringLiteral("A1")).value().toText()
                       : QString());
    }
    f.lblPopisD.setVisible(true);
    f.lblTony.setCaption(nineCellsText(GripRow::FirstTone, row));
    f.lblPopisB.setVisible(true);
    f.lblBasy.setCaption(nineCellsText(GripRow::FirstBass, row));
    f.lblStupnice.setCaption(aplikaceExcel().range(GripRow::cell(GripRow::Key, row)).value().toText());
}

void GripLabels::SmazPopisHmatu() {
    for (const auto& [k, syllable] : f.lblSlabika)
        syllable->setCaption(QString());
    f.lblTony.setCaption(QString());
    f.lblBasy.setCaption(QString());
    f.lblPopisD.setVisible(false);
    f.lblPopisB.setVisible(false);
}

void GripLabels::NactiTony() {
    // The tone model's name without its closing comma.
    const auto toneName = [this](int n) {
        f.Klic.DejTon(n);
        QString name = f.Klic.Vysledek.toText();
        name.chop(1);
        return name;
    };
    try {
        for (const auto& [n, label] : f.lbl) {
            const QString name = toneName(n);
            label->setCaption(name);
            setToneNameStyle(*label);
            label->setToolTipText(name);
        }
        // Duplicate labels are filled for 2, 5, …, 47 and 4, 7, …, 49; their tooltips are left as
        // they were.
        for (const int first : {2, 4})
            for (int n = first; n <= 49; n += 3) {
                Label& label = f.lblSynchro(n);
                setToneNameStyle(label);
                label.setCaption(toneName(n));
            }
    } catch (const Failure& failure) {
        msgProgramFailure(failure.number());
    }
}

void GripLabels::SmazPopisyKnofliku() {
    for (const auto& [n, label] : f.lbl) {
        label->setCaption(QString());
        label->setToolTipText(QString());
    }
    for (const auto& [n, label] : f.lblSynchro)
        label->setCaption(QString());
}
