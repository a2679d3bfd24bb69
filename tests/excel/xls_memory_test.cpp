#include "excel/format/xls_file.h"
#include "song_books.h"
#include "xls_process.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace excel;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif

constexpr qsizetype megabytes = 1024 * 1024;

QString fixturePath(const char* name) {
    return QStringLiteral(TONARKA_FIXTURES_DIR "/") + QString::fromUtf8(name);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The arguments of a call whose process may grow by `limit` megabytes more, as `ulimit -v` sets it.
QStringList withinMemory(int limit, const QStringList& call) {
    return QStringList{QStringLiteral("--memory"), QString::number(limit)} + call;
}

class XlsMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (addressSanitizer)
            GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a limit";
    }
};

} // namespace

// A sheet entry whose substream would start far beyond the stream asks for no memory on its account.
TEST_F(XlsMemory, SheetEntryBeyondTheStreamIsRefusedAsDamaged) {
    const Called ended =
        callXls(withinMemory(1024, {QStringLiteral("open"), fixturePath("sheet_offset_beyond_stream.xls")}));
    EXPECT_EQ(ended.ending, Ending::Failure1004);
    EXPECT_EQ(ended.description.toStdString(), "Sešit je poškozený.");
}

// Running out of memory while opening or saving refuses the workbook with failure 1004 and leaves the file.
TEST_F(XlsMemory, OutOfMemoryIsFailure1004AndTheFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    xls::save(*makeSongBook(1, 20000, 20), path);
    const QByteArray before = contents(path);
    ASSERT_GT(before.size(), 4 * megabytes);

    const QStringList calls[] = {
        {QStringLiteral("open"), path},
        {QStringLiteral("save"), path, QStringLiteral("nové")},
    };
    for (const QStringList& call : calls) {
        const Called ended = callXls(withinMemory(1, call));
        EXPECT_EQ(ended.ending, Ending::Failure1004) << call.first().toStdString();
        EXPECT_EQ(ended.description.toStdString(), "Na sešit nestačí paměť.") << call.first().toStdString();
        EXPECT_EQ(contents(path), before) << call.first().toStdString();
    }
}
