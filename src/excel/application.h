#pragma once

#include "excel/range.h"
#include "excel/workbook.h"
#include "excel/worksheet.h"
#include "platform/failure.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace excel {

class Instance;

// The open workbooks of the component.
class Workbooks {
public:
    explicit Workbooks(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

    // Opens an .xls file and makes it the active workbook (a relative path lies in the current folder);
    // failure 1004 for a file that cannot be read as a workbook.
    Workbook open(const QString& path) const;
    // Adds a new workbook with the sheets "List1", "List2", "List3" and makes it the active one.
    Workbook add() const;
    int count() const;

private:
    std::shared_ptr<Instance> instance_;
};

// The window of one open workbook, found by the workbook's name.
class Window {
public:
    Window(std::shared_ptr<Instance> instance, std::weak_ptr<Book> book);

    // Makes its workbook the active one, with its own active sheet and cell.
    void activate() const;

private:
    std::shared_ptr<Instance> instance_;
    std::weak_ptr<Book> book_;
};

// The spreadsheet component as the program drives it. Every call fails with 91 once the component has quit
// (by the program or by the user in its window); the default file path alone stays readable and settable.
class Application {
public:
    explicit Application(std::shared_ptr<Instance> instance);

    // The stored default file path, shared by every instance and kept after quitting.
    QString defaultFilePath() const;
    void setDefaultFilePath(const QString& path) const;

    void setVisible(bool visible) const;
    bool isVisible() const;
    void quit() const;
    // Asks the user for a file to open ("Excel Files,*.xls"); nothing when the user cancels.
    std::optional<QString> getOpenFilename(const QString& filter, const QString& title) const;

    Workbooks workbooks() const;
    // The window of the open workbook of that name; failure 9 when no workbook of that name is open.
    Window windows(const QString& name) const;

    // The active workbook, its active sheet, its sheets, active cell and selection; failure 91 when no
    // workbook is open.
    Workbook activeWorkbook() const;
    Worksheet activeSheet() const;
    Sheets sheets() const;
    Range activeCell() const;
    Range selection() const;
    // A range of the active sheet by its address ("B12", "B1:B500").
    Range range(const QString& address) const;

    // The component's window; placeBeside puts it next to the program's main window without covering it.
    QWidget* window() const;
    void placeBeside(const QWidget& mainWindow) const;

    // The instance behind this handle, for the component's own window and tests.
    Instance& instance() const { return *instance_; }

private:
    std::shared_ptr<Book> activeBook() const;
    std::shared_ptr<Sheet> activeSheetData() const;

    std::shared_ptr<Instance> instance_;
};

// Makes the application objects; tests put one in place that fails with 429.
using ApplicationFactory = std::function<Application()>;

// Starts a new instance of the component through the factory in place; failure 429 when it cannot start.
Application createApplication();
// Puts `factory` in place (an empty one restores the real component); returns the one it replaced.
ApplicationFactory setApplicationFactory(ApplicationFactory factory);

} // namespace excel
