#pragma once

#include "platform/Form.h"

class TButton;
class TImage;
class TLabel;
class TPanel;
class TScrollBox;

// The alphabet window: a chart of the Russian alphabet.
class TAlpha : public TForm {
    Q_OBJECT
public:
    TAlpha();

    TScrollBox* ScrollBox1;
    TImage* Image1;
    TLabel* Label2;
    TLabel* Label1;
    TPanel* Panel1;
    TButton* Button1;

    void FormHide() override;
    void FormDeactivate() override;
    void Button1Click(TObject* Sender);
};

extern TAlpha* Alpha;
