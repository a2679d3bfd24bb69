#pragma once

#include "excel/format/book.h"

#include <memory>

// A workbook of `sheets` sheets, each `rows` rows by `columns` columns of Czech texts and numbers with
// some cells left empty; the second sheet (when there is one) is active with its cursor on B37.
std::unique_ptr<excel::Book> makeSongBook(int sheets, int rows, int columns);

// Expects two workbooks to hold the same sheet names, cells, active sheet, active cells and selections.
void expectSameBooks(const excel::Book& expected, const excel::Book& actual);
