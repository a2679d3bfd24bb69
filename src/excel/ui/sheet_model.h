#pragma once

#include "excel/format/cell_address.h"

#include <QAbstractTableModel>

namespace excel {

class Instance;
class Sheet;

// The cells of one sheet for the grid; edits go through the instance like the program's writes.
class SheetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SheetModel(Instance& instance, QObject* parent = nullptr);

    // Shows another sheet (or none).
    void setSheet(Sheet* sheet);
    Sheet* sheet() const { return sheet_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void onCellsChanged(const Sheet* sheet, CellRect rect);

    Instance& instance_;
    Sheet* sheet_ = nullptr;
};

} // namespace excel
