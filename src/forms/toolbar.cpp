/*
 * Builds a toolbar that cannot be moved, whose actions carry their key as data. Triggering an
 * action, by the user or by click(), calls onButtonClick with that key.
 */
#include "forms/toolbar.h"

#include <QAction>
#include <QToolBar>

Toolbar::Toolbar(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::buttonFace, oleColor::windowText),
      bar_(new QToolBar(container)) {
    bar_->setMovable(false);
    attach(bar_);
}

void Toolbar::addButton(const QString& key, const QIcon& icon, const QString& toolTip) {
    QAction* action = bar_->addAction(icon, toolTip);
    action->setData(key);
    QObject::connect(action, &QAction::triggered, [this, key] {
        if (onButtonClick)
            onButtonClick(key);
    });
}

void Toolbar::click(const QString& key) {
    // Triggers every action whose key matches: an unknown key does nothing, and a repeated key
    // fires each of its actions.
    for (QAction* action : bar_->actions())
        if (action->data().toString() == key)
            action->trigger();
}
