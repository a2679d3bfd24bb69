#pragma once

#include "forms/control_container.h"
#include "forms/menu_item.h"

#include <QMainWindow>
#include <functional>

class QMenu;

// A top-level window whose controls are placed in twips on its client area.
class Form : public QMainWindow {
public:
    explicit Form(QWidget* parent = nullptr);

    // The client area, container of the window's own controls.
    ControlContainer* client() const { return client_; }
    // Sizes the client area in twips.
    void setClientSize(int widthTwips, int heightTwips);
    // Sizes the client area in twips and lets the user resize the window.
    void resizeClient(int widthTwips, int heightTwips);
    // The client area's width and height in twips.
    int scaleWidth() const;
    int scaleHeight() const;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // Keeps the window in front of all others, or releases it.
    void setTopmost(bool topmost);

    // A menu of the menu bar, and an item in a menu.
    QMenu* addMenu(const QString& caption);
    std::unique_ptr<MenuItem> addItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {});

    // The window's Unload: runs when the window is closed (its close box, or close()).
    std::function<void()> onUnload;
    // The window's Resize: runs when the client area changed its size.
    std::function<void()> onResize;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ControlContainer* client_;
};
