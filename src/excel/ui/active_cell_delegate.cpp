/*
 * Paints the grid's current cell on a plain background with a green two-pixel frame and leaves
 * every other cell to the default painting. It also intercepts Return, Enter, Tab and Backtab in
 * an open editor: the edit is committed, the editor is closed, and the same key is then handled by
 * the grid itself.
 */
#include "excel/ui/active_cell_delegate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace excel {

ActiveCellDelegate::ActiveCellDelegate(QTableView& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void ActiveCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The frame follows the grid's current index, not the focus or the selection, so it stays
    // visible when the grid loses focus.
    if (index != grid_.currentIndex()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The active cell stands out by its frame, on the plain background even inside a selection.
    QStyleOptionViewItem plain = option;
    // Clearing Selected and HasFocus keeps the base painter from drawing the selection highlight
    // or the focus rectangle under the frame.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    painter->fillRect(option.rect, option.palette.base());
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(QPen(QColor(0x21, 0x73, 0x46), 2));
    // The one-pixel inset keeps the two-pixel pen, which is centred on the rectangle's edge,
    // inside option.rect.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

bool ActiveCellDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            auto* widget = static_cast<QWidget*>(editor);
            Q_EMIT commitData(widget);
            // NoHint stops the view from moving the cursor by itself; the forwarded key does the
            // moving, so the cursor takes one step rather than two.
            Q_EMIT closeEditor(widget, NoHint);
            // The grid gets the key after the editor has closed, so SheetGrid or QTableView moves
            // the cursor. Returning true keeps the editor from handling the key as well.
            QCoreApplication::sendEvent(&grid_, event);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace excel
