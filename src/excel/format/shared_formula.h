#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// A cell's own formula made of the shared formula it uses.
namespace excel::biff {

// The data of the FORMULA record `formula` (a cell that uses a shared formula) with the shared formula of the
// SHRFMLA record data `sharedFormula` as its own: its references resolved for the cell, its cached result
// kept. Nothing when the shared formula does not cover the cell or holds a token that cannot be resolved.
std::optional<QByteArray> ownFormula(QByteArrayView formula, QByteArrayView sharedFormula);

} // namespace excel::biff
