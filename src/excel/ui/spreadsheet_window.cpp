/*
 * The main window holds one BookView tab per open workbook and menu commands that act on the
 * active workbook. showBooks rebuilds the tabs from the instance's list on every booksChanged, and
 * choosing a tab activates that workbook in the instance; syncing_ stops tab changes made by
 * showBooks from being taken as the user's choice. Every command goes through run, which turns a
 * Failure into a message box and a false result. Closing the window goes through quitComponent, so
 * each changed workbook is offered for saving first.
 */
#include "excel/ui/spreadsheet_window.h"

#include "excel/instance.h"
#include "excel/ui/book_view.h"
#include "excel/ui/sheet_model.h"
#include "platform/failure.h"
#include "platform/ui_services.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace excel {

namespace {
const QString componentTitle = QStringLiteral("Tonarka Tabulky");
}

SpreadsheetWindow::SpreadsheetWindow(Instance& instance, QWidget* parent)
    : QMainWindow(parent), instance_(instance), bookTabs_(new QTabWidget(this)) {
    setWindowTitle(componentTitle);
    bookTabs_->setDocumentMode(true);
    setCentralWidget(bookTabs_);
    resize(800, 600);
    createMenus();
    connect(&instance_, &Instance::booksChanged, this, &SpreadsheetWindow::showBooks);
    connect(bookTabs_, &QTabWidget::currentChanged, this, &SpreadsheetWindow::onBookTabChosen);
    showBooks();
}

void SpreadsheetWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Soubor"));
    file->addAction(QStringLiteral("&Uložit"), QKeySequence::Save, this,
                    &SpreadsheetWindow::saveActiveWorkbook);
    file->addAction(QStringLiteral("&Zavřít sešit"), QKeySequence::Close, this,
                    &SpreadsheetWindow::closeActiveWorkbook);
    file->addSeparator();
    file->addAction(QStringLiteral("U&končit"), QKeySequence::Quit, this, &SpreadsheetWindow::quitComponent);
    QMenu* sheet = menuBar()->addMenu(QStringLiteral("&List"));
    sheet->addAction(QStringLiteral("&Vložit list"), QKeySequence(Qt::SHIFT | Qt::Key_F11), this,
                     &SpreadsheetWindow::addSheet);
    sheet->addAction(QStringLiteral("&Přejmenovat list..."), this, &SpreadsheetWindow::renameActiveSheet);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Ú&pravy"));
    edit->addAction(QStringLiteral("Vymazat &obsah"), QKeySequence::Delete, this,
                    &SpreadsheetWindow::clearSelectedCells);
}

BookView* SpreadsheetWindow::activeView() const {
    // With the instance stopped or no active workbook, every command that starts from activeView
    // does nothing.
    if (!instance_.isRunning() || !instance_.hasActiveBook())
        return nullptr;
    const Book* active = &instance_.activeBook();
    for (int i = 0; i < bookTabs_->count(); ++i) {
        // The cast relies on every page being a BookView, as showBooks adds them.
        auto* view = static_cast<BookView*>(bookTabs_->widget(i));
        if (&view->book() == active)
            return view;
    }
    return nullptr;
}

void SpreadsheetWindow::showBooks() {
    // removeTab, addTab and setCurrentWidget fire currentChanged; syncing_ keeps onBookTabChosen
    // from activating workbooks in the middle of the rebuild.
    const QScopedValueRollback guard(syncing_, true);
    const auto& books = instance_.books();
    // Walking backwards means removing tab i does not shift the tabs still to be visited.
    for (int i = bookTabs_->count() - 1; i >= 0; --i) {
        auto* view = static_cast<BookView*>(bookTabs_->widget(i));
        const bool open = std::any_of(books.begin(), books.end(),
                                      [view](const auto& book) { return book.get() == &view->book(); });
        if (!open) {
            bookTabs_->removeTab(i);
            // removeTab does not delete the page, so the view is deleted here; its destructor
            // disconnects it from its grid and tabs.
            delete view;
        }
    }
    for (const auto& book : books) {
        int index = -1;
        // When no tab shows this workbook, index stays -1 and a new view is created below.
        for (int i = 0; i < bookTabs_->count(); ++i) {
            if (&static_cast<BookView*>(bookTabs_->widget(i))->book() == book.get())
                index = i;
        }
        if (index < 0) {
            auto* view = new BookView(instance_, *book, bookTabs_);
            connect(&view->sheetTabs(), &QTabBar::tabBarDoubleClicked, this,
                    &SpreadsheetWindow::renameActiveSheet);
            index = bookTabs_->addTab(view, book->name());
        }
        // Existing tabs are renamed too, because a workbook's name can change after it is saved
        // under another name.
        bookTabs_->setTabText(index, book->name());
    }
    BookView* active = activeView();
    if (active)
        bookTabs_->setCurrentWidget(active);
    // For example, "Sešit1 - Tonarka Tabulky"; when no workbook is active, the title is the
    // component title alone.
    setWindowTitle(active ? active->book().name() + QStringLiteral(" - ") + componentTitle : componentTitle);
}

void SpreadsheetWindow::onBookTabChosen(int index) {
    if (syncing_ || index < 0)
        return;
    auto* view = static_cast<BookView*>(bookTabs_->widget(index));
    run([&] { instance_.activateBook(view->book()); });
}

template <typename Command> bool SpreadsheetWindow::run(Command command) {
    try {
        command();
        return true;
    } catch (const Failure& failure) {
        // Only Failure is caught; any other exception propagates to the caller.
        msgBox(failure.description(), msg::Icon::Exclamation, failure.source());
        return false;
    }
}

bool SpreadsheetWindow::offerSave(Book& book) {
    if (!book.isModified())
        return true;
    const msg::Answer answer = msgBox(QStringLiteral("Chcete uložit změny v sešitu \"%1\"?").arg(book.name()),
                                      msg::Buttons::YesNoCancel, msg::Icon::Question, componentTitle);
    if (answer == msg::Answer::Cancel)
        return false;
    // Cancel stops. No goes on without saving. Yes goes on only when the save succeeds, so a
    // failed save also stops a close or a quit.
    return answer == msg::Answer::No || run([&] { instance_.saveBook(book); });
}

void SpreadsheetWindow::saveActiveWorkbook() {
    if (BookView* view = activeView())
        run([&] { instance_.saveBook(view->book()); });
}

bool SpreadsheetWindow::closeActiveWorkbook() {
    BookView* view = activeView();
    if (!view)
        return true;
    Book& book = view->book();
    // The workbook is closed only after offerSave lets the close go on.
    return offerSave(book) && run([&] { instance_.closeBook(book); });
}

bool SpreadsheetWindow::quitComponent() {
    if (!instance_.isRunning())
        return true;
    // The loop runs over a copy, so changes to the instance's list during the prompts cannot
    // invalidate it. The first cancel stops everything, and workbooks saved before it stay saved.
    for (const auto& book : std::vector(instance_.books())) {
        if (!offerSave(*book))
            return false;
    }
    // The instance quits only after every changed workbook has been saved or declined.
    return run([&] { instance_.quit(); });
}

void SpreadsheetWindow::renameActiveSheet() {
    BookView* view = activeView();
    if (!view)
        return;
    Sheet& sheet = view->book().activeSheet();
    const auto name =
        ui().inputBox(QStringLiteral("Název listu:"), QStringLiteral("Přejmenovat list"), sheet.name());
    // The optional is empty when the user cancels the input box, and then nothing is renamed.
    if (name)
        run([&] { instance_.renameSheet(sheet, *name); });
}

void SpreadsheetWindow::addSheet() {
    if (BookView* view = activeView())
        run([&] { instance_.addSheet(view->book()); });
}

void SpreadsheetWindow::clearSelectedCells() {
    BookView* view = activeView();
    if (!view)
        return;
    Sheet* sheet = view->model().sheet();
    run([&] {
        // A selection can hold several separate ranges, and each is cleared as its own 1-based
        // rectangle; model rows 0 to 2 of column 1 clear B1:B3. A failure stops the loop, so
        // ranges cleared before it stay cleared.
        for (const QItemSelectionRange& part : view->grid().selectionModel()->selection())
            instance_.clearCells(*sheet,
                                 {part.top() + 1, part.left() + 1, part.bottom() + 1, part.right() + 1});
    });
}

void SpreadsheetWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the user cancels or a save or the quit fails.
    if (quitComponent())
        event->accept();
    else
        event->ignore();
}

} // namespace excel
