/*
 * Replaces a search text one occurrence at a time, letting pending events run between
 * replacements.
 */
#include "music/nahrad_text.h"

#include <QCoreApplication>
#include <algorithm>

QString NahradText(const QString& text, const QString& hledat, const QString& nahradit, int porovnani,
                   int start, std::optional<int> pocet, int* nahrazeno) {
    const Qt::CaseSensitivity compare = porovnani == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString result = text;
    int made = 0;
    // start counts from 1, and values below 1 mean the first character; an empty search text
    // replaces nothing.
    qsizetype place = hledat.isEmpty() ? -1 : result.indexOf(hledat, std::max(start, 1) - 1, compare);
    while (place >= 0 && (!pocet || made < *pocet)) {
        result.replace(place, hledat.size(), nahradit);
        ++made;
        // With a count the search restarts at the replaced place, so replacing "a" by "aa" three
        // times in "a" gives "aaaa".
        if (pocet && made == *pocet)
            break;
        QCoreApplication::processEvents();
        // Without a count the search goes on behind the replacement, so that it always ends.
        place = result.indexOf(hledat, pocet ? place : place + nahradit.size(), compare);
    }
    if (nahrazeno)
        *nahrazeno = made;
    return result;
}
