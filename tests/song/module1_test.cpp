/*
 * Checks the Module1 window helpers. AktivujOknoSkladby is true while the song's workbook is open,
 * and false once it is closed or when there is no AplikaceExcel; in that last case aplikaceExcel()
 * fails with 91. AktivujReadOnly, with NazevReadOnly naming a workbook that is not open, returns
 * false and shows one critical box naming that file.
 */
#include "song/module1.h"
#include "support/failure_of.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

TEST(Module1, SongWindowActivatesWhileItsWorkbookIsOpen) {
    SongFixture song({grip({QStringLiteral("c1,")}, QStringLiteral("Tlak"))});
    EXPECT_TRUE(AktivujOknoSkladby());
    EXPECT_EQ(song.cell(QStringLiteral("B1")).toText(), "c1,");
    // Closing the active workbook is enough to make activation fail while AplikaceExcel still
    // exists.
    aplikaceExcel().activeWorkbook().close();
    EXPECT_FALSE(AktivujOknoSkladby());
}

TEST(Module1, NoComponentIsFailure91) {
    ASSERT_FALSE(Module1::AplikaceExcel);
    EXPECT_FALSE(AktivujOknoSkladby());
    EXPECT_EQ(failureNumber([] { aplikaceExcel(); }), 91);
}

TEST(Module1, ReadOnlyWindowMissingShowsItsMessage) {
    FakeUi ui;
    SongFixture song({});
    Module1::NazevReadOnly = QStringLiteral("read_only.xls");
    EXPECT_FALSE(AktivujReadOnly());
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Chyba.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_EQ(ui.boxes[0].text,
              "Soubor read_only.xls není otevřen. Nelze načítat data ! Ukončete program a zkuste to znovu.");
}
