/*
 * Converts between .xls bytes or files and Book objects, and turns every failure on the way into a
 * Failure of kind ApplicationDefined with a description in words. decode takes the workbook stream
 * out of the compound file and parses it, while encode writes the stream and packs it together
 * with the other streams the book kept. load and the two save functions add the file access around
 * these. withinMemory wraps each entry point, so running out of memory also becomes such a
 * refusal.
 */
#include "excel/format/xls_file.h"

#include "excel/failure_source.h"
#include "excel/format/biff_records.h"
#include "excel/format/compound_file.h"
#include "excel/format/replace_file.h"
#include "excel/format/workbook_reader.h"
#include "excel/format/workbook_writer.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <new>

namespace excel::xls {

namespace {

// Every refusal in this file goes through here, so all of them share one failure number and
// source.
[[noreturn]] void refuse(const QString& description) {
    throw Failure(Failure::ApplicationDefined, failureSource(), description);
}

// Refuses a workbook whose file is damaged.
[[noreturn]] void refuseDamaged() {
    refuse(QStringLiteral("Sešit je poškozený."));
}

// Runs `work`; running out of memory on the way refuses the workbook, and the program goes on.
template <typename Work> auto withinMemory(Work work) {
    // When withinMemory calls nest (load calls decode, save calls encode), the innermost catch
    // turns bad_alloc into a refusal, and the outer ones let that Failure pass.
    try {
        return work();
    } catch (const std::bad_alloc&) {
        refuse(QStringLiteral("Na sešit nestačí paměť."));
    }
}

} // namespace

std::unique_ptr<Book> decode(QByteArrayView file, const QString& name) {
    return withinMemory([&] {
        // A damaged container and bad BIFF data get the same refusal; a Failure thrown by refuse
        // inside is not caught here.
        try {
            auto stream = compound::readWorkbookStream(file);
            if (!stream)
                refuse(QStringLiteral("Soubor není sešit."));
            return readWorkbookStream(stream->bytes, name, std::move(stream->others));
        } catch (const compound::DamagedFile&) {
            refuseDamaged();
        } catch (const biff::BadData&) {
            refuseDamaged();
        }
    });
}

QByteArray encode(const Book& book) {
    return withinMemory([&] {
        const auto file = compound::writeWorkbookFile(
            writeWorkbookStream(book), book.kept() ? book.kept()->otherStreams : compound::Entry());
        if (!file)
            refuse(QStringLiteral("Sešit nelze sestavit."));
        return *file;
    });
}

std::unique_ptr<Book> load(const QString& path) {
    return withinMemory([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            refuse(QStringLiteral("Soubor nelze otevřít."));
        // The stamp comes from the handle opened for reading, so it describes the file whose bytes
        // follow.
        const std::optional<files::FileStamp> stamp = files::stampOf(file.handle());
        const QByteArray bytes = file.readAll();
        auto book = decode(bytes, QFileInfo(path).fileName());
        book->setPath(QFileInfo(path).absoluteFilePath());
        book->setFileStamp(stamp);
        return book;
    });
}

files::FileStamp save(const Book& book, const QString& path, const std::optional<files::FileStamp>& known) {
    // Checked before encoding, so a write-protected file is refused without building its bytes.
    if (files::isWriteProtected(path))
        refuse(QStringLiteral("Soubor je chráněn proti zápisu."));
    return withinMemory([&] {
        const files::Outcome outcome = files::replaceFile(path, encode(book), known);
        if (outcome.refusal)
            refuse(refusalReason(*outcome.refusal));
        return outcome.written;
    });
}

std::optional<files::FileStamp> saveNew(const Book& book, const QString& path) {
    return withinMemory([&]() -> std::optional<files::FileStamp> {
        const files::Outcome outcome = files::createFile(path, encode(book));
        if (!outcome.refusal)
            return outcome.written;
        // A name that is already taken gives nothing, so the caller can try another; every other
        // refusal throws.
        if (outcome.refusal->step == files::Step::Replace && outcome.refusal->error == EEXIST)
            return std::nullopt;
        refuse(refusalReason(*outcome.refusal));
    });
}

QString refusalReason(const files::Refusal& refusal) {
    // The step is tested before the error code, so a changed file wins over any errno. EACCES or
    // EPERM at other steps falls through to the general message.
    if (refusal.step == files::Step::Changed)
        return QStringLiteral("Píseň mezitím změnil jiný program.");
    if (refusal.step == files::Step::Link || refusal.error == ELOOP)
        return QStringLiteral("Odkaz na píseň nevede k žádnému souboru.");
    switch (refusal.error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Na disku není dost místa.");
    case EROFS:
        return QStringLiteral("Disk je jen pro čtení.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Složka písně už neexistuje.");
    case ENAMETOOLONG:
        return QStringLiteral("Název souboru je příliš dlouhý.");
    case EACCES:
    case EPERM:
        if (refusal.step == files::Step::Create)
            return QStringLiteral("Složka písně nepřijímá nové soubory.");
        if (refusal.step == files::Step::Replace)
            return QStringLiteral("Složka nedovoluje soubor nahradit.");
        break;
    default:
        break;
    }
    return QStringLiteral("Soubor nelze uložit.");
}

} // namespace excel::xls
