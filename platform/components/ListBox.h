#pragma once

#include <QListWidget>

#include <string>

class QImage;
class TCanvas;

// A list of rows, each a picture with a text beside it. A screen reader reads a row by the text
// it is given to read, which may say more than the picture shows.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent);

    // The picture is taken as it stands, at 100% and at the list's device pixel ratio.
    void AddRow(const TCanvas& picture, const std::string& text, const std::string& readAs);
    int RowCount() const { return count(); }
    // The row with the keyboard; -1 when there is none.
    int CurrentRow() const { return currentRow(); }
    std::string RowText(int row) const;
    std::string RowReadAs(int row) const;
    QImage RowPicture(int row) const;
};
