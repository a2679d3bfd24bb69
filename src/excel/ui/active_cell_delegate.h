#pragma once

#include <QStyledItemDelegate>

class QTableView;

namespace excel {

// Draws the grid's cells with a strong frame round the active cell, shown whether or not the grid has focus.
// Enter and Tab in a cell being edited commit it and move the cursor as they do in the grid.
class ActiveCellDelegate : public QStyledItemDelegate {
public:
    explicit ActiveCellDelegate(QTableView& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QTableView& grid_;
};

} // namespace excel
