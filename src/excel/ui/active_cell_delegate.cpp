#include "excel/ui/active_cell_delegate.h"

#include <QPainter>
#include <QTableView>

namespace excel {

ActiveCellDelegate::ActiveCellDelegate(QTableView& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void ActiveCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (index != grid_.currentIndex()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The active cell stands out by its frame, on the plain background even inside a selection.
    QStyleOptionViewItem plain = option;
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    painter->fillRect(option.rect, option.palette.base());
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(QPen(QColor(0x21, 0x73, 0x46), 2));
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace excel
