#pragma once

class Form1;

// The commands that show the current grip as push or as pull.
class ReadCommands {
public:
    explicit ReadCommands(Form1& form);

    // "Tlak": shows the current grip and its basses as push, then puts the cursor back into column B.
    void cmdReadTlak_Click();
    // "Tah": shows the current grip and its basses as pull, then puts the cursor back into column B.
    void cmdReadTah_Click();

private:
    Form1& f;
};
