/*
 * Keeps a sheet grid and a sheet tab bar in step with one workbook in both directions. The
 * instance's sheet and selection signals update the tabs, the model and the grid's selection,
 * while the user's tab choices and cursor moves go back to the instance as sheet and cell
 * selections. syncing_ is raised while this view pushes state into its widgets, so the change
 * signals those widgets fire are not echoed back to the instance. The sheet counts rows and
 * columns from 1, the model from 0.
 */
#include "excel/ui/book_view.h"

#include "excel/instance.h"
#include "excel/ui/active_cell_delegate.h"
#include "excel/ui/sheet_grid.h"
#include "excel/ui/sheet_model.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace excel {

BookView::BookView(Instance& instance, Book& book, QWidget* parent)
    : QWidget(parent), instance_(instance), book_(book), grid_(new SheetGrid(this)),
      sheetTabs_(new QTabBar(this)), model_(new SheetModel(instance, this)) {
    grid_->setModel(model_);
    grid_->setItemDelegate(new ActiveCellDelegate(*grid_));
    // AnyKeyPressed lets typing on a cell start editing it at once, without a double-click or F2.
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    grid_->horizontalHeader()->setDefaultSectionSize(72);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setWordWrap(false);
    sheetTabs_->setShape(QTabBar::RoundedSouth);
    sheetTabs_->setExpanding(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_);
    layout->addWidget(sheetTabs_);

    connect(&instance_, &Instance::sheetsChanged, this, &BookView::onSheetsChanged);
    connect(&instance_, &Instance::selectionChanged, this, &BookView::onSelectionChanged);
    connect(sheetTabs_, &QTabBar::currentChanged, this, &BookView::onSheetTabChosen);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BookView::onCurrentCellChanged);
    // Fills the tabs and the grid at once, so the view is correct before any instance signal
    // arrives.
    showSheets();
}

BookView::~BookView() {
    // The grid and the tabs die after this view: they must not call back into it.
    grid_->selectionModel()->disconnect(this);
    sheetTabs_->disconnect(this);
}

void BookView::showSheets() {
    // Removing, adding and choosing tabs fire currentChanged; while syncing_ is true,
    // onSheetTabChosen ignores those signals. The rollback restores the previous value, so a call
    // nested inside another sync keeps the flag raised.
    const QScopedValueRollback guard(syncing_, true);
    // Surplus tabs go from the end, then the remaining tabs are renamed in place and missing ones
    // appended, so tab i always names sheet i.
    while (sheetTabs_->count() > book_.sheetCount())
        sheetTabs_->removeTab(sheetTabs_->count() - 1);
    for (int i = 0; i < book_.sheetCount(); ++i) {
        if (i < sheetTabs_->count())
            sheetTabs_->setTabText(i, book_.sheet(i).name());
        else
            sheetTabs_->addTab(book_.sheet(i).name());
    }
    sheetTabs_->setCurrentIndex(book_.activeIndex());
    // setSheet resets the model only for a different sheet; showSelection then puts the cursor on
    // the sheet's stored active cell.
    model_->setSheet(&book_.activeSheet());
    showSelection();
}

void BookView::showSelection() {
    const Sheet* sheet = model_->sheet();
    if (!sheet)
        return;
    // The guard is raised only after the null check; setCurrentIndex and select below would
    // otherwise reach onCurrentCellChanged and be sent back to the instance.
    const QScopedValueRollback guard(syncing_, true);
    const CellRect& rect = sheet->selection();
    // For example, active row 3 and column 2 become model index (2, 1).
    const QModelIndex current = model_->index(sheet->activeRow() - 1, sheet->activeColumn() - 1);
    // NoUpdate moves only the cursor and leaves the selection alone; ClearAndSelect below then
    // replaces the selection with the sheet's stored rectangle.
    grid_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    grid_->selectionModel()->select(QItemSelection(model_->index(rect.firstRow - 1, rect.firstColumn - 1),
                                                   model_->index(rect.lastRow - 1, rect.lastColumn - 1)),
                                    QItemSelectionModel::ClearAndSelect);
    // Keep the row's first columns (the lyrics) in view whenever the active cell fits beside them.
    grid_->scrollTo(model_->index(current.row(), 0));
    grid_->scrollTo(current);
}

void BookView::onSheetsChanged(const Book* book) {
    // Every view receives this signal for every workbook, so each view reacts only to its own.
    if (book == &book_)
        showSheets();
}

void BookView::onSelectionChanged(const Sheet* sheet) {
    // While syncing_ is raised, this view caused the change itself in onCurrentCellChanged, and
    // the grid already shows it.
    if (sheet == model_->sheet() && !syncing_)
        showSelection();
}

void BookView::onSheetTabChosen(int index) {
    // The tab bar reports -1 when it has no tab; the other checks keep out positions with no sheet
    // and commands sent to a stopped instance.
    if (syncing_ || index < 0 || index >= book_.sheetCount() || !instance_.isRunning())
        return;
    instance_.selectSheet(book_.sheet(index));
}

void BookView::onCurrentCellChanged() {
    Sheet* sheet = model_->sheet();
    const QModelIndex current = grid_->currentIndex();
    if (syncing_ || !sheet || !current.isValid() || !instance_.isRunning())
        return;
    // Keeps the instance's selectionChanged reply from being applied back onto the grid in the
    // middle of the user's move.
    const QScopedValueRollback guard(syncing_, true);
    const int row = current.row() + 1;
    const int column = current.column() + 1;
    // Moving the cursor collapses the sheet's selection to the single new cell, which also becomes
    // its active cell.
    instance_.select(*sheet, CellRect::cell(row, column), row, column);
}

} // namespace excel
