#include "platform/components/Keys.h"

#include <QChar>

#include <string_view>

namespace {
// The three rows of letter keys with the code of each row's first key; the codes run on along a
// row. Both X key code sets of the Linux desktop, evdev and the older xfree86, agree on them.
struct LetterRow {
    quint32 FirstCode;
    std::string_view Letters;
};
constexpr LetterRow LetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

TKey LetterAtPlace(quint32 nativeScanCode)
{
    for (const LetterRow& row : LetterRows) {
        if (nativeScanCode >= row.FirstCode && nativeScanCode < row.FirstCode + row.Letters.size())
            return static_cast<TKey>(row.Letters[nativeScanCode - row.FirstCode]);
    }
    return keyNone;
}
}

TKey ToKey(int qtKey, quint32 nativeScanCode)
{
    // Qt names the character keys by their characters, letters by their capitals.
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        return static_cast<TKey>(qtKey);
    if (qtKey > Qt::Key_AsciiTilde && qtKey <= 0xFFFF && QChar(static_cast<char16_t>(qtKey)).isLetter())
        return LetterAtPlace(nativeScanCode);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<TKey>(keyF1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keyReturn;
    case Qt::Key_Escape:
        return keyEscape;
    case Qt::Key_Left:
        return keyLeft;
    case Qt::Key_Up:
        return keyUp;
    case Qt::Key_Right:
        return keyRight;
    case Qt::Key_Down:
        return keyDown;
    default:
        return keyNone;
    }
}

std::optional<GridStep> ArrowStep(TKey key)
{
    switch (key) {
    case keyLeft:
        return GridStep {-1, 0};
    case keyRight:
        return GridStep {1, 0};
    case keyUp:
        return GridStep {0, -1};
    case keyDown:
        return GridStep {0, 1};
    default:
        return std::nullopt;
    }
}

int StepWithin(const GridShape& grid, int at, GridStep step)
{
    const int column = (grid.NumberedDownColumns ? at / grid.Rows : at % grid.Columns) + step.Columns;
    const int row = (grid.NumberedDownColumns ? at % grid.Rows : at / grid.Columns) + step.Rows;
    if (column < 0 || column >= grid.Columns || row < 0 || row >= grid.Rows)
        return at;
    return grid.NumberedDownColumns ? column * grid.Rows + row : row * grid.Columns + column;
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers)
{
    TShiftState shift = 0;
    shift |= modifiers.testFlag(Qt::ShiftModifier) ? ssShift : 0;
    shift |= modifiers.testFlag(Qt::AltModifier) ? ssAlt : 0;
    shift |= modifiers.testFlag(Qt::ControlModifier) ? ssCtrl : 0;
    return shift;
}
