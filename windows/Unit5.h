#pragma once

#include "platform/components/Form.h"

class TButton;
class TLabel;

// The notice that the supply of new words has run out. It leaves the game alone.
class TNoWords : public TForm {
    Q_OBJECT
public:
    TNoWords();

    TLabel* Label3;
    TLabel* Label1;
    TLabel* Label2;
    TButton* Button1;

    void FormDeactivate() override;
    void Button1Click(TObject* Sender);
};

extern TNoWords* NoWords;
