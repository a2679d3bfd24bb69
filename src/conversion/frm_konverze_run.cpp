// The conversion run: a new run from the song to its copy in the target key, the row loop, its pause at a
// change of key and its end.
#include "conversion/accidental_conversion.h"
#include "conversion/conversion_failure.h"
#include "conversion/frm_konverze.h"
#include "conversion/instrument_tone.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/ui_services.h"
#include "song/grip_row.h"
#include "song/module1.h"
#include "song/songs_folder.h"

namespace {

// The directions that end a grip's tones.
const QString tlak = QStringLiteral("Tlak");
// A cell holding either word, or a blank cell, ends the row of tones just converted.
const QString tah = QStringLiteral("Tah");

// The length of the ".xls" that a song workbook's name ends in.
constexpr qsizetype extensionLength = 4;

// The sentence that ends the message of a spreadsheet call that failed during a run.
const QString runEnded = QStringLiteral("Konverze byla přerušena. Původní píseň zůstala beze změny.");

// Ends a run whose table failure the engine has reported.
struct TableFailure {};

} // namespace

void frmKonverze::cmdGo_Click() {
    try {
        // A non-empty caption means a paused run is resuming. It is cleared first so the next
        // click starts a new run.
        if (!lblLadeni.caption().isEmpty()) {
            const QString cil = lblLadeni.caption();
            lblLadeni.setCaption(QString());
            prevedRadky(cil, true);
            return;
        }
        const QString cil = zvolenaStupnice();
        // A false result means zahajBeh has already told the user why, or has closed the dialog.
        if (zahajBeh(cil))
            prevedRadky(cil, false);
    } catch (const Failure& failure) {
        // Any spreadsheet failure in a new or resumed run ends it with the `runEnded` sentence.
        msgConversionFailure(failure, runEnded);
    } catch (const TableFailure&) {
        // The engine's message has said that the run ends.
    }
}

bool frmKonverze::zahajBeh(const QString& cil) {
    // Provést stays disabled for the rest of the dialog, except when the only problem was a
    // missing target.
    cmdGo.setEnabled(false);
    // Reset only for a new run, so a resumed run keeps counting from before the pause.
    nePrevedeno = 0;
    if (!AktivujOknoSkladby()) {
        msgBox(QStringLiteral("Píseň ze které se má konvertovat, není otevřena."), msg::Icon::Critical,
               QStringLiteral("Neočekávaná chyba."));
        return false;
    }
    if (cil.isEmpty()) {
        msgBox(QStringLiteral("Neurčili jste do kterého ladění si přejete konverzi provést. Zaškrtněte "
                              "požadovanou volbu a zkuste to znovu."),
               msg::Icon::Exclamation, QStringLiteral("Neúplné údaje."));
        cmdGo.setEnabled(true);
        return false;
    }
    const QString zdroj = lblStupnice.caption();
    if (zdroj.isEmpty()) {
        msgBox(QStringLiteral("Píseň neobsahuje záznam ve kterém ladění je zapsána. Konverze nebude "
                              "provedena !"),
               msg::Icon::Critical, QStringLiteral("Neúplné údaje."));
        close();
        return false;
    }
    // Both texts are captions in the same "C dur" form, so equal text means the same key.
    if (zdroj == cil) {
        msgBox(QStringLiteral("Ve Vámi zvoleném ladění byla píseň již zapsána. Konverze z ") + zdroj +
                   QStringLiteral(" do ") + cil + QStringLiteral(" nebude provedena !"),
               msg::Icon::Critical, QStringLiteral("Chyba při výběru ladění."));
        close();
        return false;
    }

    excel::Application& app = aplikaceExcel();
    // With "Song.xls" and "G dur", the new name is "Song G dur" and the path checked is the songs
    // folder plus "/Song G dur.xls".
    if (Module1::NazevSkladby.size() > extensionLength) {
        const QString nazev = Module1::NazevSkladby.chopped(extensionLength) + QLatin1Char(' ') + cil;
        const QString cesta = songsFolder::path() + QLatin1Char('/') + nazev + QStringLiteral(".xls");
        if (fileExists(cesta)) {
            if (msgBox(QStringLiteral("Soubor již existuje. Přejete si ho vymazat a nahradit novým ?"),
                       msg::Buttons::OkCancel, msg::Icon::None,
                       songsFolder::shown(cesta)) == msg::Answer::Cancel) {
                msgBox(QStringLiteral("Zpracování zrušeno uživatelem."), msg::Icon::Information,
                       QStringLiteral("Storno převodu."));
                close();
                return false;
            }
            // A file that cannot be removed ends the run, but the dialog stays open.
            if (!deleteFile(cesta)) {
                msgBox(QStringLiteral("Soubor ") + songsFolder::shown(cesta) +
                           QStringLiteral(" nelze smazat. Přístup byl odmítnut.\r\n") + runEnded,
                       msg::Icon::Critical, QStringLiteral("Chyba při mazání souboru."));
                return false;
            }
        }
        // The original is saved under its own name before saveAs, so every later edit lands only
        // in the copy.
        app.activeWorkbook().save();
        app.activeWorkbook().saveAs(nazev);
    } else {
        // Names of 4 characters or fewer are kept whole, with the key appended.
        app.activeWorkbook().saveAs(Module1::NazevSkladby + QLatin1Char(' ') + cil);
    }

    // From here on, every activation by name targets the copy.
    Module1::NazevSkladby = app.activeWorkbook().name();
    // Kept so konecnyNazevListu can restore it when Check1 is not ticked.
    puvodniList = app.activeSheet().name();
    // The sheet keeps this name if the run stops, pauses or ends early, and dokonciBeh replaces it
    // only on completion.
    app.activeSheet().setName(cil + QStringLiteral(" Nedokončeno"));

    app.range(GripRow::cell(GripRow::FirstTone, 1)).select();
    // A blank B1 means there are no tones to convert.
    if (app.activeCell().value().isBlank()) {
        msgBox(QStringLiteral("Program nemá k dispozici očekávaná data. Konverze nebude provedena. Smažte "
                              "soubor ") +
                   Module1::NazevSkladby +
                   QStringLiteral("\r\nEventuelně může být tento soubor použit pro ruční zápis v požadovaném "
                                  "ladění."),
               msg::Icon::Critical, QStringLiteral("Přerušeno na začátku."));
        close();
        return false;
    }
    return true;
}

void frmKonverze::prevedRadky(const QString& cil, bool pokracovani) {
    excel::Application& app = aplikaceExcel();
    // `pokracovani` forces the first pass of a resumed run. After that the loop stops at the first
    // blank active cell.
    while (pokracovani || !app.activeCell().value().isBlank()) {
        // The address is taken now because the lookups below activate windows, and the tone is
        // read back through it.
        const QString adresa = app.activeCell().address();
        const int radek = app.activeCell().row();
        if (!pokracovani) {
            const QString ladeniRadku = app.range(GripRow::cell(GripRow::Key, radek)).value().toText();
            if (lblStupnice.caption() != ladeniRadku) {
                const QString hodnota =
                    konverze().ZmenaLadeni(lblStupnice.caption(), ladeniRadku, QString::number(radek));
                // Stopping closes the dialog without dokonciBeh, so the sheet stays marked
                // unfinished.
                if (hodnota == QLatin1String("Storno")) {
                    close();
                    return;
                }
                // Yes and No both take the row's key as the new source key.
                lblStupnice.setCaption(ladeniRadku);
                // Pausing leaves the active cell on this tone. cmdPokracovat later resumes here
                // with `pokracovani` set, so the question is not asked again.
                if (hodnota == QLatin1String("Zmenit")) {
                    setCaption(QStringLiteral("Změňte stupnici a stikněte pokračovat."));
                    cmdPokracovat.setVisible(true);
                    return;
                }
            }
        }
        // From the second cell on, each cell's row key is checked again.
        pokracovani = false;

        // An empty row key ends the run without dokonciBeh.
        if (lblStupnice.caption().isEmpty()) {
            msgBox(QStringLiteral("Není uvedeno ladění zdrojového řádku. Konverze bude předčasně ukončena."),
                   msg::Icon::Critical, QStringLiteral("Neúplné údaje."));
            return;
        }
        const QString vysledek = prevedTon(cil, app.range(adresa).value().toText());
        if (vysledek == nePrekonvertovano)
            ++nePrevedeno;
        // Reactivated so the active cell written below belongs to the copy's window.
        app.windows(Module1::NazevSkladby).activate();
        app.activeCell().setValue(vysledek);
        // Moves the selection one cell to the right.
        app.activeCell().offset(0, 1).range(QStringLiteral("A1")).select();

        const Variant dalsi = app.activeCell().value();
        // If row 5 holds two tones then "Tah", converting the second tone leaves "Tah" active. The
        // row's key cell then becomes `cil`, and the selection moves to the first tone of row 6.
        if (dalsi == Variant(tlak) || dalsi == Variant(tah) || dalsi.isBlank()) {
            app.range(GripRow::cell(GripRow::Key, radek)).setValue(cil);
            app.range(GripRow::cell(GripRow::FirstTone, radek + 1)).select();
        }
    }
    // Reached when the active cell is blank, either at the start of a new row or within a row.
    dokonciBeh(cil);
}

QString frmKonverze::prevedTon(const QString& cil, const QString& nota) {
    QString zdroj;
    // Each call reloads the caption, because Konvertuj rewrites `zdroj` in place into the element
    // name. The check after the first call needs that rewritten value.
    const auto veStupnici = [this, &cil, &zdroj](const QString& ton) {
        zdroj = lblStupnice.caption();
        const QString vysledek = konverze().Konvertuj(zdroj, cil, ton, runEnded);
        // The marker means the table failed and the engine has already shown its message, so the
        // whole run is unwound.
        if (vysledek == nePrekonvertovano)
            throw TableFailure{};
        return vysledek;
    };
    const QString vysledek = veStupnici(nota);
    if (!vysledek.isEmpty())
        return tonNastroje(vysledek);
    // A source key that names no element of the table has been reported by the engine already.
    if (zdroj.isEmpty())
        return vysledek;
    // The raw caption is passed, and each lookup of the fallback goes through the same lambda, so
    // table failures still end the run.
    return konvertujMimoStupnici(nota, lblStupnice.caption(), cil, veStupnici);
}

void frmKonverze::dokonciBeh(const QString& cil) {
    excel::Application& app = aplikaceExcel();
    // The fingering cells are cleared from row 1 to 10 rows past the row where the run ended.
    app.range(GripRow::cells(GripRow::Fingering, 1, app.activeCell().row() + 10)).clearContents();
    app.range(GripRow::cell(GripRow::FirstTone, 1)).select();
    // Replaces the " Nedokončeno" name given in zahajBeh.
    app.activeSheet().setName(konecnyNazevListu(cil));
    msgBox(QStringLiteral("Skladba byla na aktivním listu překonvertována podle nastavených požadavků a "
                          "uložena do souboru \r") +
               Module1::NazevSkladby + QLatin1Char('.') +
               (nePrevedeno == 0 ? QString()
                                 : QStringLiteral("\rPočet nepřekonvertovaných tónů: %1.").arg(nePrevedeno)),
           msg::Icon::Information, QStringLiteral("Hotovo"));
    close();
}

QString frmKonverze::konecnyNazevListu(const QString& cil) const {
    // Only the value 1 (ticked) chooses a grouped name; otherwise the original sheet name returns.
    if (Check1.value() != 1)
        return puvodniList;
    const auto je = [&cil](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (cil == QString::fromUtf8(name))
                return true;
        }
        return false;
    };
    // "G dur", "C dur" and "F dur" share this name.
    if (je({"G dur", "C dur", "F dur"}))
        return QStringLiteral("G dur-C dur-F dur");
    if (je({"B dur", "Es dur", "As dur"}))
        return QStringLiteral("B-Es-As");
    // "A dur" and "D dur" share this name.
    if (je({"A dur", "D dur"}))
        return QStringLiteral("A dur-D dur-G dur");
    // Any other target, such as "E dur", gets this name.
    return QStringLiteral("Změnit tento název listu");
}
