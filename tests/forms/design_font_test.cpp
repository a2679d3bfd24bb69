#include "forms/design_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

// With one of its faces installed, the longest interval caption fits its 975-twip button with room for the
// frame.
TEST(DesignFont, LongCaptionsFitTheirDesignWidths) {
    const QFont font = designFont();
    EXPECT_EQ(font.pointSize(), 8);
    const QStringList preferred = font.families().mid(0, font.families().size() - 1);
    const QString installed = QFontInfo(font).family();
    if (std::none_of(preferred.begin(), preferred.end(),
                     [&](const QString& face) { return installed.startsWith(face); }))
        GTEST_SKIP() << "no compact sans-serif face installed";
    EXPECT_LT(QFontMetrics(font).horizontalAdvance(QStringLiteral("Kvintdecima")), 975 / 15 - 4);
}
