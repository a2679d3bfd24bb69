#pragma once

#include "song/form1.h"
#include "support/fake_ui.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A home folder of its own for one test (the songs folder lies in it), with the component running.
class SongRunTest : public ::testing::Test {
protected:
    SongRunTest();
    ~SongRunTest() override;

    // A path in the home folder.
    QString home(const QString& relative) const { return home_.filePath(relative); }
    // The songs folder, created with its parents.
    QString makeSongsFolder() const;

    // Writes a song workbook to `path` and closes it: "Varimon XII" with 15 push grips, "Ladění 2" with 15
    // pull grips and an empty "List3", the cursor on C12 of the first sheet.
    static void writeSong(const QString& path);
    // Opens the song through the open command, the user choosing `path`.
    void open(const QString& path);

    // Expects the window in the no-song state.
    void expectNoSong() const;

    FakeUi ui;
    Form1 f;

private:
    QTemporaryDir home_;
    QByteArray previousHome_;
};
