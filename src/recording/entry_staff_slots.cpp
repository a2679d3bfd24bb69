/*
 * Keeps the five staff slots' records of pressed treble buttons in f.Zapis and ignores any slot
 * outside 0..4. A record holds the button number as text, and an empty string means the slot is
 * free.
 */
#include "recording/entry_staff_slots.h"

#include "song/form1.h"

namespace {
constexpr int slotCount = 5;

bool isSlot(int pozice) {
    return pozice >= 0 && pozice < slotCount;
}
} // namespace

void EntryStaffSlots::NastavCervenouNotu(qint16 cislo, qint16 pozice) {
    if (isSlot(pozice))
        f.Zapis.setCervenaNota(pozice, QString::number(cislo));
}

void EntryStaffSlots::SmazCervenouNotu(qint16 pozice) {
    if (isSlot(pozice))
        f.Zapis.setCervenaNota(pozice, QString());
}

void EntryStaffSlots::UvolniKnoflikNoty(quint8 pozice) {
    if (!isSlot(pozice) || f.Zapis.cervenaNota(pozice).isEmpty())
        return;
    // The button is released before the record is emptied, using the number that
    // NastavCervenouNotu wrote.
    f.trebleEntry.UvolniKnoflik(f.Zapis.cervenaNota(pozice).toInt());
    f.Zapis.setCervenaNota(pozice, QString());
}

void EntryStaffSlots::SmazTonyKlaves() {
    for (const auto& [n, name] : f.lblTonKlav)
        name->setCaption(QString());
}
