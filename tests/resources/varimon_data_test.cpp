#include "platform/data_folder.h"
#include "platform/xml_reader.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

// Checks the shipped bass table varimon.xml against the rules the bass display and the grip writer rely on.

namespace {

class VarimonData : public ::testing::Test {
protected:
    void SetUp() override {
        document.load(dataFile(QStringLiteral("varimon.xml")));
        const XmlNodeList entries = document.selectNodes(QStringLiteral("//knoflik"));
        for (qsizetype i = 0; i < entries.length(); ++i) {
            names << entries.item(i).selectSingleNode(QStringLiteral("bas")).text();
            numbers << entries.item(i).selectSingleNode(QStringLiteral("cislo")).text();
        }
    }

    // The bass name of button b.
    QString bass(int b) const { return names.value(b); }

    XmlDocument document;
    QStringList names;
    QStringList numbers;
};

TEST_F(VarimonData, OneEntryPerButtonAfterIndexZero) {
    ASSERT_EQ(names.size(), 121);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(numbers[i], QString::number(i)) << i;
}

TEST_F(VarimonData, EveryNameLightsItsOwnButton) {
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (int i = 1; i <= 120; ++i)
        EXPECT_FALSE(bass(i).isEmpty()) << i;
}

TEST_F(VarimonData, MarkedButtonsAreCAndItsMajorThirds) {
    EXPECT_EQ(bass(30), "C");
    EXPECT_EQ(bass(26), "As");
    EXPECT_EQ(bass(34), "E");
}

TEST_F(VarimonData, ColumnsFollowTheStandardLayout) {
    for (int row = 1; row <= 20; ++row) {
        const QString fundamental = bass(20 + row);
        EXPECT_TRUE(fundamental[0].isUpper()) << row;
        EXPECT_EQ(bass(40 + row), fundamental + QStringLiteral(" dur")) << row;
        EXPECT_EQ(bass(60 + row), fundamental + QStringLiteral(" mol")) << row;
        EXPECT_EQ(bass(80 + row), fundamental + QStringLiteral("7")) << row;
        EXPECT_EQ(bass(100 + row), fundamental + QStringLiteral(" zm")) << row;
    }
    // A counter-bass lies a major third above the fundamental beside it: four rows further on.
    for (int row = 1; row <= 16; ++row)
        EXPECT_EQ(bass(row), bass(24 + row).toLower()) << row;
}

} // namespace
