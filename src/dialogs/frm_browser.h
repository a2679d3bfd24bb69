#pragma once

#include "dialogs/web_browser.h"
#include "forms/form.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"
#include "forms/timer.h"
#include "forms/toolbar.h"

class Form1;

// The help window: the program's manual in a page viewer, with a toolbar of browser commands and an
// address box. Closing it shows the main window again.
class frmBrowser : public Form {
public:
    explicit frmBrowser(Form1& main);

    // An address to open when the window loads; empty as the program uses the window.
    QString StartingAddress;

    Toolbar tbToolBar{client(), QStringLiteral("tbToolBar")};
    PictureBox picAddress{client(), QStringLiteral("picAddress")};
    Label lblAddress{picAddress.container(), QStringLiteral("lblAddress")};
    ComboBox cboAddress{picAddress.container(), QStringLiteral("cboAddress")};
    WebBrowser brwWebBrowser{client(), QStringLiteral("brwWebBrowser")};
    Timer timTimer;

    // Shows the window, lays it out and opens StartingAddress when there is one.
    void Form_Load();
    // Fits the address box and the page to the window.
    void Form_Resize();
    // Shows the main window again.
    void Form_Unload();
    // The browser commands, by the key of the button.
    void tbToolBar_ButtonClick(const QString& key);
    // Opens the address of the address box.
    void cboAddress_Click();
    // The Enter key (13) in the address box opens its address.
    void cboAddress_KeyPress(int KeyAscii);
    // The caption shows the title of the page shown.
    void brwWebBrowser_DownloadComplete();
    // "Working..." while the page loads, then its title.
    void timTimer_Timer();

private:
    void design();

    Form1& f;
};
