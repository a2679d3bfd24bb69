#pragma once

#include "forms/control.h"

#include <QUrl>
#include <functional>

class QTextBrowser;

// The help window's page viewer: it shows local HTML pages with their pictures, keeps a history, and shows
// an address it cannot show as a page that says so.
class WebBrowser : public Control {
public:
    WebBrowser(QWidget* container, QString name, int index = -1);

    // Opens an address: a file path or a URL.
    void Navigate(const QString& address);
    void GoBack();
    void GoForward();
    // Back to the first page of this window.
    void GoHome();
    void Refresh();
    // Pages load at once, so there is nothing to stop.
    void Stop() {}
    // True while a page is loading.
    bool Busy() const { return busy_; }
    // The title of the page shown, or its address when it has none.
    QString LocationName() const;
    // The address of the page shown.
    QString LocationURL() const;

    // DownloadComplete: a page has been shown.
    std::function<void()> onDownloadComplete;

private:
    QTextBrowser* browser_;
    QUrl shown_;
    bool busy_ = false;
};
