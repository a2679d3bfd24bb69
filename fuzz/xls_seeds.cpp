#include "excel/format/compound_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

// Writes seeds for the .xls fuzzer that the fixtures do not give: the workbook of a song with so many
// streams beside it that its file has as many directory entries as a file may have, and with one more.
// Usage: xls_seeds <song.xls> <folder>
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xls_seeds <song.xls> <folder>\n");
        return 2;
    }
    QFile song(QFile::decodeName(argv[1]));
    if (!song.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = song.readAll();
    const auto stream = excel::compound::readWorkbookStream(bytes);
    if (!stream)
        return 1;
    // Beside the root and the workbook.
    for (const std::uint32_t count : {excel::compound::maxEntries - 2, excel::compound::maxEntries - 1}) {
        excel::compound::Entry others{{}, true, {}, {}, {}};
        for (std::uint32_t i = 0; i < count; ++i)
            others.children.push_back({"s" + QByteArray::number(i), false, {}, {}, {}});
        const auto file = excel::compound::writeWorkbookFile(stream->bytes, others);
        QFile seed(QDir(QFile::decodeName(argv[2])).filePath(QStringLiteral("seed-streams-%1").arg(count)));
        if (!file || !seed.open(QIODevice::WriteOnly) || seed.write(*file) != file->size())
            return 1;
    }
    return 0;
}
