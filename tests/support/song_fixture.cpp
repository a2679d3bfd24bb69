/*
 * Builds song workbooks for tests. grip turns tones, basses and labels into a map from column
 * letter to text. SongFixture writes the rows to the first sheet of a new workbook, saves it in
 * its temporary folder, and stores the workbook's name in Module1::NazevSkladby as the open song.
 * It starts the component only when none is running, and records that in startedComponent_, so the
 * destructor quits only a component it started; otherwise it closes just its own workbook. cell
 * and select activate the song's window first.
 */
#include "support/song_fixture.h"

#include "excel/range.h"
#include "excel/workbook.h"
#include "excel/worksheet.h"
#include "song/module1.h"

#include <QDir>

namespace {
QString columnLetter(int index) {
    // Index 1 gives "B" and index 12 gives "M".
    return QString(QLatin1Char(static_cast<char>('A' + index)));
}
} // namespace

SongRow grip(const QStringList& tones, const QString& direction, const QStringList& basses,
             const QString& key, const QString& syllable, const QString& fingering) {
    SongRow row;
    // An empty part gets no cell, so that column stays blank.
    if (!syllable.isEmpty())
        row.insert(QStringLiteral("A"), syllable);
    for (int i = 0; i < tones.size(); ++i)
        row.insert(columnLetter(1 + i), tones[i]);
    if (!direction.isEmpty())
        row.insert(QStringLiteral("I"), direction);
    for (int i = 0; i < basses.size(); ++i)
        row.insert(columnLetter(12 + i), basses[i]);
    if (!fingering.isEmpty())
        row.insert(QStringLiteral("V"), fingering);
    if (!key.isEmpty())
        row.insert(QStringLiteral("W"), key);
    return row;
}

SongFixture::SongFixture(const QList<SongRow>& rows, const QString& name) : name_(name) {
    if (!Module1::AplikaceExcel) {
        Module1::AplikaceExcel = excel::createApplication();
        startedComponent_ = true;
    }
    excel::Application& app = aplikaceExcel();
    const excel::Workbook book = app.workbooks().add();
    app.activeSheet().setName(QStringLiteral("Varimon XII"));
    // Rows go to sheet rows r + 1, with the columns written in map order. For example, the first
    // row's "B" entry goes to B1.
    for (int r = 0; r < rows.size(); ++r)
        for (auto cell = rows[r].begin(); cell != rows[r].end(); ++cell)
            app.range(cell.key() + QString::number(r + 1)).setValue(cell.value());
    book.saveAs(path());
    // The cursor is moved after saving, so it affects the open workbook, not the saved file.
    app.range(QStringLiteral("B1")).select();
    Module1::NazevSkladby = book.name();
}

SongFixture::~SongFixture() {
    Module1::NazevSkladby.clear();
    // If the test ended the component itself, there is nothing left to close.
    if (!Module1::AplikaceExcel)
        return;
    if (startedComponent_) {
        Module1::AplikaceExcel->quit();
        Module1::AplikaceExcel.reset();
        return;
    }
    try {
        // Activating the song's window makes activeWorkbook the fixture's song, so only that
        // workbook is closed.
        Module1::AplikaceExcel->windows(name_).activate();
        Module1::AplikaceExcel->activeWorkbook().close();
    } catch (const Failure&) {
        // The test closed the song itself.
    }
}

QString SongFixture::path() const {
    return QDir(folder_.path()).filePath(name_);
}

Variant SongFixture::cell(const QString& address) const {
    // Activation comes first, so the read targets this song even if the test switched to another
    // workbook.
    aplikaceExcel().windows(name_).activate();
    return aplikaceExcel().range(address).value();
}

void SongFixture::select(const QString& address) const {
    aplikaceExcel().windows(name_).activate();
    aplikaceExcel().range(address).select();
}
