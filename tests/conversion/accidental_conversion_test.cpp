#include "conversion/accidental_conversion.h"
#include "conversion/cls_konverze.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

namespace {

struct Accidental {
    const char* source;
    const char* target;
    const char* tone;
    const char* result;
};

} // namespace

TEST(AccidentalConversion, MovesTheConvertedInKeyToneAndSpellsItInTheTarget) {
    FakeUi ui;
    SongFixture song{{grip({"c1,"}, "Tlak", {}, "C dur")}, QStringLiteral("Polka.xls")};
    clsKonverze engine;
    const Accidental cases[] = {
        {"C dur", "G dur", "fis1,", "cis1,"},  // from f1,
        {"C dur", "G dur", "es1,", "ais,"},    // from e1,
        {"C dur", "G dur", "b1,", "f1,"},      // from h1,
        {"G dur", "C dur", "f1,", "ais1,"},    // from fis1,
        {"Fis dur", "Es dur", "e1,", "des1,"}, // the key writes its eis as f1,
        {"Cis dur", "C dur", "h1,", "ais1,"},  // the key writes its his as c2,
        {"Ces dur", "C dur", "h1,", "c2,"},
        {"G dur", "C dur", "fes1,", "a1,"},               // in the key, written there as e1,
        {"C dur", "G dur", "fis,", "Nepřekonvertováno!"}, // below the instrument in G dur
        {"C dur", "G dur", "x1,", "Nepřekonvertováno!"},  // no tone
    };
    for (const Accidental& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        const QString target = QString::fromUtf8(c.target);
        const auto inKey = [&](const QString& tone) {
            QString zdroj = source;
            return engine.Konvertuj(zdroj, target, tone);
        };
        EXPECT_EQ(konvertujMimoStupnici(QString::fromUtf8(c.tone), source, target, inKey),
                  QString::fromUtf8(c.result))
            << c.source << " " << c.tone;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}
