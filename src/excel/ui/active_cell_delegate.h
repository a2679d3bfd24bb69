#pragma once

#include <QStyledItemDelegate>

class QTableView;

namespace excel {

// Draws the grid's cells with a strong frame round the active cell, shown whether or not the grid has focus.
class ActiveCellDelegate : public QStyledItemDelegate {
public:
    explicit ActiveCellDelegate(QTableView& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QTableView& grid_;
};

} // namespace excel
