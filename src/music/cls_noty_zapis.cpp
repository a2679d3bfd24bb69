#include "music/cls_noty_zapis.h"

#include "platform/ui_services.h"
#include "resources/strings.h"
#include "song/form1.h"

#include <QPoint>

namespace {

enum class Sign { Flat, Sharp };

// Note Tops of the entry staff that have a name: 8060 ("g4,") down to 9980 ("c,"), one step each 60.
constexpr int highestTop = 8060;
constexpr int lowestTop = 9980;
constexpr int stepTop = 60;
// A note-name string's id is the note's Top less this.
constexpr int noteNameIdOffset = 2640;

// A sign stands at a note's height when its Top is this far above the note's.
constexpr int sharpAbove = 110;
constexpr int naturalAbove = 110;
constexpr int flatAbove = 140;

// Signs left of this lie in their palette and stand at no height.
constexpr int paletteEnd = 1440;

// The natural name with its first letter as the sign writes it; nothing for a letter outside c..h.
std::optional<QString> withSign(const QString& natural, Sign sign) {
    static const QString letters = QStringLiteral("cdefgah");
    static const char* const flats[] = {"ces", "des", "es", "fes", "ges", "as", "b"};
    const qsizetype letter = natural.isEmpty() ? -1 : letters.indexOf(natural[0]);
    if (letter < 0)
        return std::nullopt;
    const QString changed =
        sign == Sign::Flat ? QString::fromLatin1(flats[letter]) : natural.left(1) + QStringLiteral("is");
    return changed + natural.mid(1);
}

// The name as a key with `count` sharps or flats spells it: the letters of its signature take the sign.
QString changeLetters(const QString& name, Sign sign, int count) {
    const QStringView letters = sign == Sign::Sharp ? u"fcgdaeh" : u"headgcf";
    if (!name.isEmpty() && letters.left(count).contains(name[0]))
        return withSign(name, sign).value_or(name);
    return name;
}

// True when a sign picture lies out of its palette with its Top at `top`.
bool standsAt(const PictureBox& sign, int top) {
    return sign.left() >= paletteEnd && sign.top() == top;
}

// The places of the key signature's sharps, in order, and of its flats.
constexpr QPoint sharpPlaces[] = {{1490, 8850}, {1590, 9030}, {1690, 8790}, {1790, 8970},
                                  {1890, 9150}, {1990, 8910}, {2090, 9090}};
constexpr QPoint flatPlaces[] = {{1390, 9060}, {1490, 8880}, {1590, 9120}, {1690, 8940},
                                 {1790, 9180}, {1890, 9000}, {1990, 9240}};
// The flat pictures that take the flat places: the flat keys but C-flat major use them in this order.
constexpr int flatPictures[] = {4, 5, 6, 3, 2, 1};

} // namespace

QString clsNotyZapis::ZjistiNotu(qint16 Vyska) const {
    if (Vyska < highestTop || Vyska > lowestTop || (Vyska - highestTop) % stepTop != 0)
        return {};
    const QString natural = loadResString(Vyska - noteNameIdOffset);
    if (const std::optional<QString> signed_ = spellBySign(Vyska, natural))
        return *signed_;
    return spellByKey(natural);
}

std::optional<QString> clsNotyZapis::spellBySign(qint16 Vyska, const QString& natural) const {
    for (int k = 0; k <= 6; ++k)
        if (standsAt(f.picOdrazka(k), Vyska - naturalAbove))
            return natural;
    for (int k = 0; k <= 6; ++k) {
        std::optional<Sign> sign;
        if (standsAt(f.picBecko(k), Vyska - flatAbove))
            sign = Sign::Flat;
        else if (standsAt(f.picKrizek(k), Vyska - sharpAbove))
            sign = Sign::Sharp;
        if (!sign)
            continue;
        if (const std::optional<QString> name = withSign(natural, *sign))
            return name;
        msgBox(QStringLiteral("Neznámý tón !"), msg::Icon::Critical, QString());
        return QString();
    }
    return std::nullopt;
}

const std::array<clsNotyZapis::Key, 14>& clsNotyZapis::keys() {
    static const std::array<Key, 14> table{{
        {"G dur", true, 1, UpravNotuGdur},
        {"D dur", true, 2, UpravNotuDdur},
        {"A dur", true, 3, UpravNotuAdur},
        {"E dur", true, 4, UpravNotuEdur},
        {"H dur", true, 5, UpravNotuHdur},
        {"Fis dur", true, 6, UpravNotuFisdur},
        {"Cis dur", true, 7, UpravNotuCisdur},
        {"F dur", false, 1, UpravNotuFdur},
        {"B dur", false, 2, UpravNotuBdur},
        {"Es dur", false, 3, UpravNotuEsdur},
        {"As dur", false, 4, UpravNotuAsdur},
        {"Des dur", false, 5, UpravNotuDesdur},
        {"Ges dur", false, 6, UpravNotuGesdur},
        {"Ces dur", false, 7, UpravNotuCesdur},
    }};
    return table;
}

const clsNotyZapis::Key* clsNotyZapis::findKey(const QString& caption) {
    for (const Key& key : keys())
        if (caption == QLatin1String(key.caption))
            return &key;
    return nullptr;
}

QString clsNotyZapis::spellByKey(const QString& natural) const {
    const Key* key = findKey(f.cmdStupnice.caption());
    return key ? key->UpravNotu(natural) : natural;
}

void clsNotyZapis::NastavStupnici(QString Stupnice) {
    const Key* key = findKey(Stupnice);
    if (!key)
        return;
    for (int place = 0; place < key->count; ++place) {
        const bool allInOrder = key->count == 7;
        PictureBox& picture =
            key->sharps ? f.picKrizekStup(place) : f.picBeckoStup(allInOrder ? place : flatPictures[place]);
        const QPoint at = key->sharps ? sharpPlaces[place] : flatPlaces[place];
        picture.setLeft(at.x());
        picture.setTop(at.y());
    }
}

QString clsNotyZapis::UpravNotuGdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 1);
}
QString clsNotyZapis::UpravNotuDdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 2);
}
QString clsNotyZapis::UpravNotuAdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 3);
}
QString clsNotyZapis::UpravNotuEdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 4);
}
QString clsNotyZapis::UpravNotuHdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 5);
}
QString clsNotyZapis::UpravNotuFisdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 6);
}
QString clsNotyZapis::UpravNotuCisdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Sharp, 7);
}
QString clsNotyZapis::UpravNotuFdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 1);
}
QString clsNotyZapis::UpravNotuBdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 2);
}
QString clsNotyZapis::UpravNotuEsdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 3);
}
QString clsNotyZapis::UpravNotuAsdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 4);
}
QString clsNotyZapis::UpravNotuDesdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 5);
}
QString clsNotyZapis::UpravNotuGesdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 6);
}
QString clsNotyZapis::UpravNotuCesdur(const QString& nazevNoty) {
    return changeLetters(nazevNoty, Sign::Flat, 7);
}
