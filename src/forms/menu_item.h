#pragma once

#include <QAction>
#include <QString>
#include <functional>

class QMenu;

// An item of the window's menu: caption, check mark, enabled and visible state, Click.
class MenuItem {
public:
    explicit MenuItem(QAction* action);

    QString caption() const { return action_->text(); }
    void setCaption(const QString& caption) { action_->setText(caption); }
    bool checked() const { return action_->isChecked(); }
    void setChecked(bool checked);
    bool enabled() const { return action_->isEnabled(); }
    void setEnabled(bool enabled) { action_->setEnabled(enabled); }
    bool visible() const { return action_->isVisible(); }
    void setVisible(bool visible) { action_->setVisible(visible); }
    // Chooses the item as the user would.
    void click();

    QAction* action() const { return action_; }
    std::function<void()> onClick;

private:
    QAction* action_;
};
