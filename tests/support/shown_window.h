#pragma once

#include <QApplication>
#include <QWidget>

// The shown top-level window of type T, or nullptr when none is shown.
template <typename T> T* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<T*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}
