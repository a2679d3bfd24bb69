/*
 * Paints a table view's current cell without its selection and focus highlight and frames it with
 * a 2-pixel line; every other cell paints the standard way.
 */
#include "excel/active_cell_delegate.h"

#include <QPainter>
#include <QTableView>

namespace excel {

ActiveCellDelegate::ActiveCellDelegate(QTableView& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void ActiveCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    // The current cell loses its selected and focus states so that the frame stands on a plain
    // background.
    if (index == grid_.currentIndex())
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);
    if (index != grid_.currentIndex())
        return;
    painter->save();
    painter->setPen(QPen(QColor(0x21, 0x73, 0x46), 2));
    // Inset by one pixel so the 2-pixel pen stays inside the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace excel
