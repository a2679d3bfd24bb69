#include "dialogs/web_browser.h"

#include <QDir>
#include <QMimeDatabase>
#include <QTextBrowser>
#include <QUrl>

namespace {

// True when `data`, read from `address`, is a page or plain text: something the viewer can show.
bool isText(const QUrl& address, const QByteArray& data) {
    return QMimeDatabase()
        .mimeTypeForFileNameAndData(address.fileName(), data)
        .inherits(QStringLiteral("text/plain"));
}

// A text browser that answers an address it cannot read with a page saying so.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource && type != QTextDocument::MarkdownResource)
            return resource;
        if (resource.isValid() && !resource.toByteArray().isEmpty() && isText(name, resource.toByteArray()))
            return resource;
        const QString address = name.toDisplayString(QUrl::PreferLocalFile).toHtmlEscaped();
        return QStringLiteral("<html><head><title>Stránku nelze zobrazit</title></head><body>"
                              "<h2>Stránku nelze zobrazit</h2>"
                              "<p>Adresu <b>%1</b> nápověda neotevře: soubor neexistuje, nedá se přečíst, "
                              "nebo jde o adresu z internetu, kterou nápověda neumí zobrazit.</p>"
                              "</body></html>")
            .arg(address);
    }
};

} // namespace

WebBrowser::WebBrowser(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::white, oleColor::windowText),
      browser_(new HelpBrowser(container)) {
    // Links out of the manual go to the desktop's web browser.
    browser_->setOpenExternalLinks(true);
    // The signal comes before the browser's history takes the new address.
    QObject::connect(browser_, &QTextBrowser::sourceChanged, [this](const QUrl& address) {
        shown_ = address;
        if (onDownloadComplete)
            onDownloadComplete();
    });
    attach(browser_);
}

void WebBrowser::Navigate(const QString& address) {
    busy_ = true;
    const QUrl url = QUrl::fromUserInput(address.trimmed(), QDir::currentPath(), QUrl::AssumeLocalFile);
    browser_->setSource(url);
    busy_ = false;
}

void WebBrowser::GoBack() {
    browser_->backward();
}

void WebBrowser::GoForward() {
    browser_->forward();
}

void WebBrowser::GoHome() {
    browser_->home();
}

void WebBrowser::Refresh() {
    browser_->reload();
}

QString WebBrowser::LocationName() const {
    const QString title = browser_->documentTitle();
    return title.isEmpty() ? LocationURL() : title;
}

QString WebBrowser::LocationURL() const {
    return shown_.toDisplayString(QUrl::PreferLocalFile);
}
