/*
 * Workbook is a handle that holds the instance strongly and its Book weakly. Each call first
 * checks that the instance is running and that the book still exists, throwing an ObjectMissing
 * failure when it does not, and then forwards to the instance or reads the book. A handle
 * therefore stays usable as an object after its workbook is closed, and only its calls fail.
 */
#include "excel/workbook.h"

#include "excel/failure_source.h"
#include "excel/instance.h"

namespace excel {

Workbook::Workbook(std::shared_ptr<Instance> instance, std::weak_ptr<Book> book)
    : instance_(std::move(instance)), book_(std::move(book)) {}

Book& Workbook::book() const {
    // The running check comes first, so a stopped instance is reported before a missing workbook.
    instance_->ensureRunning();
    const auto book = book_.lock();
    if (!book)
        throw Failure(Failure::ObjectMissing, failureSource(), QStringLiteral("Sešit už není otevřen."));
    return *book;
}

QString Workbook::name() const {
    return book().name();
}

QString Workbook::fullName() const {
    return book().path();
}

void Workbook::save() const {
    instance_->saveBook(book());
}

void Workbook::close() const {
    instance_->closeBook(book());
}

void Workbook::saveAs(const QString& filename, int fileFormat, const QString& password,
                      const QString& writeResPassword, bool readOnlyRecommended, bool createBackup) const {
    Book& target = book();
    // Any other format, either password, the read-only recommendation or a backup is refused
    // before anything is written.
    if ((fileFormat != workbookNormal && fileFormat != excel8) || !password.isEmpty() ||
        !writeResPassword.isEmpty() || readOnlyRecommended || createBackup)
        throw Failure(Failure::ApplicationDefined, failureSource(),
                      QStringLiteral("Sešit lze uložit jen jako obyčejný sešit bez hesla."));
    instance_->saveBookAs(target, filename);
}

Sheets Workbook::sheets() const {
    // Sheets receives the weak reference, not the book, so it checks again on each of its own
    // calls.
    return Sheets(instance_, book_);
}

Worksheet Workbook::activeSheet() const {
    const Book& owner = book();
    // activeIndex is used as a 0-based position in the book's sheet list.
    return Worksheet(instance_, owner.sheets()[owner.activeIndex()]);
}

} // namespace excel
