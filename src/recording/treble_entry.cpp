/*
 * Enters the treble half of a grip. Clicks on a button, its repeat-row duplicate or its piano key
 * all reach lbl_Click, which presses or releases according to the button's tag. A press marks the
 * button and its key, then ZobrazNotuKnofliku spells the tone in the key on cmdStupnice, places
 * its sign and note on f.entryStaff, and records the button in a staff slot. A release removes the
 * marks the press drew, found through the name written beside the key, before restoring the
 * button's look. Double clicks append fingering marks to f.Prstoklad.
 */
#include "recording/treble_entry.h"

#include "music/cls_noty.h"
#include "music/staff_height.h"
#include "music/tone_messages.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/program_info.h"
#include "platform/ui_services.h"
#include "song/form1.h"

namespace {

// Shown for FileNotFound failures, with the failure's number and description.
void msgMissingPicture(const Failure& failure) {
    msgBox(
        QStringLiteral("Chyba č. ") + QString::number(failure.number()) + QStringLiteral(". ") +
            failure.description() + QStringLiteral(".\r\nProgram ") + program::title() +
            QStringLiteral(" vyžaduje ke sé práci několik souborů s příponou gif, které mají být v adresáři "
                           "s nainstalovanou aplikací.\r\nTento problém odstraníte tak, že požadované "
                           "soubory nakopírujete do složky s nainstalovanou aplikací ! Soubory by měly být "
                           "součástí instalace. Nemáte-li je k dispozici, ukončete aplikaci ") +
            program::title() + QStringLiteral(" a obraťte se na autora programu, kontaktujte firmu ") +
            program::contactText(),
        msg::Icon::Critical, QStringLiteral("Chybějící soubor s obrázkem knoflíku."));
}

void msgNoteNotRecognised() {
    msgBox(QStringLiteral("Nota nebyla rozpoznána a proto nemůže být zakreslena. Tato chyba by se v tomto "
                          "programu vyskytnout neměla. Aby mohla být opravena, informujte prosím autora."
                          "kontaktujte firmu ") +
               program::contactText(),
           msg::Icon::Critical, QString());
}

// Asks what to do with tone `nazev` outside key `stupnice`; a flat or sharp is offered as it is, a natural
// as a natural sign.
TrebleEntry::Odpoved zeptejSeMimoStupnici(const QString& nazev, const QString& stupnice, bool odrazka) {
    const QString otazka =
        QStringLiteral("Nota ") + nazev + QStringLiteral(" se ve stupnici ") + stupnice +
        QStringLiteral(" nepoužívá.\r") +
        (odrazka ? QStringLiteral("Můžete použít odrážku pro dočasné zrušení půltónu, nebo zvolit jinou "
                                  "stupnici.\rPřejete si použít odrážku ?")
                 : QStringLiteral("Pokud skladba pokračuje v jiné stupnici, stiskněte tlačítko Ne a pak "
                                  "zvolte jinou stupnici.\rPřejete-li si i přes upozornění zvolenou notu "
                                  "zapsat, stiskněte Ano a pak Vámi požadované tlačítko pro zápis."));
    switch (msgBox(otazka, msg::Buttons::YesNoCancel, msg::Icon::Question,
                   QStringLiteral("Nota je mimo stupnici."))) {
    case msg::Answer::Yes:
        return TrebleEntry::Odpoved::Zapsat;
    case msg::Answer::No:
        return TrebleEntry::Odpoved::JinaStupnice;
    case msg::Answer::Ok:
    case msg::Answer::Cancel:
        break;
    }
    // Cancel and Ok both fall through to here, and the caller then releases the button.
    return TrebleEntry::Odpoved::Zrusit;
}
} // namespace

TrebleEntry::TrebleEntry(Form1& form) : f(form) {
    for (const auto& [n, label] : f.lbl) {
        label->onClick = [this, n] {
            lbl_Click(n);
        };
        label->onDblClick = [this, n] {
            lbl_DblClick(n);
        };
    }
    for (const auto& [n, label] : f.lblSynchro) {
        label->onClick = [this, n] {
            lblSynchro_Click(n);
        };
        label->onDblClick = [this, n] {
            lblSynchro_DblClick(n);
        };
    }
    for (const auto& [n, key] : f.cmdKlavesa) {
        key->onClick = [this, n] {
            cmdKlavesa_Click(n);
        };
    }
}

void TrebleEntry::lbl_Click(int Index) {
    try {
        // The tag "1" set by stiskni marks a pressed button; any other value, empty included,
        // presses.
        if (Variant(f.lbl(Index).tag()).toNumber() == 1)
            uvolni(Index);
        else
            stiskni(Index);
    } catch (const Failure& failure) {
        // Only a missing file gets its own message; other failures are shown by number.
        if (failure.number() == Failure::FileNotFound)
            msgMissingPicture(failure);
        else
            msgUnexpectedFailure(failure.number());
    }
}

void TrebleEntry::cmdKlavesa_Click(int Index) {
    lbl_Click(Index);
}

void TrebleEntry::lblSynchro_Click(int Index) {
    lbl_Click(Index);
}

void TrebleEntry::stiskni(int Index) {
    f.instrumentView.NastavTvar(Index, f.imgKnofCerv, f.imgKnofCerv);
    // The tag is set before ZobrazNotuKnofliku runs, so a Zrusit answer's lbl_Click finds the
    // button pressed and releases it.
    f.lbl(Index).setTag(QStringLiteral("1"));
    f.cmdKlavesa(Index).setBackColor(oleColor::red);
    // A name left beside the key by a grip shown earlier is not this press's.
    f.lblTonKlav(Index).setCaption(QString());
    ZobrazNotuKnofliku(Index);
}

void TrebleEntry::uvolni(int Index) {
    // The staff first: the released look clears the name written at the press, which finds the signs.
    SmazNotuKnofliku(Index);
    f.instrumentView.UvolniKnoflik(Index);
}

void TrebleEntry::ZobrazNotuKnofliku(int cisloKnofliku) {
    QString nazev;
    StaffHeight vyska;
    // Repeats after every change of key, until the tone is written, cancelled or cannot be placed.
    for (;;) {
        const QString stupnice = f.cmdStupnice.caption();
        f.Klic.DejTonVeStupnici(cisloKnofliku, stupnice);
        nazev = f.Klic.Vysledek.toText();
        const QString poloha = clsNoty().UrciPolohuNoty(nazev);
        // A name with no staff position leaves the button pressed with no name beside its key.
        if (poloha.isEmpty()) {
            msgNoteNotRecognised();
            return;
        }
        vyska = splitStaffHeight(poloha);
        // TonNeniVeStupnici is read after DejTonVeStupnici has set it for this button and key.
        const Odpoved odpoved = umistiZnamenko(vyska, nazev, stupnice, f.Klic.TonNeniVeStupnici);
        if (odpoved == Odpoved::Zapsat)
            break;
        if (odpoved == Odpoved::Zrusit) {
            // The tag is already "1", so this releases the button; its key has no name yet, so the
            // release spells the tone afresh.
            lbl_Click(cisloKnofliku);
            return;
        }
        // Lets the user choose another key; the loop then spells the button in the new cmdStupnice
        // caption.
        f.keyDialog.cmdStupnice_Click();
    }
    // The name is written only once the tone is accepted, and napsanyNazev reads it back at the
    // release.
    f.lblTonKlav(cisloKnofliku).setCaption(nazev);
    // When OverNotu accepts the height, UmistiNotu places the note, and its returned slot records
    // this button.
    if (f.entryStaff.OverNotu(vyska.twips))
        f.instrumentView.NastavCervenouNotu(static_cast<qint16>(cisloKnofliku),
                                            f.entryStaff.UmistiNotu(vyska.twips));
}

TrebleEntry::Odpoved TrebleEntry::umistiZnamenko(const StaffHeight& vyska, const QString& nazev,
                                                 const QString& stupnice, bool mimoStupnici) {
    const int h = vyska.twips;
    // 'b' is a flat and 'k' a sharp; any other sign goes to the natural branch.
    if (vyska.sign == QLatin1Char('b') || vyska.sign == QLatin1Char('k')) {
        const bool becko = vyska.sign == QLatin1Char('b');
        // When the check rejects the height, nothing is placed and no question is asked.
        if (!(becko ? f.entryStaff.OverBecko(h) : f.entryStaff.OverKrizek(h)))
            return Odpoved::Zapsat;
        // Only a tone outside the key is asked about. No leaves the sign off, and Cancel makes the
        // caller release the button.
        const Odpoved odpoved = mimoStupnici ? zeptejSeMimoStupnici(nazev, stupnice, false) : Odpoved::Zapsat;
        if (odpoved == Odpoved::Zapsat && becko)
            f.entryStaff.UmistiBecko(h);
        else if (odpoved == Odpoved::Zapsat)
            f.entryStaff.UmistiKrizek(h);
        return odpoved;
    }
    // A tone without a flat or sharp gets a natural only when it lies outside the key and
    // OverOdrazku accepts the height.
    if (!mimoStupnici || !f.entryStaff.OverOdrazku(h))
        return Odpoved::Zapsat;
    const Odpoved odpoved = zeptejSeMimoStupnici(nazev, stupnice, true);
    if (odpoved == Odpoved::Zapsat)
        f.entryStaff.UmistiOdrazku(h);
    return odpoved;
}

QString TrebleEntry::napsanyNazev(int cisloKnofliku) {
    const QString napsany = f.lblTonKlav(cisloKnofliku).caption();
    // The press's name wins, so the release removes what the press drew even after the key has
    // changed.
    if (!napsany.isEmpty())
        return napsany;
    f.Klic.DejTonVeStupnici(cisloKnofliku, f.cmdStupnice.caption());
    return f.Klic.Vysledek.toText();
}

void TrebleEntry::SmazNotuKnofliku(int cisloKnofliku) {
    const QString nazev = napsanyNazev(cisloKnofliku);
    f.lblTonKlav(cisloKnofliku).setCaption(QString());
    // The name's staff position gives the height and sign to remove.
    const StaffHeight vyska = splitStaffHeight(clsNoty().UrciPolohuNoty(nazev));
    const int h = vyska.twips;
    if (vyska.sign == QLatin1Char('b')) {
        // Removal runs when the check reports false, the opposite of the result under which a
        // press places the sign.
        if (!f.entryStaff.OverBecko(h))
            f.entryStaff.OdstranBecko(h);
    } else if (vyska.sign == QLatin1Char('k')) {
        if (!f.entryStaff.OverKrizek(h))
            f.entryStaff.OdstranKrizek(h);
    } else if (!vyska.sign.isNull()) {
        msgUnknownSemitone();
    }
    // The note itself is removed under the same reversed check.
    if (!f.entryStaff.OverNotu(h))
        f.entryStaff.OdstranNotu(h);
}

void TrebleEntry::lbl_DblClick(int Index) {
    pridejPrstoklad('l', Index);
}

void TrebleEntry::lblSynchro_DblClick(int Index) {
    pridejPrstoklad('s', Index);
}

void TrebleEntry::pridejPrstoklad(char kde, int Index) {
    const std::optional<QString> prst = ui().inputBox(
        QStringLiteral("Zadejte číslo prstu, kterým má být mačkán tento knoflík. 1 = palec až 5 "
                       "= malíček."),
        QStringLiteral("Označení prstokladu"), QString());
    // Cancel or an empty answer adds nothing.
    if (!prst || prst->isEmpty())
        return;
    // Marks accumulate: kde 'l', Index 12 and finger "3" append l12;3\, and zapisPrstoklad later
    // writes and clears the whole string.
    f.Prstoklad += QLatin1Char(kde) + QString::number(Index) + QLatin1Char(';') + *prst + QLatin1Char('\\');
}
