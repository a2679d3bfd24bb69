#pragma once

#include <QTableView>

namespace excel {

// The grid of a sheet: Enter moves the cursor one row down and Shift+Enter one row up, as Tab moves it right.
class SheetGrid : public QTableView {
public:
    explicit SheetGrid(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace excel
