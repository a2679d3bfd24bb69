#pragma once

#include <QMainWindow>

class QTabWidget;

namespace excel {

class Book;
class BookView;
class Instance;

// The component's window: a tab per open workbook, and the commands a user has on workbooks and sheets.
class SpreadsheetWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SpreadsheetWindow(Instance& instance, QWidget* parent = nullptr);

    QTabWidget& bookTabs() const { return *bookTabs_; }
    // The view of the active workbook; nullptr when none is open.
    BookView* activeView() const;

    // The user's commands.
    void saveActiveWorkbook();
    // Closes the active workbook, asking first whether to save changes; false when the user cancels.
    bool closeActiveWorkbook();
    // Quits the component, asking for each changed workbook whether to save it; false when cancelled.
    bool quitComponent();
    // Asks for a new name of the active sheet and renames it.
    void renameActiveSheet();
    void addSheet();
    // Clears the selected cells of the grid.
    void clearSelectedCells();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showBooks();
    void onBookTabChosen(int index);
    void createMenus();
    // Asks whether to save a changed workbook and does so; false when the user cancels or the save fails.
    bool offerSave(Book& book);
    // Runs a command, showing its failure in a message box; false when it failed.
    template <typename Command> bool run(Command command);

    Instance& instance_;
    QTabWidget* bookTabs_;
    bool syncing_ = false;
};

} // namespace excel
