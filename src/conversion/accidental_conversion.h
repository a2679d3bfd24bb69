#pragma once

#include <QString>
#include <functional>

// The tone `nota`, written in key `zdroj` but missing from that key's column of konverze.xml, converted into
// key `cil`: the in-key tone of its staff step is converted by `veStupnici` and the result moved by the
// semitones `nota` lies from that tone, spelled as `cil` spells that semitone. "Nepřekonvertováno!" when
// the result is no tone of the instrument.
QString konvertujMimoStupnici(const QString& nota, const QString& zdroj, const QString& cil,
                              const std::function<QString(const QString&)>& veStupnici);
