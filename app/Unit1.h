#pragma once

#include "history/GameRecord.h"
#include "platform/components/Form.h"
#include "platform/components/RichEdit.h"
#include "platform/components/StringGrid.h"
#include "platform/system/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class QImage;
class TCanvas;
class TImage;
class TPictureButton;
class TLabel;
class TPanel;
class TProgressBar;
class TTimer;
class TTrackBar;

// The main window, and the game: it owns every piece of game state.
class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();

    // Components, by their names in the window's design.
    TPanel* Panel3;
    TPanel* Quit;
    TPanel* New;
    TPanel* Scores;
    TPanel* AlphaB;
    TPanel* Pause;
    TPanel* Continue;
    TPanel* HideAllButtons;
    TPanel* Help;
    TTrackBar* Speed;
    TPanel* Panel2;
    TProgressBar* Time;
    // Ends an untimed game; it stands in the time bar's place, which untimed play leaves empty.
    TPanel* Finish;
    TPanel* Panel4;
    TLabel* Label1;
    TPanel* LevelShow;
    TPanel* ScoreView;
    TImage* Butts;
    TImage* but_up;
    TImage* but_down;
    TImage* textspace;
    TImage* FontPic;
    TImage* Begin;
    TRichEdit DemoWords;
    TStringGrid Words;
    TTimer* Timer1;

    // Game state. The side windows and the tests read it directly.
    std::int32_t TickCount = 0;
    std::int32_t ShowTicks = 0;
    bool WordShowing = false;
    bool Paused = false;
    int PauseHolds = 0;
    bool ResumeAfterHold = false;
    bool PairMatched = false;
    std::array<bool, 16> Present{};
    bool Hidden = false;
    bool Running = false;
    // The game on the board is played without the clock: the one in progress, or the last one.
    bool Untimed = false;
    std::int32_t ShowDuration = 0;
    std::array<std::int32_t, 2> Picks{};
    std::int32_t PickCount = 0;
    std::int32_t Score = 0;
    std::int32_t StepLength = 0;
    std::int32_t Level = 0;
    std::array<std::int32_t, 240> GlyphLeft{};
    std::array<std::int32_t, 240> GlyphWidth{};
    std::array<TRect, 16> ButtonRects{};
    // The sixteen buttons as a screen reader sees them, and the keyboard's focus ring over them.
    std::array<TPictureButton*, 16> SlotButtons{};
    std::int32_t FocusSlot = 0;
    bool FocusRingShown = false;
    // Which buttons show their word, for their names to be made again when who says the words
    // changes.
    std::array<bool, 16> FaceUp{};
    // The game's own voice was not heard this run (no engine, voice or sound device): a screen
    // reader is then given the Russian words to say itself.
    bool OwnVoiceUnheard = false;
    // What the game has done so far, every level's dealt entries in the order dealt; it stays
    // after the game's end until the next game deals. RecordingGame: the game's end is still
    // to be recorded.
    GameRecord PlayedGame;
    bool RecordingGame = false;
    // The record of the last game that ended, which the review lists while the next is played.
    GameRecord LastGame;
    // Where the level's entries stand in PlayedGame, by the key their buttons carry.
    std::map<std::string, std::size_t> RecordedEntryOfKey;
    // Which rows of the last deal were retired by it.
    std::array<bool, 8> DealtRetired{};
    // The player has been told this run that the history cannot be kept.
    bool HistoryFaultTold = false;

    // The game's routines.
    void InitLayout();
    void EnsureWordFiles();
    void NewGame();
    void StartLevel();
    void AbandonLevel(std::int32_t timeLeft);
    void DealWords();
    void HandlePick();
    void CheckMatch();
    void RemoveMatchedPair();
    void CheckLevelDone();
    void PaintBoard();
    void ResetPresent();
    void ShowAllWords();
    void DrawWord(int slot);
    // A frame round the two picks' buttons: green when they pair, red when they do not.
    void MarkPicks(bool paired);
    // A word (glyph code) on a revealed button's face, drawn as the board draws it; the picture
    // lasts until the next word is composed.
    const TCanvas& ComposeWord(const std::string& word);
    // Says the Russian word of a left-column slot; the meanings on the right are not said. While
    // the game's voice says the words for a screen reader, the reader's next words wait for it.
    void SpeakSlot(int slot);
    // Whether the game's own voice says the Russian words to a screen reader's player, who then
    // hears each in Russian and stressed as marked, which a screen reader cannot do (Orca 43 reads
    // them with its one voice, letter by letter): speech is on and a screen reader runs.
    bool OwnVoiceSaysWords() const;
    void RenameFaceUpWords();
    // The word the ring stands on, when the game's voice says the words to a screen reader's
    // player: the reader says only where the ring is.
    void SayWordUnderRing();
    // The V key: turns speech on or off, and tells a screen reader which it now is.
    void ToggleSpeech();
    // The G key, and the Scores window's Progress button: the Progress window, which holds the
    // game paused while it is open.
    void ShowProgress();
    // The window's opening words for a screen reader: whether speech is on, and the play mode.
    void DescribeSpeech();
    // The T key: the next New Game is played untimed, or timed again.
    void ToggleUntimed();
    void ShowPlayMode();
    // Ends an untimed game where it stands, with no score log line and no Scores window.
    void FinishGame();
    // The I key: tells a screen reader the level, the score and the time left.
    void TellStatus();
    // The R key, Finish and the Scores window's Review button: the review of the last game that
    // ended, with the game paused while it shows.
    void ShowReview();
    // Hides the words, shuffles the left column and paints the board as it then stands.
    void ScrambleLeft();
    void PauseGame();
    void ResumeGame();
    // The word-file dialog, and the file chooser before it, hold the game paused: a side window
    // that closes meanwhile does not resume it. Each holder releases its own hold; releasing the
    // last resumes the game unless the player had paused it, and a resume asked for during the
    // hold happens then.
    void HoldPause();
    void ReleasePause();
    void EndGame();
    // Each level's deal joins the game's record; the first deal of a game begins a new one.
    void RecordDeal();
    // The level's words are hidden: from now on its entries are played.
    void RecordPlayBegun();
    void RecordReveal(int slot);
    // The second pick of a turn, in the other column: a pair, or the partner each button was
    // wrongly picked with. keysRevealed: the keys the two picks held before the pair rule.
    void RecordPair(bool paired, const std::array<std::string, 2>& keysRevealed);
    // Every game's end passes here, once: the time running out (after the score log is
    // written), Finish, New Game or Quit during a game. It records the score and level the
    // displays show, as the score log does.
    void RecordGameEnd();
    // The time running out or Finish: the game came to its end rather than being left.
    void RecordGameFinished();
    // Adds the game that ended to the learner's history in the game's folder. A history that
    // cannot be kept never stops the game: the player is told once a run, once the running
    // handler has returned, and plays on.
    void RecordInHistory(const GameRecord& game);
    void InitSlotButtons();
    // What a screen reader reads on a slot's button: its word when face up; otherwise what lies
    // there and where ("hidden, left 3").
    void NameSlotFaceUp(int slot, const std::string& word);
    void NameSlotFaceDown(int slot);
    void PickSlot(int slot);
    void InitToolbarKeys();
    void PlaceFocusRing(int slot);
    void MoveFocusRing(int columns, int rows);
    // Runs Timer1 only while a game runs unpaused: the ticks it would deliver otherwise are
    // ignored anyway, and an idle game should not wake the machine a hundred times a second. Run
    // at every change of Running, Paused or Untimed, it also names the phase.
    void UpdateClock();
    // Names the board by the phase of the game on it: studying, finding pairs, paused, untimed or
    // between games.
    void NamePhase();

    // Event handlers.
    void Timer1Timer(TObject* Sender);
    void ButtsMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SpeedChange(TObject* Sender);
    void NewMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void NewMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ScoresMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ScoresMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void AlphaBMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void AlphaBMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PauseMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PauseMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ContinueMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ContinueMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void QuitMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void QuitMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void HideAllButtonsMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void HideAllButtonsMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void HelpMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void HelpMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FinishMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FinishMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormFileDrop(const std::string& fileName);
    void OpenShortcutActivated();
    void FormKeyDown(TKey& Key, TShiftState Shift) override;
    void FormKeyUp(TKey& Key, TShiftState Shift) override;
    void FormKeyLost(TKey Key) override;
    void FormDeactivate() override;
    void FormClose() override;

private:
    // A screen reader has said the window's opening words, as the window first became active,
    // before another window of the program took over.
    bool openingSaid_ = false;
    TPanel* MakeToolbarButton(QWidget* parent, const char* caption, int left, int width, int height);
};

extern TForm1* Form1;
