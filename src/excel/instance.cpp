#include "excel/instance.h"

#include "excel/default_path.h"
#include "excel/failure_source.h"
#include "excel/format/replace_file.h"
#include "excel/format/xls_file.h"
#include "excel/lock_file.h"
#include "excel/name_follower.h"
#include "excel/read_only.h"
#include "excel/rescue.h"
#include "excel/ui/spreadsheet_window.h"
#include "platform/files.h"
#include "platform/ui_services.h"
#include "platform/window_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace excel {

namespace {

// The longest text a cell holds.
constexpr int maxCellText = 32767;
// The longest name a sheet can have.
constexpr int maxSheetName = 31;
// The narrowest the window stands beside the main window.
constexpr int minWindowWidth = 320;

[[noreturn]] void fail(int number, const QString& description = {}) {
    throw Failure(number, failureSource(), description);
}

// The full path a file name stands for: a name without a folder lies in `folder`; ".xls" is added when
// missing.
QString workbookPath(const QString& fileName, const QString& folder) {
    QString path = QFileInfo(fileName).isRelative() ? QDir(folder).filePath(fileName) : fileName;
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QLatin1String(".xls");
    return QFileInfo(path).absoluteFilePath();
}

// True when `path` is the workbook's own file.
bool isOwnFile(const Book& book, const QString& path) {
    return !book.path().isEmpty() && endOfLinks(path) == endOfLinks(book.path());
}

// Writes the workbook to the file at `fullPath`; failure 1004 for its own file when it was opened read-only,
// for a file that another program changed since it was read or saved here (another file: since this save
// began, or one that is there now and was not then), or for a file that may not be written. The stamp of the
// file written.
files::FileStamp write(const Book& book, const QString& fullPath) {
    const bool ownFile = isOwnFile(book, fullPath);
    if (ownFile && book.isReadOnly())
        fail(Failure::ApplicationDefined, QStringLiteral("Soubor je otevřen jen pro čtení."));
    return xls::save(book, fullPath,
                     ownFile ? book.fileStamp()
                             : files::stampOf(QFile::encodeName(fullPath)).value_or(files::noFile));
}

// The folders where a workbook of the file `path` whose changes no one can place may keep them, in the order
// tried: its own folder, the component's folder, the program's data folder and the temporary folder.
QStringList placesForChanges(const QString& path, const QString& currentFolder) {
    QStringList folders{QFileInfo(path).absolutePath(), currentFolder,
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QDir::tempPath()};
    for (QString& folder : folders)
        folder = QDir::cleanPath(folder);
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

// True when a sheet may be given this name.
bool isValidSheetName(const QString& name) {
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    if (name.isEmpty() || name.size() > maxSheetName || name.startsWith(QLatin1Char('\'')) ||
        name.endsWith(QLatin1Char('\'')))
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

} // namespace

Instance::Instance() : currentFolder_(defaults::filePath()) {}

Instance::~Instance() {
    delete window_.data();
}

void Instance::ensureRunning() const {
    if (!running_)
        fail(Failure::ObjectMissing, QStringLiteral("Aplikace byla ukončena."));
}

Book& Instance::activeBook() const {
    ensureRunning();
    if (!active_)
        fail(Failure::ObjectMissing, QStringLiteral("Není otevřen žádný sešit."));
    return *active_;
}

std::shared_ptr<Book> Instance::share(const Book& book) const {
    for (const auto& open : books_) {
        if (open.get() == &book)
            return open;
    }
    return {};
}

Book* Instance::findBook(const QString& name) const {
    for (const auto& book : books_) {
        if (book->name().compare(name, Qt::CaseInsensitive) == 0)
            return book.get();
    }
    return nullptr;
}

Book& Instance::openBook(const QString& path) {
    ensureRunning();
    const QString fullPath =
        QFileInfo(QFileInfo(path).isRelative() ? QDir(currentFolder_).filePath(path) : path)
            .absoluteFilePath();
    for (const auto& book : books_) {
        if (book->path() == fullPath) {
            activateBook(*book);
            return *book;
        }
    }
    if (findBook(QFileInfo(fullPath).fileName()))
        fail(Failure::ApplicationDefined, QStringLiteral("Sešit stejného jména je už otevřen."));
    // Marked before anyone is asked: of two copies opening the file at once, one finds the other's mark.
    auto mark = std::make_unique<LockFile>(fullPath);
    bool openReadOnly = false;
    if (const std::optional<LockHolder> holder = mark->marks() ? std::nullopt : LockFile::holder(fullPath);
        holder && !holder->ours) {
        openReadOnly = readOnly::askOpenReadOnly(fullPath, *holder);
        // The end of the session closed the question: the song is left to the program that uses it.
        if (!isAttended())
            fail(Failure::ApplicationDefined, QStringLiteral("Píseň je používána."));
    }
    books_.push_back(xls::load(fullPath));
    active_ = books_.back().get();
    active_->setReadOnly(openReadOnly);
    locks_[active_] = std::move(mark);
    Q_EMIT booksChanged();
    if (!openReadOnly && files::isWriteProtected(fullPath))
        readOnly::tellWriteProtected(fullPath);
    return *active_;
}

Book& Instance::addBook() {
    ensureRunning();
    QString name;
    do {
        name = QStringLiteral("Sešit%1").arg(++newBooks_);
    } while (findBook(name));
    auto book = std::make_shared<Book>(name);
    for (int i = 1; i <= 3; ++i)
        book->insertSheet(i - 1, QStringLiteral("List%1").arg(i));
    books_.push_back(book);
    active_ = book.get();
    Q_EMIT booksChanged();
    return *active_;
}

void Instance::activateBook(Book& book) {
    ensureRunning();
    if (active_ == &book)
        return;
    active_ = &book;
    Q_EMIT booksChanged();
}

void Instance::closeBook(Book& book) {
    ensureRunning();
    const auto keep = share(book);
    std::erase(books_, keep);
    locks_.erase(&book);
    if (active_ == &book)
        active_ = books_.empty() ? nullptr : books_.back().get();
    Q_EMIT booksChanged();
}

void Instance::saveBook(Book& book) {
    ensureRunning();
    if (book.path().isEmpty()) {
        saveBookAs(book, book.name());
        return;
    }
    try {
        book.setFileStamp(write(book, book.path()));
    } catch (const Failure& refused) {
        // A workbook without changes loses nothing by staying as its file has it.
        if (book.isModified())
            saveElsewhere(book, refused);
        return;
    }
    book.setModified(false);
}

void Instance::saveBookAs(Book& book, const QString& path) {
    ensureRunning();
    const QString fullPath = workbookPath(path, currentFolder_);
    const Book* sameName = findBook(QFileInfo(fullPath).fileName());
    if (sameName && sameName != &book)
        fail(Failure::ApplicationDefined, QStringLiteral("Sešit stejného jména je už otevřen."));
    if (!isOwnFile(book, fullPath)) {
        if (const std::optional<LockHolder> holder = LockFile::holder(fullPath); holder && !holder->ours)
            fail(Failure::ApplicationDefined, readOnly::inUse(*holder));
    }
    goOnAs(book, fullPath, write(book, fullPath));
}

void Instance::goOnAs(Book& book, const QString& fullPath, const files::FileStamp& stamp) {
    book.setPath(fullPath);
    book.setReadOnly(false);
    book.setModified(false);
    book.setFileStamp(stamp);
    lock(book);
    Q_EMIT booksChanged();
}

void Instance::saveElsewhere(Book& book, const Failure& refused) {
    const QString oldName = book.name();
    if (isAttended())
        saveUnderChosenName(book, refused);
    else
        saveUnderFreeName(book, refused);
    followName(oldName, book.name());
}

void Instance::saveUnderChosenName(Book& book, Failure refused) {
    QString refusedPath = book.path();
    for (;;) {
        const std::optional<QString> chosen = readOnly::askOtherName(refusedPath, refused.description());
        if (!chosen) {
            if (isAttended())
                throw refused;
            // The end of the session closed the offer or its dialog: no one chooses any more.
            saveUnderFreeName(book, refused);
            return;
        }
        try {
            saveBookAs(book, *chosen);
            return;
        } catch (const Failure& again) {
            refusedPath = workbookPath(*chosen, currentFolder_);
            refused = again;
        }
    }
}

void Instance::saveUnderFreeName(Book& book, const Failure& refused) {
    const QString songFolder = QFileInfo(book.path()).absolutePath();
    for (const QString& folder : placesForChanges(book.path(), currentFolder_)) {
        // The other folders are made when missing (a player who never made a song has no songs folder yet);
        // a song's own folder that is gone is not made again.
        if (folder != songFolder || folder == QDir::cleanPath(currentFolder_))
            QDir().mkpath(folder);
        try {
            for (int copy = 1;; ++copy) {
                const QString path = rescue::copyPath(folder, book.name(), copy);
                // Names in use are passed over before anything is written; one that another copy takes
                // meanwhile the save itself passes over, as it never replaces a file.
                if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                    continue;
                if (const std::optional<files::FileStamp> stamp = xls::saveNew(book, path)) {
                    // Remembered before any window hears of it: a lost display ends the process there.
                    rescue::remember(path);
                    goOnAs(book, path, *stamp);
                    return;
                }
            }
        } catch (const Failure&) {
            // The next folder, if any.
        }
    }
    rescue::rememberLost(book.path());
    throw refused;
}

void Instance::selectSheet(Sheet& sheet) {
    ensureRunning();
    Book& book = *sheet.book();
    const int index = book.indexOf(&sheet);
    if (book.activeIndex() == index)
        return;
    book.setActiveIndex(index);
    Q_EMIT sheetsChanged(&book);
}

Sheet& Instance::addSheet(Book& book) {
    ensureRunning();
    if (book.sheetCount() >= maxSheets)
        fail(Failure::ApplicationDefined, QStringLiteral("Sešit už má tolik listů, kolik jich může mít."));
    int number = book.sheetCount() + 1;
    const auto taken = [&](const QString& name) {
        for (const auto& sheet : book.sheets()) {
            if (sheet->name().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    while (taken(QStringLiteral("List%1").arg(number)))
        ++number;
    const int index = book.activeIndex() + 1;
    Sheet& sheet = book.insertSheet(index, QStringLiteral("List%1").arg(number));
    book.setActiveIndex(index);
    book.setModified(true);
    Q_EMIT sheetsChanged(&book);
    return sheet;
}

void Instance::renameSheet(Sheet& sheet, const QString& name) {
    ensureRunning();
    if (!isValidSheetName(name))
        fail(Failure::ApplicationDefined, QStringLiteral("Takový název listu nelze použít."));
    for (const auto& other : sheet.book()->sheets()) {
        if (other.get() != &sheet && other->name().compare(name, Qt::CaseInsensitive) == 0)
            fail(Failure::ApplicationDefined, QStringLiteral("List toho jména už v sešitu je."));
    }
    sheet.setName(name);
    sheet.book()->setModified(true);
    Q_EMIT sheetsChanged(sheet.book());
}

void Instance::lock(const Book& book) {
    auto& held = locks_[&book];
    if (!held || held->path() != LockFile::pathFor(book.path()))
        held = std::make_unique<LockFile>(book.path());
}

void Instance::markModified(Sheet& sheet) {
    sheet.book()->setModified(true);
}

void Instance::setCell(Sheet& sheet, int row, int column, const Variant& value) {
    fillCells(sheet, CellRect::cell(row, column), value);
}

void Instance::fillCells(Sheet& sheet, const CellRect& rect, const Variant& value) {
    ensureRunning();
    if (value.isText() && value.toText().size() > maxCellText)
        fail(Failure::ApplicationDefined, QStringLiteral("Text je pro buňku příliš dlouhý."));
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        for (int column = rect.firstColumn; column <= rect.lastColumn; ++column)
            sheet.setValue(row, column, value);
    }
    markModified(sheet);
    Q_EMIT cellsChanged(&sheet, rect);
}

void Instance::clearCells(Sheet& sheet, const CellRect& rect) {
    ensureRunning();
    sheet.clear(rect);
    markModified(sheet);
    Q_EMIT cellsChanged(&sheet, rect);
}

void Instance::select(Sheet& sheet, const CellRect& rect, int row, int column) {
    ensureRunning();
    if (sheet.selection() == rect && sheet.activeRow() == row && sheet.activeColumn() == column)
        return;
    sheet.select(rect, row, column);
    Q_EMIT selectionChanged(&sheet);
}

void Instance::quit() {
    ensureRunning();
    running_ = false;
    locks_.clear();
    books_.clear();
    active_ = nullptr;
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
}

void Instance::abandonWindow() {
    if (!window_)
        return;
    disconnect(this, nullptr, window_, nullptr);
    for (QObject* part : window_->findChildren<QObject*>())
        disconnect(this, nullptr, part, nullptr);
    window_.clear();
}

void Instance::setVisible(bool visible) {
    ensureRunning();
    if (visible)
        window().show();
    else if (window_)
        window_->hide();
}

bool Instance::isVisible() const {
    return running_ && window_ && window_->isVisible();
}

SpreadsheetWindow& Instance::window() {
    ensureRunning();
    if (!window_)
        window_ = new SpreadsheetWindow(*this);
    return *window_;
}

void Instance::placeBeside(const QWidget& mainWindow) {
    SpreadsheetWindow& spreadsheet = window();
    windowFrame::waitForFrame(spreadsheet);
    windowFrame::setFrame(spreadsheet, windowFrame::besideFrame(windowFrame::availableArea(mainWindow),
                                                                mainWindow.frameGeometry(), minWindowWidth));
}

} // namespace excel
