/*
 * Loads the scale-degree table konverze.xml and takes each nota element as a row, with one child
 * element per key column. The tests check the rules its readers rely on: every row has every
 * column, and consecutive rows climb one scale degree in every key. They also check that each cell
 * spells its tone as Varimon12 does, and that every in-key tone lies in the rows the searches use.
 */
#include "music/varimon12.h"
#include "platform/data_folder.h"
#include "platform/xml_reader.h"
#include "support/scale_degree.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// Checks the shipped scale-degree table konverze.xml against the rules its readers rely on.

namespace {

class KonverzeData : public ::testing::Test {
protected:
    void SetUp() override {
        setDataFolder(QString());
        document.load(dataFile(QStringLiteral("konverze.xml")));
        rows = document.selectNodes(QStringLiteral("//nota"));
    }

    // Returns "<missing>" for an absent element, so pitchOf fails with a readable name instead of
    // the row lookup failing.
    QString cell(qsizetype row, const KeyColumn& column) const {
        const XmlElement element = rows.item(row).selectSingleNode(column.element);
        return element.exists() ? element.text() : QStringLiteral("<missing>");
    }

    XmlDocument document;
    XmlNodeList rows;
};

} // namespace

TEST_F(KonverzeData, HasEnoughRowsWithEveryKeyColumn) {
    // The later tests and the searches index rows up to 57, which needs at least 58 rows.
    ASSERT_GE(rows.length(), 58);
    for (qsizetype row = 0; row < rows.length(); ++row) {
        for (const KeyColumn& column : keyColumns)
            EXPECT_TRUE(rows.item(row).selectSingleNode(column.element).exists()) << row;
    }
}

// All columns of a row must share one degree. Each cell must lie 1 above the cell below it when
// its degree is 3 or 0, and 2 above it otherwise.
TEST_F(KonverzeData, RowsClimbOneScaleStepAtATimeWithOneDegreePerRow) {
    for (qsizetype row = 0; row < rows.length(); ++row) {
        std::optional<int> rowDegree;
        for (const KeyColumn& column : keyColumns) {
            const QString name = cell(row, column);
            const std::optional<int> pitch = pitchOf(name);
            ASSERT_TRUE(pitch) << row << " " << name.toStdString();
            const std::optional<int> degree = degreeOf(*pitch, column.tonic);
            ASSERT_TRUE(degree) << row << " " << name.toStdString() << " lies outside "
                                << column.key.toStdString();
            if (!rowDegree)
                rowDegree = degree;
            EXPECT_EQ(degree, rowDegree) << row << " " << column.key.toStdString();
            if (row == 0)
                continue;
            // Row 0 has no row below it, which is why it is skipped just above.
            const int below = *pitchOf(cell(row - 1, column));
            const int step = *degree == 3 || *degree == 0 ? 1 : 2;
            EXPECT_EQ(*pitch - below, step) << row << " " << column.key.toStdString();
        }
    }
}

TEST_F(KonverzeData, EachColumnSpellsItsKeyAsTheToneModelDoes) {
    Varimon12 model;
    for (const KeyColumn& column : keyColumns) {
        for (qsizetype row = 0; row < rows.length(); ++row) {
            const QString name = cell(row, column);
            const std::optional<int> pitch = pitchOf(name);
            ASSERT_TRUE(pitch) << name.toStdString();
            // Tone numbers sit 3 below these pitches. Only tones 1 to 49 exist, and DejCisloTonu
            // must answer 99 for the others.
            const int tone = *pitch - 3;
            model.DejCisloTonu(name);
            if (tone < 1 || tone > 49) {
                EXPECT_EQ(model.Vysledek, Variant(99)) << name.toStdString();
                continue;
            }
            model.DejTonVeStupnici(tone, column.key);
            EXPECT_EQ(model.Vysledek, Variant(name)) << row << " " << column.key.toStdString();
            EXPECT_FALSE(model.TonNeniVeStupnici) << row << " " << column.key.toStdString();
        }
    }
}

TEST_F(KonverzeData, EveryToneOfEveryKeyIsFoundInTheSearchedRows) {
    // The interval engine searches rows 1..57 and the conversion rows 1..56.
    Varimon12 model;
    for (const KeyColumn& column : keyColumns) {
        QStringList searched;
        // Rows 1 to 56 lie inside both searched ranges, so a tone found here is found by both.
        for (qsizetype row = 1; row <= 56; ++row)
            searched.append(cell(row, column));
        for (int tone = 1; tone <= 49; ++tone) {
            model.DejTonVeStupnici(tone, column.key);
            // Tones the key flags as outside it are not required to appear in its column.
            if (model.TonNeniVeStupnici)
                continue;
            EXPECT_TRUE(searched.contains(model.Vysledek.toText()))
                << column.key.toStdString() << " " << tone;
        }
    }
}
