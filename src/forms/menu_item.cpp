#include "forms/menu_item.h"

MenuItem::MenuItem(QAction* action) : action_(action) {
    // The check mark is the program's to set; a click only reports itself.
    QObject::connect(action_, &QAction::triggered, [this] {
        if (action_->isCheckable())
            action_->setChecked(!action_->isChecked());
        if (onClick)
            onClick();
    });
}

void MenuItem::setChecked(bool checked) {
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::click() {
    if (action_->isEnabled() && onClick)
        onClick();
}
