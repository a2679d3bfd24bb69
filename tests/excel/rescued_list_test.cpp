/*
 * Tests the list of rescued workbook copies kept in the program's settings file. The first test
 * starts ten separate program processes, each asked to remember one copy, and waits until every
 * one has reported "waiting" on its output, so all ten hold their work open at once. Closing their
 * input then lets them finish together, and the INI file must list every copy. The second test
 * checks that forgetting a snapshot taken by remembered() removes only what the snapshot held and
 * keeps entries added after it.
 */
#include "excel/rescue.h"
#include "xls_process.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Long enough for any step of another copy of the program.
constexpr int stepMilliseconds = 120'000;

TEST(RescuedList, CopiesRememberingAtOnceLoseNoCopy) {
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing XDG_CONFIG_HOME at the temporary folder makes the child processes keep their
    // settings there, so the test reads that INI file and not the user's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QStringList copies;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 1; i <= 10; ++i) {
        copies << config.filePath(QStringLiteral("Píseň %1 (neuložené změny).xls").arg(i));
        QProcess& process = *processes.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment);
        startXls(process, {QStringLiteral("remember"), copies.back()});
        // Each process must report "waiting" before the next one starts, so all ten are part-way
        // through at the same moment.
        while (!process.canReadLine() && process.waitForReadyRead(stepMilliseconds)) {
        }
        ASSERT_EQ(process.readLine(), "waiting\n");
    }

    // Every write channel is closed before any process is waited on, so the ten processes go on at
    // about the same time rather than one after another.
    for (const auto& process : processes)
        process->closeWriteChannel();
    for (const auto& process : processes) {
        EXPECT_TRUE(process->waitForFinished(stepMilliseconds));
        EXPECT_EQ(process->exitCode(), 0);
    }

    QStringList remembered =
        QSettings(config.filePath(QStringLiteral("TonarkaTabulky/TonarkaTabulky.ini")), QSettings::IniFormat)
            .value(QStringLiteral("Options/RescuedFiles"))
            .toStringList();
    // The order of the stored list depends on which process wrote last, so both lists are sorted
    // before they are compared.
    remembered.sort();
    copies.sort();
    EXPECT_EQ(remembered, copies) << "remembered: " << remembered.join(QStringLiteral(", ")).toStdString();
}

TEST(RescuedList, ForgettingWhatWasNamedKeepsWhatWasRememberedSince) {
    const QString polka = QStringLiteral("/písně/Polka (neuložené změny).xls");
    const QString valcik = QStringLiteral("/písně/Valčík (neuložené změny).xls");
    const QString later = QStringLiteral("/písně/Polka (neuložené změny 2).xls");
    const QString lost = QStringLiteral("/písně/Mazurka.xls");
    const QString lostLater = QStringLiteral("/písně/Polka.xls");
    excel::rescue::remember(polka);
    excel::rescue::remember(valcik);
    excel::rescue::rememberLost(lost);
    // named is a snapshot of both lists at this point: two rescued copies and one lost file. The
    // entries later and lostLater come after it and must survive forget(named).
    const excel::rescue::Remembered named = excel::rescue::remembered();
    excel::rescue::remember(later);
    excel::rescue::rememberLost(lostLater);

    excel::rescue::forget(named);

    EXPECT_EQ(named, (excel::rescue::Remembered{{polka, valcik}, {lost}}));
    EXPECT_EQ(excel::rescue::remembered(), (excel::rescue::Remembered{{later}, {lostLater}}));
    excel::rescue::forget({{later}, {lostLater}});
    EXPECT_TRUE(excel::rescue::remembered().isEmpty());
}

} // namespace
