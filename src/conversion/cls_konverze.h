#pragma once

#include <QString>

// Translates tone names between the major keys by their scale degree in konverze.xml, asks what to do where
// a song changes its key, and reads the key a song is written in. It keeps no state of its own.
class clsKonverze {
public:
    // The tone of the same scale degree in `LadeniCil` as `Nota` has in `LadeniZdroj`; "" when `Nota` is not
    // in the source key's column, "Nepřekonvertováno!" when the table lacks what the search needs (after a
    // message, which ends with the sentence `konec` when there is one). `LadeniZdroj` is normalised in place
    // into its element name ("C Dur" becomes "Cdur"). Failures to activate the song's window reach the
    // caller.
    QString Konvertuj(QString& LadeniZdroj, const QString& LadeniCil, const QString& Nota,
                      const QString& konec = QString());

    // Asks what to do where row `Radek` changes the key from `PuvLadeni` to `NoveLadeni`: "Zmenit" (choose
    // another target), "Ne" (convert from the row's own key) or "Storno" (stop).
    QString ZmenaLadeni(const QString& PuvLadeni, const QString& NoveLadeni, const QString& Radek);

    // The key the song in window `Pisen` is written in: its W1 ("" when empty). Failures reach the caller.
    QString ZjistiZapsaneLadeni(const QString& Pisen);
};

// The text written in place of a tone that a conversion could not translate.
inline const QString nePrekonvertovano = QStringLiteral("Nepřekonvertováno!");
