#pragma once

#include "platform/components/Form.h"

class TButton;
class TLabel;
class TMemo;
class TPanel;

// The Scores window: lists the score log and announces a new high score.
class TGameOver : public TForm {
    Q_OBJECT
public:
    TGameOver();

    TLabel* SayGameOver;
    TLabel* Label2;
    TLabel* HighScore;
    TLabel* Label4;
    TButton* Button1;
    TButton* ReviewButton;
    TButton* Progress;
    TPanel* Panel1;
    TMemo* ScoreView;

    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void Button1Click(TObject* Sender);
    void ReviewButtonClick(TObject* Sender);
    void ProgressClick(TObject* Sender);

private:
    // What the window tells a screen reader as it opens: the end of the game, the final score.
    void DescribeTheEnd();
};

extern TGameOver* GameOver;
