/*
 * Checks that the conversion command hides Form1, opens one frmKonverze dialog on top of other
 * windows, and brings Form1 back when that dialog is closed. Each test creates an Excel
 * application in Module1::AplikaceExcel before building Form1, then quits it and clears it at the
 * end. The second test also checks that running automatic reading stops and does not start again.
 */
#include "conversion/frm_konverze.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The conversion dialogs open as top-level windows.
QList<frmKonverze*> openDialogs() {
    // Only visible dialogs count, so a dialog that has been closed but still exists is left out
    // and the list comes back empty.
    QList<frmKonverze*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<frmKonverze*>(window); dialog && dialog->isVisible())
            found.append(dialog);
    }
    return found;
}

} // namespace

TEST(KonverzeMenu, HidesTheMainWindowUntilTheDialogCloses) {
    FakeUi ui;
    // The Excel application is a static shared between tests, so each test sets it up itself and
    // resets it at the end.
    Module1::AplikaceExcel = excel::createApplication();
    Form1 f;
    f.show();
    f.mnuKonverze->click();

    EXPECT_FALSE(f.isVisible());
    const QList<frmKonverze*> dialogs = openDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0]->caption(), "Konverze ladění.");
    EXPECT_TRUE(dialogs[0]->cmdVyberPisen.enabled());
    EXPECT_TRUE(dialogs[0]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    dialogs[0]->cmdKonec.click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_TRUE(ui.boxes.isEmpty());
    Module1::AplikaceExcel->quit();
    Module1::AplikaceExcel.reset();
}

TEST(KonverzeMenu, StopsAutomaticReadingAndNoTickStepsUnderTheDialog) {
    FakeUi ui;
    Module1::AplikaceExcel = excel::createApplication();
    {
        Form1 f;
        SongFixture song({grip({QStringLiteral("c1,")}, QStringLiteral("Tlak")),
                          grip({QStringLiteral("e1,")}, QStringLiteral("Tah"))});
        // The active workbook is closed so that cmdEdit opens the song whose path was queued in
        // the fake UI.
        aplikaceExcel().activeWorkbook().close();
        ui.files.enqueue(song.path());
        f.cmdEdit.click();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.cmdPrvni.click();
        f.cmdTimer.click();
        ASSERT_TRUE(f.Timer1.enabled());

        // Ctrl+K opens the same dialog as the menu item in the first test.
        QTest::keyClick(&f, Qt::Key_K, Qt::ControlModifier);
        const QList<frmKonverze*> dialogs = openDialogs();
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_FALSE(f.Timer1.enabled());
        // A tick that fell due before reading stopped finds the main window hidden.
        f.Timer1.onTimer();
        // The cell address has not moved from where cmdPrvni put it, so the late tick did not
        // step.
        EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$1");

        dialogs[0]->cmdKonec.click();
        EXPECT_TRUE(f.isVisible());
        // Closing the dialog shows Form1 again but does not restart the timer.
        EXPECT_FALSE(f.Timer1.enabled());
        EXPECT_TRUE(ui.boxes.isEmpty());
    }
    // This runs after the inner block, so Form1 and the song fixture are destroyed before Excel
    // quits.
    Module1::AplikaceExcel->quit();
    Module1::AplikaceExcel.reset();
}
