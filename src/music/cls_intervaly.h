#pragma once

#include "music/varimon12.h"
#include "platform/xml_reader.h"

#include <QString>

// Scale-step intervals in the major keys, looked up in the scale-degree table konverze.xml.
class clsIntervaly {
public:
    // Reads konverze.xml from the data folder; a missing or damaged file leaves no rows.
    clsIntervaly();

    // The tone `OKolik` scale steps above (below when negative) the tone `Nota` in key `Stupnice`: its
    // name when `Nazev` is true, else its tone number as decimal text. "" when the tone is not in the key's
    // column or the target lies just below the table; "99" when the target cannot be shown. Tells the user
    // why whenever it gives up on a tone it found.
    QString UrciInterval(const QString& Nota, const QString& Stupnice, int OKolik, bool Nazev);

private:
    XmlDocument KonverzeDokument;
    XmlNodeList KonverzeNoty;
    // A tone model of its own, so that its results never disturb the main window's model.
    Varimon12 klic_;

    // The text of row `row`'s cell in column `key`; failure 91 when there is none.
    QString cell(qsizetype row, const QString& key) const;
};
