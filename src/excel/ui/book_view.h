#pragma once

#include <QWidget>

class QTabBar;
class QTableView;

namespace excel {

class Book;
class Instance;
class Sheet;
class SheetModel;

// One workbook in the window: the grid of its active sheet and the sheet tabs below it.
class BookView : public QWidget {
    Q_OBJECT

public:
    BookView(Instance& instance, Book& book, QWidget* parent = nullptr);
    ~BookView() override;

    Book& book() const { return book_; }
    QTableView& grid() const { return *grid_; }
    QTabBar& sheetTabs() const { return *sheetTabs_; }
    SheetModel& model() const { return *model_; }

    // Brings tabs and grid in step with the workbook's sheets and its active sheet.
    void showSheets();
    // Moves the grid's cursor and selection to those of the shown sheet.
    void showSelection();

private:
    void onSheetsChanged(const Book* book);
    void onSelectionChanged(const Sheet* sheet);
    void onSheetTabChosen(int index);
    void onCurrentCellChanged();

    Instance& instance_;
    Book& book_;
    QTableView* grid_;
    QTabBar* sheetTabs_;
    SheetModel* model_;
    bool syncing_ = false;
};

} // namespace excel
