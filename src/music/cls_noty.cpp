/*
 * Reads a tone name such as "cis1," as a staff position. The first letter fixes the height within
 * the octave, and the later characters set the accidental prefix. The first comma or octave digit
 * ends the reading and returns the text. Characters that fit no rule are reported to the user one
 * at a time while reading goes on.
 */
#include "music/cls_noty.h"

#include "platform/ui_services.h"

namespace {

// Seven letter steps of 60 twips make one octave.
constexpr int octaveHeight = 420;

// Tells the user that the character at one position of a tone name is not what it should be.
void unexpected(const QString& position) {
    msgBox(QStringLiteral("Neočekávaná hodnota !"), msg::Icon::Critical, position);
}

// The octave digit `c` stands for when it lies between `lowest` and 4, else -1.
int octaveDigit(QChar c, char16_t lowest) {
    return c >= QChar(lowest) && c <= QChar(u'4') ? c.digitValue() : -1;
}

} // namespace

QString clsNoty::UrciPolohuNoty(const QString& Nota) const {
    const auto at = [&](qsizetype i) {
        return i < Nota.size() ? Nota[i] : QChar();
    };
    static const QString letters = QStringLiteral("cdefgahb");
    // b stands at h's height and keeps the flat prefix set just below.
    constexpr int letterHeights[] = {0, 60, 120, 180, 240, 300, 360, 360};

    const qsizetype letter = letters.indexOf(at(0));
    if (letter < 0) {
        msgBox(QStringLiteral("Neznámý tón !"), msg::Icon::Critical, QString());
        return {};
    }
    const int base = letterHeights[letter];
    QString prefix = at(0) == u'b' ? QStringLiteral("b") : QString();
    const auto height = [&](int octave) {
        return prefix + QString::number(base + octaveHeight * octave);
    };

    QChar c = at(1);
    if (c == u',')
        return height(0);
    // Only the second character may be octave 0; "g2," gives 240 + 2 × 420 = "1080".
    if (const int octave = octaveDigit(c, u'0'); octave >= 0)
        return height(octave);
    if (c == u'i')
        prefix = QStringLiteral("k");
    else if (c == u'e' || c == u's')
        prefix = QStringLiteral("b");
    else
        unexpected(QStringLiteral("druhý znak tónu"));

    c = at(2);
    if (c == u',')
        return height(0);
    // After an accidental the digit must lie in 1..4: "ces1," reaches here with prefix "b" and
    // gives "b420".
    if (const int octave = octaveDigit(c, u'1'); octave >= 0)
        return height(octave);
    if (c != u's')
        unexpected(QStringLiteral("třetí znak tónu"));

    c = at(3);
    if (c == u',')
        return height(0);
    if (const int octave = octaveDigit(c, u'1'); octave >= 0)
        return height(octave);
    unexpected(QStringLiteral("čtvrtý znak tónu"));
    return {};
}
