#pragma once

#include "platform/components/Form.h"

class TButton;
class TLabel;
class TMemo;
class TPanel;

// The Help window: the rules, scoring, hints and notes on the word files.
class THelpView : public TForm {
    Q_OBJECT
public:
    THelpView();

    TPanel* Panel2;
    TMemo* Memo3;
    TLabel* Label2;
    TLabel* Label1;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TPanel* Panel3;
    TButton* Ok;

    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void OkClick(TObject* Sender);

private:
    bool helpTextShown_ = false;
};

extern THelpView* HelpView;
