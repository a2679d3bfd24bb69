#include "platform/qt_ui_services.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A box as the window manager learns of it: its title, the window it is transient for, whether it stays on
// top.
struct SeenBox {
    QString title;
    const QWindow* transientFor;
    bool staysOnTop;
};

// Answers every box that opens with Enter (Escape for the file dialog), the way a user would, recording it.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }

    std::vector<SeenBox> seen;

private:
    void answer() {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_)
            return;
        answered_ = box;
        seen.push_back({box->windowTitle(), box->windowHandle()->transientParent(),
                        box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
        const bool fileDialog = box->inherits("QFileDialog");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        fileDialog ? Qt::Key_Escape : Qt::Key_Return);
    }

    QTimer timer_;
    QPointer<QDialog> answered_;
};

void showTopmost(QWidget& window) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.show();
}

// Shows the window and waits until it is the active one.
bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

TEST(QtBoxes, EachBoxStacksAboveTheWindowItServesAndAboveTheTopmostWindow) {
    QWidget mainWindow;
    showTopmost(mainWindow);
    QWidget spreadsheet;
    ASSERT_TRUE(showActive(spreadsheet));

    // The user renames a sheet to a name it cannot have; the refusal comes once the name's box has closed,
    // when the window manager has not yet activated a window again; then the user opens a file from there.
    QtUiServices services;
    BoxAnswerer user;
    services.inputBox(QStringLiteral("Název listu:"), QStringLiteral("Přejmenovat list"), QString());
    services.msgBox(QStringLiteral("Takový název listu nelze použít."), msg::Buttons::Ok,
                    msg::Icon::Exclamation, QStringLiteral("Tonarka Tabulky"), msg::Default::First);
    services.openFileName(QStringLiteral("Excel Files,*.xls"), QStringLiteral("Otevřít"), QString());

    ASSERT_EQ(user.seen.size(), 3u);
    for (const SeenBox& box : user.seen) {
        SCOPED_TRACE(box.title.toStdString());
        EXPECT_EQ(box.transientFor, spreadsheet.windowHandle());
        EXPECT_TRUE(box.staysOnTop);
    }
}

TEST(QtBoxes, WithNoWindowActiveABoxServesTheTopmostWindow) {
    QWidget conversion;
    showTopmost(conversion);
    QWidget fileDialog;
    ASSERT_TRUE(showActive(fileDialog));
    fileDialog.hide();

    QtUiServices services;
    BoxAnswerer user;
    services.msgBox(QStringLiteral("Pokračovat?"), msg::Buttons::YesNoCancel, msg::Icon::Question, QString(),
                    msg::Default::First);
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].transientFor, conversion.windowHandle());
    EXPECT_TRUE(user.seen[0].staysOnTop);
}

TEST(QtBoxes, TheSaveDialogOpensInTheFolderAndGivesATypedNameTheExtension) {
    const QTemporaryDir folder;
    QtUiServices services;
    QString shownFolder;
    bool forSaving = false;
    // The user types a name without its extension and presses Save.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        user.stop();
        shownFolder = dialog->directory().absolutePath();
        forSaving = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectFile(QStringLiteral("Kopie"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Return);
    });
    user.start(5);
    const std::optional<QString> chosen =
        services.saveFileName(QStringLiteral("Excel Files,*.xls"), QStringLiteral("Uložit"), folder.path());
    EXPECT_EQ(shownFolder, folder.path());
    EXPECT_TRUE(forSaving);
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("Kopie.xls")));
}
