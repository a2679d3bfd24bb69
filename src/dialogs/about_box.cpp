/*
 * Connects the main window's cmdOPrg button to a message box. The box describes the program and
 * ends with program::contactText().
 */
#include "dialogs/about_box.h"

#include "platform/program_info.h"
#include "platform/ui_services.h"
#include "song/form1.h"

// The lambda captures this, so the AboutBox must outlive the button's onClick handler.
AboutBox::AboutBox(Form1& form) : f(form) {
    f.cmdOPrg.onClick = [this] {
        cmdOPrg_Click();
    };
}

void AboutBox::cmdOPrg_Click() {
    // Each description line ends in \r\n, so the contact text is appended on a line of its own.
    msgBox(QStringLiteral(
               "Tonarka verze 2.2 je výukový program pro hráče na chromatický knoflíkový akordeon.\r\n"
               "Umožňuje zaznamenávat skladby podle notového záznamu, nebo přímo\r\n"
               "pouhým opsáním způsobu hry grafickým znázorněním do počítače.\r\n"
               "Při čtení skladby zobrazuje aktuální noty a knoflíky, které se právě mají "
               "stisknout.\r\n"
               "Lze určovat i prstoklad a také překrývat řady, které nemají být použity.\r\n"
               "Navíc lze hotové písničky převádět do různých ladění. Formát záznamu je "
               "kompatibilní\r\n"
               "s formátem používaným programem Bravík a tak lze uplatnit zaznamenané skladby i "
               "pro výuku na heligonky.\r\n") +
               program::contactText(),
           msg::Icon::Information, QStringLiteral("Program Tonarka verze 2.2"));
}
