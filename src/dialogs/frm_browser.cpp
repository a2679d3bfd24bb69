/*
 * Builds a page viewer window. design() places the toolbar, the address strip and the browser in
 * design units, and the constructor routes each control event to its handler. Pages open from
 * StartingAddress in Form_Load or from the address box, by its click or by Enter; an event filter
 * turns Enter into cboAddress_KeyPress(13). The Search button only starts the timer, which shows
 * "Working..." while the browser is busy and then the page title. Stop ends the timer and the
 * load, and closing the window shows the main form again.
 */
#include "dialogs/frm_browser.h"

#include "song/form1.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>

namespace {

// Reports the Enter key pressed in the address box.
class EnterKey : public QObject {
public:
    // The filter is parented to the window, so Qt deletes it together with the window.
    explicit EnterKey(frmBrowser& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Both Return and keypad Enter become 13, the only code cboAddress_KeyPress acts
                // on.
                window_.cboAddress_KeyPress(13);
                // Returning true consumes the key, so the combo box does not handle Enter a second
                // time.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmBrowser& window_;
};

} // namespace

frmBrowser::frmBrowser(Form1& main) : f(main) {
    // Closing deletes the window, so it must live on the heap and must not be used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    design();
    tbToolBar.onButtonClick = [this](const QString& key) {
        tbToolBar_ButtonClick(key);
    };
    cboAddress.onClick = [this] {
        cboAddress_Click();
    };
    cboAddress.widget()->installEventFilter(new EnterKey(*this));
    brwWebBrowser.onDownloadComplete = [this] {
        brwWebBrowser_DownloadComplete();
    };
    timTimer.onTimer = [this] {
        timTimer_Timer();
    };
    onResize = [this] {
        Form_Resize();
    };
    onUnload = [this] {
        Form_Unload();
    };
}

void frmBrowser::design() {
    // Opens large enough for the manual's pictures; the controls keep their design places.
    resizeClient(12000, 9600);
    // The toolbar icons come from the current application style, not from image files.
    const QStyle* style = QApplication::style();
    tbToolBar.move(0, 0, 6540, 540);
    tbToolBar.addButton(QStringLiteral("Back"), style->standardIcon(QStyle::SP_ArrowBack),
                        QStringLiteral("Zpět"));
    tbToolBar.addButton(QStringLiteral("Forward"), style->standardIcon(QStyle::SP_ArrowForward),
                        QStringLiteral("Vpřed"));
    tbToolBar.addButton(QStringLiteral("Stop"), style->standardIcon(QStyle::SP_BrowserStop),
                        QStringLiteral("Zastavit"));
    tbToolBar.addButton(QStringLiteral("Refresh"), style->standardIcon(QStyle::SP_BrowserReload),
                        QStringLiteral("Obnovit"));
    tbToolBar.addButton(QStringLiteral("Home"), style->standardIcon(QStyle::SP_DirHomeIcon),
                        QStringLiteral("Úvodní stránka"));
    tbToolBar.addButton(QStringLiteral("Search"), style->standardIcon(QStyle::SP_FileDialogContentsView),
                        QStringLiteral("Hledat"));
    picAddress.move(0, 540, 6540, 675);
    picAddress.setTransparent(false);
    lblAddress.move(45, 60, 3075, 255);
    lblAddress.setCaption(QStringLiteral("&Address:"));
    lblAddress.setUseMnemonic(true);
    lblAddress.setTransparent(true);
    cboAddress.move(45, 300, 3795, 315);
    brwWebBrowser.move(50, 1215, 5393, 3734);
    // The interval is short so that the caption follows Busy() closely while the timer runs.
    timTimer.setInterval(5);
}

void frmBrowser::Form_Load() {
    show();
    tbToolBar.widget()->update();
    Form_Resize();
    // The address box is placed here, after the label has its final size, 15 units below the
    // label's bottom edge.
    cboAddress.move(50, lblAddress.top() + lblAddress.height() + 15, cboAddress.width(), cboAddress.height());
    if (!StartingAddress.isEmpty()) {
        cboAddress.setText(StartingAddress);
        // The address is also added to the list, so it can be picked again later.
        cboAddress.addItem(StartingAddress);
        brwWebBrowser.Navigate(StartingAddress);
    }
}

void frmBrowser::Form_Resize() {
    const int width = scaleWidth();
    // At a width of 101 or less, the address box and the page (width minus 100) would be 1 unit
    // wide or less, so nothing is resized.
    if (width <= 101)
        return;
    // The toolbar and the address strip stand along the window's top edge, as wide as the window.
    tbToolBar.setWidth(width);
    picAddress.setWidth(width);
    cboAddress.setWidth(width - 100);
    brwWebBrowser.setWidth(width - 100);
    // The page fills the space below the address strip, less a 100-unit margin. For a client 9600
    // high with the strip at 540+675, that gives 9600 - 1215 - 100 = 8285.
    brwWebBrowser.setHeight(scaleHeight() - (picAddress.top() + picAddress.height()) - 100);
}

void frmBrowser::Form_Unload() {
    f.show();
}

void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
    if (key == QLatin1String("Back")) {
        brwWebBrowser.GoBack();
    } else if (key == QLatin1String("Forward")) {
        brwWebBrowser.GoForward();
    } else if (key == QLatin1String("Refresh")) {
        brwWebBrowser.Refresh();
    } else if (key == QLatin1String("Home")) {
        brwWebBrowser.GoHome();
    } else if (key == QLatin1String("Search")) {
        // Search sends nothing to the browser; it only turns on the caption polling in
        // timTimer_Timer.
        timTimer.setEnabled(true);
    } else if (key == QLatin1String("Stop")) {
        timTimer.setEnabled(false);
        // The timer is disabled first so that its next tick cannot overwrite the caption set
        // below.
        brwWebBrowser.Stop();
        setCaption(brwWebBrowser.LocationName());
    }
}

void frmBrowser::cboAddress_Click() {
    brwWebBrowser.Navigate(cboAddress.text());
}

void frmBrowser::cboAddress_KeyPress(int KeyAscii) {
    if (KeyAscii == 13)
        cboAddress_Click();
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
    setCaption(brwWebBrowser.LocationName());
}

void frmBrowser::timTimer_Timer() {
    // Each tick polls the browser, and the timer turns itself off once loading ends.
    if (brwWebBrowser.Busy()) {
        setCaption(QStringLiteral("Working..."));
    } else {
        timTimer.setEnabled(false);
        setCaption(brwWebBrowser.LocationName());
    }
}
