#pragma once

class Failure;
class QString;

// Tells the user that a spreadsheet call of the conversion dialog failed, by its failure number, and what
// became of the action (`konec`, a sentence of its own).
void msgConversionFailure(const Failure& failure, const QString& konec);
