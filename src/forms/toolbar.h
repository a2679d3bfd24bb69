#pragma once

#include "forms/control.h"

#include <QIcon>
#include <functional>

class QToolBar;

// A toolbar of icon buttons, each known by its key.
class Toolbar : public Control {
public:
    Toolbar(QWidget* container, QString name, int index = -1);

    void addButton(const QString& key, const QIcon& icon, const QString& toolTip);
    // Clicks the button of that key as the user would.
    void click(const QString& key);

    // ButtonClick, with the key of the button clicked.
    std::function<void(const QString& key)> onButtonClick;

private:
    QToolBar* bar_;
};
