/*
 * Konvertuj turns the source key into the element name of konverze.xml, brings the song's window
 * forward and loads the table. It then walks `nota` rows 1 to 56 and returns the target-key text
 * of the first row whose source-key text equals the tone. Table failures become a message and a
 * marker result instead of escaping. ZmenaLadeni folds a three-button answer into the three words
 * the run loop compares against. ZjistiZapsaneLadeni reads the key cell of the first grip row of a
 * named song.
 */
#include "conversion/cls_konverze.h"

#include "music/nahrad_text.h"
#include "platform/data_folder.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"
#include "platform/xml_reader.h"
#include "song/grip_row.h"
#include "song/module1.h"

namespace {

// Rows of konverze.xml searched for a tone; row 0 is never searched.
constexpr qsizetype firstSearchedRow = 1;
// Inclusive bound: the loop below tests `<=`, so rows 1 to 56 are searched.
constexpr qsizetype lastSearchedRow = 56;

// Removes the first blank of a key text: its element name in konverze.xml.
QString bezMezery(const QString& key) {
    // For example, "Fis dur" becomes "Fisdur".
    return NahradText(key, QStringLiteral(" "), QString(), 1, 1, 1);
}

// Tells the user that the table lacks what the tone's conversion needs, and `konec` when there is one.
void msgChybiStupen(const QString& nota, const QString& zdroj, const QString& cil, const QString& konec) {
    // The sentence `konec` follows a line break only when it is non-empty, so a call without it
    // ends on the request to delete the file.
    msgBox(QStringLiteral("Nota ") + nota + QStringLiteral(" se ve stupnici ") + zdroj +
               QStringLiteral(", ze které má být konverze do ") + cil +
               QStringLiteral(" provedena nevyskytuje!\rKonverze nebude korektně provedena!\r"
                              "Vymažte prosím později tento nedokončený a chybný soubor ") +
               Module1::NazevSkladby + QStringLiteral(" z Vašeho úložiště skladeb!") +
               (konec.isEmpty() ? QString() : QStringLiteral("\r\n") + konec),
           msg::Icon::Exclamation, QStringLiteral("Nesprávné určení stupnice !"));
}

} // namespace

QString clsKonverze::Konvertuj(QString& LadeniZdroj, const QString& LadeniCil, const QString& Nota,
                               const QString& konec) {
    // Blank first, then case: "C Dur" becomes "CDur" and then "Cdur". The caller's string is
    // overwritten, which prevedTon relies on to see whether a usable element name came out.
    LadeniZdroj = NahradText(bezMezery(LadeniZdroj), QStringLiteral("Dur"), QStringLiteral("dur"), 1, 1, 1);
    // The target key only loses its blank: "G dur" becomes "Gdur".
    const QString cil = bezMezery(LadeniCil);
    // This call is outside the try block, so its failures reach the caller.
    aplikaceExcel().windows(Module1::NazevSkladby).activate();
    XmlDocument dokument;
    dokument.load(dataFile(QStringLiteral("konverze.xml")));
    const XmlNodeList noty = dokument.selectNodes(QStringLiteral("//nota"));
    try {
        for (qsizetype i = firstSearchedRow; i <= lastSearchedRow; ++i) {
            const XmlElement nota = noty.item(i);
            // A row lacking the source-key element fails here, and the catch below handles it.
            if (nota.selectSingleNode(LadeniZdroj).text() == Nota)
                return nota.selectSingleNode(cil).text();
        }
        // No row matched. prevedTon takes this empty result to mean the tone is outside the key's
        // column.
        return {};
    } catch (const Failure& failure) {
        if (failure.number() == Failure::ObjectMissing) {
            // The message shows the normalised source key but the target key as passed in.
            msgChybiStupen(Nota, LadeniZdroj, LadeniCil, konec);
            // prevedTon turns this marker into an end of the whole run.
            return nePrekonvertovano;
        }
        // Any other failure number gets the generic message and the same empty result as "not
        // found".
        msgUnexpectedFailureNumbered(failure.number());
        return {};
    }
}

QString clsKonverze::ZmenaLadeni(const QString& PuvLadeni, const QString& NoveLadeni, const QString& Radek) {
    // The second button, "No", is the default.
    const msg::Answer answer =
        msgBox(QStringLiteral("Na řádku ") + Radek + QStringLiteral(" se mění původní stupnice z ") +
                   PuvLadeni + QStringLiteral(" do ") + NoveLadeni +
                   QStringLiteral(".\rChcete-li tento úsek konvertovat do jiné stupnice, stiskněte Ano."),
               msg::Buttons::YesNoCancel, msg::Icon::Question, QStringLiteral("Přechod do jiné stupnice"),
               msg::Default::Second);
    switch (answer) {
    case msg::Answer::Yes:
        return QStringLiteral("Zmenit");
    case msg::Answer::No:
        return QStringLiteral("Ne");
    // Cancel and any other answer, such as closing the box, stop the run.
    default:
        return QStringLiteral("Storno");
    }
}

QString clsKonverze::ZjistiZapsaneLadeni(const QString& Pisen) {
    excel::Application& app = aplikaceExcel();
    // The window is activated first so that the range read below belongs to song `Pisen` and not
    // to whichever window was active.
    app.windows(Pisen).activate();
    return app.range(GripRow::cell(GripRow::Key, 1)).value().toText();
}
