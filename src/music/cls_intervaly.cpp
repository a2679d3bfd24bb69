/*
 * Finds the note an interval away from a given note in a key, using the list of nota nodes loaded
 * from konverze.xml. The row holding the note in the key's column is found and moved by the
 * interval's step count. The note in the row reached is returned by name, or through klic_ as a
 * tone number. Problems are shown in message boxes and return either an empty text or notShown. A
 * Failure thrown along the way becomes a message chosen by its number in reportFailure.
 */
#include "music/cls_intervaly.h"

#include "music/interval_name.h"
#include "music/nahrad_text.h"
#include "platform/data_folder.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/program_info.h"
#include "platform/ui_services.h"

#include <QDir>

namespace {

// Rows searched for the starting tone; row 0 is only ever a target.
constexpr qsizetype lastSearchedRow = 57;
const QString noKey = QStringLiteral("Vyberte tóninu");
const QString notShown = QStringLiteral("99");

// Tells the user that the interval led to row 0, just below what the instrument plays.
void reportBelowRange(const QString& key, const QString& target) {
    msgBox(
        QStringLiteral("Ve stupnici ") + key +
            QStringLiteral(" je výsledným intervalem dle Vašeho požadavku nota ") + target +
            QStringLiteral(" avšak tento tón je již mimo rozsah tohoto akordeonu.\rInterval nelze zobrazit!"),
        msg::Icon::Exclamation, QStringLiteral("Interval mimo rozsah !"));
}

// Tells the user that the interval leads to a tone the instrument does not have.
void reportNoSuchTone(const QString& target) {
    msgBox(QStringLiteral("Nota ") + target +
               QStringLiteral(" v nastaveném ladění neexistuje.\r"
                              "Byl zvolen interval mimo rozsah tohoto akordeonu.\r"
                              "Vyberte kratší interval !\r\r"
                              "V tuto chvíli tón nemůže být zobrazen !"),
           msg::Icon::Exclamation, QStringLiteral("Chyba při vyhledávání tónu."));
}

// Tells the user why an interval could not be found, by the failure met on the way.
void reportFailure(const Failure& failure, const QString& key, int steps) {
    const QString interval = DejNazevIntervalu(steps);
    // Stupnice arrives here unchanged, so equality with noKey means the caller passed the prompt
    // text instead of a key.
    if (failure.number() == Failure::ObjectMissing && key == noKey) {
        msgBox(QStringLiteral("Pokoušíte se zobrazit interval ") + interval +
                   QStringLiteral(", avšak nemáte předvolenou žádnou tóninu, ve které se skladba hraje.\r"
                                  "Interval tedy nemůže být zobrazen.\r"
                                  "Tlačítko pro výběr tóniny je v okně programu vlevo.\r"
                                  "Pokud nechcete celou skladbu zapisovat znovu, můžete jen ručně doplnit "
                                  "do sloupce W v Excelu\r"
                                  "na použité řádky požadovanou tóninu např. C Dur."),
               msg::Icon::Critical, QStringLiteral("Interval nelze zobrazit !"));
    } else if (failure.number() == Failure::ObjectMissing) {
        msgBox(QStringLiteral("Požadovaný interval ") + interval +
                   QStringLiteral(" nemůže být ve stupnici ") + key +
                   QStringLiteral(
                       " zobrazen, neboť výsledná nota je mimo rozsah tohoto akordeonu !\r"
                       "Zkuste zvolit menší, nebo opačný interval.\r\r"
                       "Tato chyba se může zobrazit i tehdy, pokud je smazaný, nebo poškozený soubor ") +
                   QDir::toNativeSeparators(dataFolder() + QStringLiteral("/varimon.xml")) +
                   QStringLiteral(", nebo konverze.xml.\rV tom případě kontaktujte firmu ") +
                   program::contactText(),
               msg::Icon::Critical, QStringLiteral("Interval nelze zobrazit !"));
    } else if (failure.number() == Failure::InvalidArgument) {
        msgBox(QStringLiteral("Požadujete určení intervalu ") + interval +
                   QStringLiteral(", ale chybí záznam, do které stupnice patří aktuální hmat.\r"
                                  "Při záznamu skladby je třeba vždy mít určeno, v čem se skladba hraje !\r\r"
                                  "Pro odstranění této chyby použijte tlačítko Vyberte stupnici a pak znovu "
                                  "zapište aktuální hmat."),
               msg::Icon::Critical, QStringLiteral("Interval nelze určit !"));
    } else {
        msgUnexpectedFailureNumbered(failure.number());
    }
}

} // namespace

clsIntervaly::clsIntervaly() {
    // The nodes are selected once, here; cell() indexes this list, so row n is the (n+1)th nota
    // node of the document.
    KonverzeDokument.load(dataFile(QStringLiteral("konverze.xml")));
    KonverzeNoty = KonverzeDokument.selectNodes(QStringLiteral("//nota"));
}

QString clsIntervaly::UrciInterval(const QString& Nota, const QString& Stupnice, int OKolik, bool Nazev) {
    try {
        // The cleaned key is used by cell() as the name of the child node looked up in each nota
        // node, so it has to match the names used in konverze.xml.
        QString key = NahradText(Stupnice, QStringLiteral(" "), QString(), 1, 1, 1);
        key = NahradText(key, QStringLiteral("Dur"), QStringLiteral("dur"), 1, 1, 1);

        qsizetype source = 0;
        // The search stops at the first row whose cell equals Nota. source stays 0 only when no
        // row from 1 to 57 matches, and then the empty text is returned with no message.
        for (qsizetype row = 1; row <= lastSearchedRow && source == 0; ++row) {
            if (cell(row, key) == Nota)
                source = row;
        }
        if (source == 0)
            return {};

        // OKolik is a signed step count: a note found in row 5 with OKolik -5 lands on row 0 and
        // gets the below-range message, while OKolik 7 lands on row 12.
        const qsizetype target = source + OKolik;
        const QString targetName = cell(target, key);
        if (target == 0) {
            reportBelowRange(Stupnice, targetName);
            return {};
        }
        // With Nazev, the note's name is returned without checking whether the instrument has the
        // tone.
        if (Nazev)
            return targetName;
        // The tone number comes back in klic_.Vysledek; the noTone value leads to the message and
        // a return of notShown.
        klic_.DejCisloTonu(targetName);
        if (klic_.Vysledek == Variant(Varimon12::noTone)) {
            reportNoSuchTone(targetName);
            return notShown;
        }
        return klic_.Vysledek.toText();
    } catch (const Failure& failure) {
        // The message uses the key as the caller gave it, not the cleaned one, so the noKey test
        // compares against the caller's text.
        reportFailure(failure, Stupnice, OKolik);
        return notShown;
    }
}

QString clsIntervaly::cell(qsizetype row, const QString& key) const {
    return KonverzeNoty.item(row).selectSingleNode(key).text();
}
