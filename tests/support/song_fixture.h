#pragma once

#include "platform/variant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// One grip row for a test song: cells by column letter ("A" syllable, "B".."H" tones, "I" direction,
// "M".. basses, "V" fingering, "W" key).
using SongRow = QMap<QString, QString>;

// A grip row from its parts: tones into B.., basses into M.., the direction into I, the key into W.
SongRow grip(const QStringList& tones, const QString& direction, const QStringList& basses = {},
             const QString& key = QStringLiteral("C dur"), const QString& syllable = {},
             const QString& fingering = {});

// A song workbook for tests: the rows written into the first sheet ("Varimon XII") of a new workbook,
// saved as `name` in a temporary songs folder, left open as the open song with the cursor on B1.
// It starts the component when none runs and ends it again when it goes.
class SongFixture {
public:
    explicit SongFixture(const QList<SongRow>& rows, const QString& name = QStringLiteral("Píseň.xls"));
    ~SongFixture();
    SongFixture(const SongFixture&) = delete;
    SongFixture& operator=(const SongFixture&) = delete;

    // The temporary songs folder and the song's file.
    QString folder() const { return folder_.path(); }
    QString path() const;
    // A cell of the song's active sheet by its address ("B3").
    Variant cell(const QString& address) const;
    // Moves the cursor to `address` of the song, as a user would in its window.
    void select(const QString& address) const;

private:
    QTemporaryDir folder_;
    QString name_;
    bool startedComponent_ = false;
};
