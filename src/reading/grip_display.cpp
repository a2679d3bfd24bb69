/*
 * Displays a recorded grip for push or pull. pripravZobrazeni resets the instrument view and
 * button captions. zobrazTony then walks the tone cells from the cursor rightwards, lighting
 * buttons and keys and drawing notes and signs on the entry staff. After that, ZobrazPrstoklad
 * writes the column V fingering marks, and each pinned interval checkbox shows its interval again.
 * Failures inside the try are caught and reported.
 */
#include "reading/grip_display.h"

#include "music/cls_noty.h"
#include "music/staff_height.h"
#include "music/tone_messages.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/grip_cursor.h"
#include "song/grip_row.h"
#include "song/instrument_view.h"
#include "song/module1.h"

#include <cmath>

namespace {
constexpr OleColor pushKey = 0x800080;
constexpr OleColor pullKey = 0xC00000;
// Notes go into imgNota 0 to 4, so a sixth tone ends the display.
constexpr int maxNotes = 5;

// The button number of a fingering mark as a whole number 0..255: failure 13 when it is no number, 6 when
// it lies outside.
int markedButton(const QString& text) {
    bool ok = false;
    // For example, " 7 " reads as 7, "6.5" rounds to the nearest even value 6 under the default
    // rounding mode, and "300" raises failure 6.
    const double number = text.trimmed().toDouble(&ok);
    if (!ok)
        throw Failure(Failure::TypeMismatch, QStringLiteral("Tonarka"));
    const double rounded = std::nearbyint(number);
    if (rounded < 0 || rounded > 255)
        throw Failure(Failure::Overflow, QStringLiteral("Tonarka"));
    return static_cast<int>(rounded);
}

// The text before the first `separator` of `text`; failure 5 when there is none.
QString textBefore(const QString& text, QChar separator) {
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        throw Failure(Failure::InvalidArgument, QStringLiteral("Tonarka"));
    return text.left(at);
}

void msgTooManyTones() {
    msgBox(QStringLiteral("Maximální počet současně stisknutých knoflíků je sedm.\r\n"
                          "Případné další zapsané tóny v tomto hmatu budou ignorovány."),
           msg::Icon::Exclamation, QStringLiteral("Kolik máte prstů ?"));
}

void msgTooManyNotes() {
    msgBox(QStringLiteral("Maximální počet současně stisknutých knoflíků pravou rukou je pět.\r"
                          "Je to podle počtu prstů na pravé ruce.\r"
                          "Jestliže jste víceprstý mutant, kontaktujte prosím autora a bude\r"
                          "pro Vás zdarma vyrobena specielní verze Bravíka."),
           msg::Icon::Critical, QStringLiteral("Mnohoprstost !"));
}

void msgBadFingeringKind() {
    msgBox(QStringLiteral("Neočekávaná hodnota ve značení prstokladu."), msg::Icon::Critical,
           QStringLiteral("Chyba !"));
}

void msgNoFingeredButton() {
    msgBox(QStringLiteral("Požadavek na vyznačení prstokladu nemohl být proveden, neboť záznam ve sloupci V "
                          "neobsahuje platnou hodnotu. Knoflík, na který odkazuje tento záznam, neexistuje. "
                          "Pro odstranění této chyby smažte prosím v Excelu na aktuálním řádku ve sloupci V "
                          "celý obsah buňky. Data o aktuálním hmatu zůstanou zachována. Prstoklad pak včetně "
                          "potvrzení hmatu můžete zapsat znovu."),
           msg::Icon::Exclamation, QStringLiteral("Chyba č. 340."));
}
} // namespace

void GripDisplay::ZobrazHmat(bool tlak) {
    // The resets run outside the try, so a failure there is not caught by this method.
    pripravZobrazeni();
    try {
        aplikaceExcel().windows(Module1::NazevSkladby).activate();
        VyberSloupecB();
        f.gripLabels.ZobrazPopisHmatu();
        // A blank first tone cell leaves the labels written and the instrument at rest, with no
        // fingering or intervals.
        if (aplikaceExcel().activeCell().value().isBlank())
            return;
        if (!zobrazTony(tlak))
            return;
        ZobrazPrstoklad();
        // A pinned interval (checkbox value 1) is shown again for the new grip, because toggle
        // always shows, rather than clears, when its pin is set.
        for (int i = 1; i <= 14; ++i) {
            if (f.chkInterval(i).value() == 1)
                f.intervalDisplay.cmdInterval_Click(i);
        }
        for (int i = 1; i <= 14; ++i) {
            if (f.chkSpodInterval(i).value() == 1)
                f.intervalDisplay.cmdSpodInterval_Click(i);
        }
    } catch (const Failure& failure) {
        // A SubscriptOutOfRange failure is reported as the song's window being lost; any other as
        // an unexpected failure.
        if (failure.number() == Failure::SubscriptOutOfRange)
            msgSongWindowLost();
        else
            msgUnexpectedFailure(failure.number());
    }
}

void GripDisplay::pripravZobrazeni() {
    f.instrumentView.UvolniIntervaly();
    f.instrumentView.UvolniDiskant();
    f.instrumentView.UvolniKlavesy();
    f.instrumentView.UvolniBasy();
    f.instrumentView.UvolniNoty();
    f.instrumentView.VratPultony();
    f.instrumentView.SmazTonyKlaves();
    f.Zapis.NastavStupnici(f.cmdStupnice.caption());
    // Either branch replaces every button caption, so fingering marks prepended by an earlier
    // display are dropped.
    if (f.mnu2Rady->checked())
        f.gripLabels.NactiTony();
    else
        f.gripLabels.SmazPopisyKnofliku();
    f.cmdJakDal.setBackColor(oleColor::inactiveBorder);
    f.cmdJakDalZpet.setBackColor(oleColor::inactiveBorder);
}

bool GripDisplay::zobrazTony(bool tlak) {
    excel::Application& app = aplikaceExcel();
    const clsNoty noty;
    int note = 0;
    int sign = 0;
    while (!app.activeCell().value().isBlank()) {
        const QString tone = app.activeCell().value().toText();
        // A cell holding the direction word Tah or Tlak ends the display with the too-many-tones
        // message.
        if (tone == QLatin1String("Tah") || tone == QLatin1String("Tlak")) {
            msgTooManyTones();
            return false;
        }
        f.Klic.DejCisloTonu(tone);
        const int n = static_cast<int>(f.Klic.Vysledek.toNumber());
        if (n == Varimon12::noTone) {
            msgToneNotFound(tone);
            return false;
        }
        rozsvitKnoflik(n, tlak);
        f.lblTonKlav(n).setCaption(tone);
        // The count is checked after the tone is lit and named, so a sixth tone still lights its
        // button and key before the message ends the display.
        if (note == maxNotes) {
            msgTooManyNotes();
            return false;
        }
        nakresliNotu(noty, tone, note, sign);
        app.activeCell().offset(0, 1).range(QStringLiteral("A1")).select();
    }
    return true;
}

void GripDisplay::rozsvitKnoflik(int n, bool tlak) {
    f.instrumentView.NastavTvar(n, tlak ? f.imgKnofTlakTmavy : f.imgKnofTahTmavy,
                                tlak ? f.imgKnofTlakSvetly : f.imgKnofTahSvetly);
    f.cmdKlavesa(n).setBackColor(tlak ? pushKey : pullKey);
}

void GripDisplay::nakresliNotu(const clsNoty& noty, const QString& tone, int& note, int& sign) {
    // The tone's staff position comes back as a height in twips plus an optional sign. Sign b
    // takes a flat picture at the flat rest, and sign k a sharp picture at the sharp rest.
    const StaffHeight height = splitStaffHeight(noty.UrciPolohuNoty(tone));
    if (height.sign == u'b') {
        // Signs keep their own counter: a plain tone followed by two signed tones uses notes 0, 1,
        // 2 and signs 0, 1.
        f.imgBecko(sign).setTop(readGripRest::flat - height.twips);
        f.imgBecko(sign).setVisible(true);
        ++sign;
    } else if (height.sign == u'k') {
        f.imgKrizek(sign).setTop(readGripRest::sharp - height.twips);
        f.imgKrizek(sign).setVisible(true);
        ++sign;
    } else if (!height.sign.isNull()) {
        // An unknown sign is reported, yet the note is still drawn, without a sign.
        msgUnknownSemitone();
    }
    f.imgNota(note).setTop(readGripRest::note - height.twips);
    f.imgNota(note).setVisible(true);
    ++note;
}

void GripDisplay::ZobrazPrstoklad() {
    try {
        excel::Application& app = aplikaceExcel();
        app.windows(Module1::NazevSkladby).activate();
        // Column V holds items each ended by a backslash: a kind letter, a button number, a
        // semicolon and the finger text, e.g. "l12;3\s5;1\".
        QString marks = app.range(GripRow::cell(GripRow::Fingering, app.activeCell().row())).value().toText();
        while (!marks.isEmpty()) {
            const QString item = textBefore(marks, u'\\');
            // The item and its backslash are dropped; trailing text with no backslash makes
            // textBefore raise failure 5.
            marks = marks.mid(item.size() + 1);
            const QString kind = item.left(1);
            if (kind != QLatin1String("l") && kind != QLatin1String("s")) {
                msgBadFingeringKind();
                return;
            }
            const QString rest = item.mid(1);
            const QString number = textBefore(rest, u';');
            const QString finger = rest.mid(number.size() + 1);
            const int button = markedButton(number);
            // An l mark goes on the button's label, an s mark on its duplicate's.
            Label& label = kind == QLatin1String("l") ? f.lbl(button) : f.lblSynchro(button);
            // Each mark is prepended on its own line, so several marks on one button stack above
            // its tone name.
            label.setCaption(finger + QStringLiteral("\r\n") + label.caption());
        }
    } catch (const Failure& failure) {
        // A NoSuchElement failure is reported as a mark naming a button that does not exist; any
        // other failure as a program failure.
        if (failure.number() == Failure::NoSuchElement)
            msgNoFingeredButton();
        else
            msgProgramFailure(failure.number());
    }
}
