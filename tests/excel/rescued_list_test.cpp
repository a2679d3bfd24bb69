#include "excel/rescue.h"

#include <gtest/gtest.h>

namespace {

TEST(RescuedList, ForgettingTheNamedCopiesKeepsOnesRememberedSince) {
    const QString polka = QStringLiteral("/písně/Polka (neuložené změny).xls");
    const QString valcik = QStringLiteral("/písně/Valčík (neuložené změny).xls");
    const QString later = QStringLiteral("/písně/Polka (neuložené změny 2).xls");
    excel::rescue::remember(polka);
    excel::rescue::remember(valcik);
    const QStringList named = excel::rescue::remembered();
    excel::rescue::remember(later);

    excel::rescue::forget(named);

    EXPECT_EQ(named, (QStringList{polka, valcik}));
    EXPECT_EQ(excel::rescue::remembered(), QStringList{later});
    excel::rescue::forget({later});
    EXPECT_TRUE(excel::rescue::remembered().isEmpty());
}

} // namespace
