/*
 * Application, Workbooks and Window are light handles around one shared Instance: each call
 * forwards to it, and most first call ensureRunning. Workbooks and Application turn the Book
 * references that Instance hands out into shared pointers through share. Window keeps its book
 * only weakly. createApplication builds a handle through a replaceable factory held in a
 * function-local static, or starts the real component when none is installed.
 */
#include "excel/application.h"

#include "excel/default_path.h"
#include "excel/failure_source.h"
#include "excel/instance.h"
#include "excel/ui/spreadsheet_window.h"
#include "platform/files.h"
#include "platform/ui_services.h"

#include <QApplication>

namespace excel {

namespace {

// Starts the real component; it needs the program's widget application for its window.
Application startComponent() {
    // qobject_cast yields null both when no application object exists and when it is only a core
    // application, so both cases end in CannotCreateObject.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Failure(Failure::CannotCreateObject, failureSource(),
                      QStringLiteral("Tabulky nelze spustit bez grafického prostředí."));
    return Application(std::make_shared<Instance>());
}

ApplicationFactory& installedFactory() {
    // A function-local static, built on first use and empty until setApplicationFactory fills it.
    static ApplicationFactory factory;
    return factory;
}

} // namespace

Workbook Workbooks::open(const QString& path) const {
    // openBook returns a reference; share gives the shared pointer the Workbook handle keeps.
    const Book& book = instance_->openBook(path);
    return Workbook(instance_, instance_->share(book));
}

Workbook Workbooks::add() const {
    const Book& book = instance_->addBook();
    return Workbook(instance_, instance_->share(book));
}

int Workbooks::count() const {
    instance_->ensureRunning();
    return static_cast<int>(instance_->books().size());
}

// The book is held weakly, so this handle does not keep a closed workbook alive; activate finds
// out when it locks.
Window::Window(std::shared_ptr<Instance> instance, std::weak_ptr<Book> book)
    : instance_(std::move(instance)), book_(std::move(book)) {}

void Window::activate() const {
    instance_->ensureRunning();
    const auto book = book_.lock();
    // The workbook closed after this window handle was made.
    if (!book)
        throw Failure(Failure::SubscriptOutOfRange, failureSource(),
                      QStringLiteral("Okno už není otevřeno."));
    instance_->activateBook(*book);
}

Application::Application(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

QString Application::defaultFilePath() const {
    return defaults::filePath();
}

void Application::setDefaultFilePath(const QString& path) const {
    defaults::setFilePath(path);
}

void Application::setVisible(bool visible) const {
    instance_->setVisible(visible);
}

bool Application::isVisible() const {
    return instance_->isVisible();
}

void Application::quit() const {
    instance_->quit();
}

std::optional<QString> Application::getOpenFilename(const QString& filter, const QString& title) const {
    instance_->ensureRunning();
    // The dialog starts in the folder nearestFolder picks for the instance's current folder.
    return ui().openFileName(filter, title, nearestFolder(instance_->currentFolder()));
}

Workbooks Application::workbooks() const {
    instance_->ensureRunning();
    return Workbooks(instance_);
}

Window Application::windows(const QString& name) const {
    instance_->ensureRunning();
    const Book* book = instance_->findBook(name);
    if (!book)
        throw Failure(Failure::SubscriptOutOfRange, failureSource(),
                      QStringLiteral("Okno tohoto jména neexistuje."));
    return Window(instance_, instance_->share(*book));
}

std::shared_ptr<Book> Application::activeBook() const {
    return instance_->share(instance_->activeBook());
}

std::shared_ptr<Sheet> Application::activeSheetData() const {
    const auto book = activeBook();
    // Indexes the active book's sheets with the book's own active index.
    return book->sheets()[book->activeIndex()];
}

Workbook Application::activeWorkbook() const {
    return Workbook(instance_, activeBook());
}

Worksheet Application::activeSheet() const {
    return Worksheet(instance_, activeSheetData());
}

Sheets Application::sheets() const {
    return Sheets(instance_, activeBook());
}

Range Application::activeCell() const {
    const auto sheet = activeSheetData();
    // A one-cell rectangle at the sheet's active row and column.
    return Range(instance_, sheet, CellRect::cell(sheet->activeRow(), sheet->activeColumn()));
}

Range Application::selection() const {
    const auto sheet = activeSheetData();
    return Range(instance_, sheet, sheet->selection());
}

Range Application::range(const QString& address) const {
    // The address is resolved by the active sheet's range, not here.
    return activeSheet().range(address);
}

QWidget* Application::window() const {
    return &instance_->window();
}

void Application::placeBeside(const QWidget& mainWindow) const {
    instance_->placeBeside(mainWindow);
}

Application createApplication() {
    const ApplicationFactory& factory = installedFactory();
    // An empty std::function tests false, so an unset or cleared factory falls back to
    // startComponent.
    return factory ? factory() : startComponent();
}

ApplicationFactory setApplicationFactory(ApplicationFactory factory) {
    // std::exchange stores the new factory and returns the previous one, which lets a test put it
    // back afterwards.
    return std::exchange(installedFactory(), std::move(factory));
}

} // namespace excel
