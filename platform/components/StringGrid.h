#pragma once

#include <array>
#include <string>

// An invisible table of byte-string cells, addressed by column and row, empty until set.
class TStringGrid {
public:
    static constexpr int ColCount = 6;
    static constexpr int RowCount = 8;

    // Raise ListIndexError outside the table.
    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, std::string text);

private:
    static std::size_t Index(int col, int row);

    std::array<std::string, ColCount * RowCount> cells_;
};
