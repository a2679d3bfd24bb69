/*
 * Shows the displayed sheet as a fixed table of maxRows by maxColumns cells, read straight from
 * the sheet and shifted by one between the sheet's 1-based and the model's 0-based coordinates.
 * Typed edits are parsed into a number or text and sent to the instance. The grid learns of every
 * change, whether made by the user or by the program, only through the instance's cellsChanged
 * signal, which this model turns into dataChanged for the affected rectangle.
 */
#include "excel/ui/sheet_model.h"

#include "excel/instance.h"
#include "platform/failure.h"
#include "platform/ui_services.h"

#include <QLocale>

namespace excel {

namespace {

// What the user typed as a cell value: a number when it reads as one, text otherwise.
Variant typedValue(const QString& text) {
    bool isNumber = false;
    // Czech parsing comes first, so "1,5" reads as 1.5. When that fails, the C locale accepts
    // "1.5". Text that reads as neither is kept as typed, without trimming.
    const double number = QLocale(QLocale::Czech).toDouble(text.trimmed(), &isNumber);
    if (isNumber)
        return number;
    const double plain = QLocale::c().toDouble(text.trimmed(), &isNumber);
    return isNumber ? Variant(plain) : Variant(text);
}

} // namespace

SheetModel::SheetModel(Instance& instance, QObject* parent)
    : QAbstractTableModel(parent), instance_(instance) {
    connect(&instance_, &Instance::cellsChanged, this, &SheetModel::onCellsChanged);
}

void SheetModel::setSheet(Sheet* sheet) {
    // For the same sheet there is no reset, which would discard the view's current index and
    // selection.
    if (sheet == sheet_)
        return;
    beginResetModel();
    sheet_ = sheet;
    endResetModel();
}

int SheetModel::rowCount(const QModelIndex& parent) const {
    // The size is fixed whatever the sheet holds; with no sheet the table is empty.
    return parent.isValid() || !sheet_ ? 0 : maxRows;
}

int SheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sheet_ ? 0 : maxColumns;
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
    if (!sheet_)
        return {};
    const Variant& value = sheet_->value(index.row() + 1, index.column() + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (value.isNumber() ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Display uses Czech formatting with up to 15 significant digits, so 1.5 shows as "1,5".
    // EditRole falls through to toText, so the editor gets the value's text form.
    if (value.isNumber() && role == Qt::DisplayRole)
        return QLocale(QLocale::Czech).toString(value.toNumber(), 'g', 15);
    return value.toText();
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Section 0 becomes columnLetters(1); row headers are 1-based numbers.
    return orientation == Qt::Horizontal ? columnLetters(section + 1) : QString::number(section + 1);
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
    // Every cell is editable, whether or not it holds a value.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!sheet_ || role != Qt::EditRole)
        return false;
    try {
        // The model itself changes nothing here; the grid is repainted when the instance answers
        // with cellsChanged.
        instance_.setCell(*sheet_, index.row() + 1, index.column() + 1, typedValue(value.toString()));
    } catch (const Failure& failure) {
        // The failure is shown to the user, and false tells the view that nothing was stored.
        msgBox(failure.description(), msg::Icon::Exclamation, failure.source());
        return false;
    }
    return true;
}

void SheetModel::onCellsChanged(const Sheet* sheet, CellRect rect) {
    if (sheet != sheet_)
        return;
    // Converts the 1-based rectangle to 0-based corner indexes; only the display and edit roles
    // are reported as changed.
    Q_EMIT dataChanged(index(rect.firstRow - 1, rect.firstColumn - 1),
                       index(rect.lastRow - 1, rect.lastColumn - 1), {Qt::DisplayRole, Qt::EditRole});
}

} // namespace excel
