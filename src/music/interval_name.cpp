/*
 * Names an interval from its signed step count, with the direction as a prefix.
 */
#include "music/interval_name.h"

#include <array>
#include <cstdlib>

QString DejNazevIntervalu(int kroky) {
    static const std::array<QString, 14> names{
        QStringLiteral("sekunda"),     QStringLiteral("tercie"),     QStringLiteral("kvarta"),
        QStringLiteral("kvinta"),      QStringLiteral("sexta"),      QStringLiteral("septima"),
        QStringLiteral("oktáva"),      QStringLiteral("nóna"),       QStringLiteral("decima"),
        QStringLiteral("undecima"),    QStringLiteral("duodecima"),  QStringLiteral("tercdecima"),
        QStringLiteral("kvartdecima"), QStringLiteral("kvintdecima")};
    // Steps 1..14 index the names from 0, so 2 gives "vrchní tercie" and -7 gives "spodní oktáva";
    // zero and counts past 14 get the generic word.
    if (kroky == 0 || kroky < -14 || kroky > 14)
        return QStringLiteral("nepojmenovaný");
    return (kroky > 0 ? QStringLiteral("vrchní ") : QStringLiteral("spodní ")) + names[std::abs(kroky) - 1];
}
