/*
 * Worksheet and Sheets are handles that hold the instance strongly and a sheet or a workbook
 * weakly. On every call they check that the instance runs and that the target still exists, and
 * they turn each refused request into a Failure with a Czech description. Positions given to or
 * returned to callers are 1-based, while the book's sheet list is 0-based.
 */
#include "excel/worksheet.h"

#include "excel/failure_source.h"
#include "excel/instance.h"

namespace excel {

namespace {
// Being noreturn lets a function end on a fail call with no return after it, as item(name) does.
[[noreturn]] void fail(int number, const QString& description) {
    throw Failure(number, failureSource(), description);
}
} // namespace

Worksheet::Worksheet(std::shared_ptr<Instance> instance, std::weak_ptr<Sheet> sheet)
    : instance_(std::move(instance)), sheet_(std::move(sheet)) {}

Sheet& Worksheet::sheet() const {
    instance_->ensureRunning();
    const auto sheet = sheet_.lock();
    if (!sheet)
        fail(Failure::ObjectMissing, QStringLiteral("List už neexistuje."));
    return *sheet;
}

QString Worksheet::name() const {
    return sheet().name();
}

void Worksheet::setName(const QString& name) const {
    instance_->renameSheet(sheet(), name);
}

int Worksheet::index() const {
    Sheet& self = sheet();
    // indexOf is 0-based, so the first sheet reports 1.
    return self.book()->indexOf(&self) + 1;
}

Worksheet Worksheet::next() const {
    Sheet& self = sheet();
    const Book& book = *self.book();
    // position is the 0-based index of the following sheet. The second of three sheets gives 2,
    // which is valid; the third gives 3, equal to the count, which fails.
    const int position = book.indexOf(&self) + 1;
    if (position >= book.sheetCount())
        fail(Failure::ObjectMissing, QStringLiteral("Za posledním listem už žádný není."));
    return Worksheet(instance_, book.sheets()[position]);
}

void Worksheet::select() const {
    Sheet& self = sheet();
    // Only sheets of the active workbook can be selected; selecting a sheet of another workbook
    // fails.
    if (&instance_->activeBook() != self.book())
        fail(Failure::ApplicationDefined, QStringLiteral("Vybírat lze jen listy aktivního sešitu."));
    instance_->selectSheet(self);
}

Range Worksheet::range(const QString& address) const {
    // Called only for its checks, so a stopped instance or a removed sheet fails before the
    // address is parsed.
    sheet();
    const auto rect = parseAddress(address);
    if (!rect)
        fail(Failure::ApplicationDefined, QStringLiteral("Neplatná adresa oblasti."));
    // Range receives the weak reference, so it also checks the sheet on later calls.
    return Range(instance_, sheet_, *rect);
}

Sheets::Sheets(std::shared_ptr<Instance> instance, std::weak_ptr<Book> book)
    : instance_(std::move(instance)), book_(std::move(book)) {}

Book& Sheets::book() const {
    instance_->ensureRunning();
    const auto book = book_.lock();
    if (!book)
        fail(Failure::ObjectMissing, QStringLiteral("Sešit už není otevřen."));
    return *book;
}

int Sheets::count() const {
    return book().sheetCount();
}

Worksheet Sheets::item(int index) const {
    const Book& owner = book();
    // With three sheets, 1 to 3 are accepted, and 0 or 4 fail with SubscriptOutOfRange.
    if (index < 1 || index > owner.sheetCount())
        fail(Failure::SubscriptOutOfRange, QStringLiteral("List s tímto číslem neexistuje."));
    return Worksheet(instance_, owner.sheets()[index - 1]);
}

Worksheet Sheets::item(const QString& name) const {
    for (const auto& sheet : book().sheets()) {
        // Names are compared without regard to case, and the first match in sheet order wins.
        if (sheet->name().compare(name, Qt::CaseInsensitive) == 0)
            return Worksheet(instance_, sheet);
    }
    fail(Failure::SubscriptOutOfRange, QStringLiteral("List tohoto jména neexistuje."));
}

} // namespace excel
