#pragma once

#include "support/GameTest.h"

#include <QImage>

#include <ostream>
#include <string>

// Plays the game as the event loop would: toolbar releases, board releases and clock ticks.
class GameDriver : public GameTest {
protected:
    // "New Game", then keys "0".."7" in row order, as the dealing gives them, so that every
    // test knows its pairs whatever words were dealt.
    void StartGame();
    // "Hide and Begin", the scramble taking row `permRow` of the table.
    void BeginPlay(int permRow = 0);
    void PauseCommand();
    void ContinueCommand();

    // A release at the centre of the slot's button.
    void ClickSlot(int slot);
    void ReleaseAt(int x, int y);
    // The slot in the other column whose key equals this slot's key.
    int PartnerOf(int slot) const;
    // The standing button of the column (0 left, 1 right) that shows the text.
    int StandingSlot(int column, const std::string& text) const;
    // Pairs every button still on the board with its partner, each pair's display time left to
    // run out: the level is cleared and the next one starts.
    void ClearTheRestOfTheLevel();
    // Ticks until the end of the current display time, at the current speed.
    int DisplayTicks() const;
    // Puts the clock one tick before the step that finds the time bar empty.
    void LastTimeStepNext();

    // "hidden", "revealed", "framed" (a revealed word in a frame), "blank" or "mixed", from the
    // board's pixels.
    std::string FaceOf(int slot) const;
    bool AllFaces(const std::string& face) const;

    std::string Log() const { return ReadFile("Quillmere log.txt"); }
};

// Everything a tick or a click may change, for "nothing changed" checks.
struct GameSnapshot {
    std::int32_t TickCount, ShowTicks, PickCount, Score, StepLength, Level, TimePosition;
    bool WordShowing, Paused, PairMatched, Hidden, Running;
    std::array<bool, 16> Present;
    std::string ScoreCaption, LevelCaption;
    std::string PairTable;
    bool SplashUp;
    QImage Board;

    static GameSnapshot Of(const TForm1& game);
    bool operator==(const GameSnapshot&) const = default;
};
void PrintTo(const GameSnapshot& snapshot, std::ostream* out);
