#pragma once

#include <QString>
#include <optional>

class Form1;
class XmlNodeList;

// Lights the basses of a recorded grip, looked up by name in varimon.xml.
class BassDisplay {
public:
    explicit BassDisplay(Form1& form) : f(form) {}

    // Shows the basses of the active row as push and writes them into the bass text.
    void ZobrazBasyTlak();
    // Shows the basses of the active row as pull.
    void ZobrazBasyTah();

private:
    // Lights the basses of the active row from column M rightwards in the direction's faces.
    void zobrazBasy(bool tlak);
    // The button of the first entry that carries bass name `name`; nothing when none does or the entries
    // cannot tell.
    static std::optional<int> najdiKnoflik(const XmlNodeList& entries, const QString& name);
    // Gives bass button `b` its lit face of the direction.
    void rozsvitBas(int b, bool tlak);

    Form1& f;
};
