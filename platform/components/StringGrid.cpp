/*
 * Keeps the table in one flat array, row after row; Index checks both coordinates before a cell is
 * touched.
 */
#include "platform/components/StringGrid.h"

#include "platform/system/PlatformError.h"

const std::string& TStringGrid::Cells(int col, int row) const
{
    return cells_[Index(col, row)];
}

void TStringGrid::SetCells(int col, int row, std::string text)
{
    cells_[Index(col, row)] = std::move(text);
}

std::size_t TStringGrid::Index(int col, int row)
{
    if (col < 0 || col >= ColCount)
        throw ListIndexError(col, ColCount);
    if (row < 0 || row >= RowCount)
        throw ListIndexError(row, RowCount);
    // Column 2 of row 3 is cell 3 * 6 + 2 = 20.
    return static_cast<std::size_t>(row * ColCount + col);
}
