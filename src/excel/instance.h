#pragma once

#include "excel/format/book.h"
#include "platform/failure.h"

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace excel {

class LockFile;
class SpreadsheetWindow;

// The running spreadsheet component: its open workbooks, the active one, its window. Every change made by
// the program or by the user in the window goes through here and is announced to the window.
class Instance : public QObject {
    Q_OBJECT

public:
    Instance();
    ~Instance() override;

    // Throws failure 91 once the component has quit.
    void ensureRunning() const;
    bool isRunning() const { return running_; }

    const std::vector<std::shared_ptr<Book>>& books() const { return books_; }
    // The active workbook; throws failure 91 when none is open.
    Book& activeBook() const;
    bool hasActiveBook() const { return active_ != nullptr; }
    std::shared_ptr<Book> share(const Book& book) const;
    // The open workbook whose window has that name (any case); nullptr when none.
    Book* findBook(const QString& name) const;
    // The folder that file names without a folder are taken from.
    const QString& currentFolder() const { return currentFolder_; }

    // Opens the workbook file (or activates it when it is open already) and makes it active.
    Book& openBook(const QString& path);
    // Adds a new workbook of three sheets and makes it active.
    Book& addBook();
    void activateBook(Book& book);
    // Closes the workbook without saving it.
    void closeBook(Book& book);
    // Saves the workbook to its file (a new one into the current folder under its name). When its changes
    // cannot be saved there (also where another program changed the file since it was read or saved here),
    // offers to save it under another name (failure 1004 when the user declines); while no one can answer, or
    // once the offer was closed because no one can, saves it under a free name (see saveUnderFreeName). A
    // workbook without changes stays as its file has it.
    void saveBook(Book& book);
    // Saves the workbook to `path` (a bare name goes into the current folder; ".xls" is added when missing);
    // failure 1004 for a file that another program or user marks in use, or that another program (another
    // copy of the component too) writes while this save is under way.
    void saveBookAs(Book& book, const QString& path);

    // Makes the sheet the active sheet of its workbook.
    void selectSheet(Sheet& sheet);
    // Adds a sheet after the active one, named "ListN", and makes it active.
    Sheet& addSheet(Book& book);
    // Renames the sheet; failure 1004 for a name that a sheet cannot have.
    void renameSheet(Sheet& sheet, const QString& name);

    // Writes a cell; failure 1004 for a text longer than a cell holds.
    void setCell(Sheet& sheet, int row, int column, const Variant& value);
    // Writes every cell of the rectangle.
    void fillCells(Sheet& sheet, const CellRect& rect, const Variant& value);
    void clearCells(Sheet& sheet, const CellRect& rect);
    // Selects a rectangle of a sheet with one of its cells active.
    void select(Sheet& sheet, const CellRect& rect, int row, int column);

    // Ends the component: closes every workbook unsaved and its window; afterwards calls fail with 91.
    void quit();
    // Leaves the window to the end of the process without its event loop (the display lost): the component
    // never touches it again.
    void abandonWindow();

    void setVisible(bool visible);
    bool isVisible() const;
    // The component's window, made on first use.
    SpreadsheetWindow& window();
    // Places the window's frame inside the available area of the main window's screen, beside the main
    // window and not over it where there is room.
    void placeBeside(const QWidget& mainWindow);

Q_SIGNALS:
    void cellsChanged(const excel::Sheet* sheet, excel::CellRect rect);
    void selectionChanged(const excel::Sheet* sheet);
    void sheetsChanged(const excel::Book* book);
    void booksChanged();

private:
    void markModified(Sheet& sheet);
    // Saves under another name a workbook whose save to its file was `refused`; the refusal stands when no
    // other name takes it.
    void saveElsewhere(Book& book, const Failure& refused);
    // Saves under names the user chooses, offered again with each refusal, until one is saved or the user
    // declines.
    void saveUnderChosenName(Book& book, Failure refused);
    // Saves under a free name beside the workbook's file, else in the current folder, the program's data
    // folder or the temporary folder (each made when missing), and remembers where, or that no folder took
    // the changes; a name that a file has, also one taken meanwhile by another program, is never replaced.
    void saveUnderFreeName(Book& book, const Failure& refused);
    // The workbook goes on as the file at `fullPath`, which was just written and is as `stamp` has it.
    void goOnAs(Book& book, const QString& fullPath, const files::FileStamp& stamp);
    // Marks the workbook's file in use while it is open here.
    void lock(const Book& book);

    std::vector<std::shared_ptr<Book>> books_;
    Book* active_ = nullptr;
    QString currentFolder_;
    int newBooks_ = 0;
    bool running_ = true;
    QPointer<SpreadsheetWindow> window_;
    std::map<const Book*, std::unique_ptr<LockFile>> locks_;
};

} // namespace excel
