#include "app/Unit1.h"

#include "platform/components/FileChooser.h"
#include "windows/WordFileDialog.h"

void TForm1::FormFileDrop(const std::string& fileName)
{
    WordFileDialog->Offer(fileName);
}

void TForm1::OpenShortcutActivated()
{
    // The clock stops while the player looks for the file, not only once the dialog shows it; the
    // dialog holds the pause on its own for as long as it is open.
    HoldPause();
    try {
        const auto fileName = ChooseFileToOpen("Quillmere - Add a word file",
                                               "Word files (*.txt *.tsv *.csv);;All files (*)");
        if (fileName)
            WordFileDialog->Offer(*fileName);
    } catch (...) {
        ReleasePause();
        throw;
    }
    ReleasePause();
}
