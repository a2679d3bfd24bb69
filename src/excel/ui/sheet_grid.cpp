/*
 * Changes only Return and Enter in the sheet grid: without Control or Alt they move the cursor one
 * row down, or one row up with Shift, and every other key gets the default table view handling.
 */
#include "excel/ui/sheet_grid.h"

#include <QKeyEvent>

namespace excel {

SheetGrid::SheetGrid(QWidget* parent) : QTableView(parent) {}

void SheetGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QTableView::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    const int step = event->modifiers() & Qt::ShiftModifier ? -1 : 1;
    const QModelIndex next = current.sibling(current.row() + step, current.column());
    // On the first or last row the sibling is invalid, so the cursor stays where it is, but the
    // key is still consumed.
    if (next.isValid())
        setCurrentIndex(next);
    // Accepting the event stops it from propagating to the parent widget.
    event->accept();
}

} // namespace excel
