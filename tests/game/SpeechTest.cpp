// What the game asks to be said, heard through the recorder in the speech engine's place.

#include "GameDriver.h"
#include "platform/components/Image.h"
#include "platform/components/PictureButton.h"
#include "speech/Speech.h"
#include "speech/SpeechEngine.h"
#include "windows/AlphabetCards.h"
#include "windows/Unit4.h"
#include "wordlib/GlyphCode.h"

#include <QAccessible>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>
#include <string>
#include <vector>

void PrintTo(Saying saying, std::ostream* out)
{
    constexpr const char* names[] = {"Said", "CutOff", "Unheard", "NoEngine"};
    *out << names[static_cast<int>(saying)];
}

namespace {

class Speech : public GameDriver {
protected:
    std::string RussianWordOf(int slot) const { return DecodeGlyphs(game->Words.Cells(0, slot)); }

    std::string Description() const
    {
        return QAccessible::queryAccessibleInterface(game)->text(QAccessible::Description).toStdString();
    }

    std::string GameFiles() const
    {
        return ReadFile("Quillmere w50.txt") + ReadFile("Quillmere new.txt") + ReadFile("Quillmere log.txt");
    }
};

struct Reveal {
    const char* Name;
    std::function<void(Speech&, TForm1&, int slot)> Pick;
};

// The three ways a player reveals a button: a click, Space on the keyboard's ring, and a screen
// reader's press.
const Reveal Reveals[] = {
    {"click",
     [](Speech&, TForm1& game, int slot) {
         const TRect r = game.ButtonRects[static_cast<std::size_t>(slot)];
         game.ButtsMouseUp(game.Butts, TMouseButton::mbLeft, 0, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
     }},
    {"key pick",
     [](Speech&, TForm1& game, int slot) {
         game.FocusRingShown = true;
         game.PlaceFocusRing(slot);
         QTest::keyClick(&game, Qt::Key_Space);
     }},
    {"screen reader", [](Speech&, TForm1& game, int slot) { game.SlotButtons[static_cast<std::size_t>(slot)]->Press(); }},
};

// In the play phase a revealed Russian word is said, however it was revealed; a revealed meaning
// is not.
TEST_F(Speech, RevealedRussianWordsAreSaid)
{
    StartGame();
    BeginPlay();
    for (const Reveal& reveal : Reveals) {
        SCOPED_TRACE(reveal.Name);
        recorder->Spoken.clear();
        reveal.Pick(*this, *game, 3);
        EXPECT_EQ(recorder->Spoken, std::vector<std::string>{RussianWordOf(3)});
        reveal.Pick(*this, *game, 8 + 5);
        EXPECT_EQ(recorder->Spoken, std::vector<std::string>{RussianWordOf(3)});
        EXPECT_EQ(game->PickCount, 2);
        Tick(DisplayTicks());
    }
}

// In the study phase a left word is said when picked, and nothing else happens; a meaning is not.
TEST_F(Speech, StudyPhasePickSaysTheWordAndChangesNothingElse)
{
    StartGame();
    for (const Reveal& reveal : Reveals) {
        SCOPED_TRACE(reveal.Name);
        recorder->Spoken.clear();
        const GameSnapshot before = GameSnapshot::Of(*game);
        reveal.Pick(*this, *game, 6);
        reveal.Pick(*this, *game, 8 + 6);
        EXPECT_EQ(recorder->Spoken, std::vector<std::string>{RussianWordOf(6)});
        EXPECT_EQ(GameSnapshot::Of(*game), before);
    }
}

// A refused click says nothing: paused, between buttons, or before the first game.
TEST_F(Speech, RefusedClicksSayNothing)
{
    ClickSlot(0);
    StartGame();
    BeginPlay();
    PauseCommand();
    ClickSlot(0);
    ContinueCommand();
    ReleaseAt(100, 45);
    EXPECT_TRUE(recorder->Spoken.empty()) << recorder->Spoken.front();
}

// V turns speech off and on again. The choice goes to the player's settings, where a later start
// finds it, and never into the game's own files; a screen reader is told which it is.
TEST_F(Speech, VTurnsSpeechOffAndOn)
{
    StartGame();
    BeginPlay();
    const std::string files = GameFiles();
    QSettings settings("quillmere", "quillmere");
    EXPECT_NE(Description().find("V turns speech off"), std::string::npos) << Description();

    QTest::keyClick(game, Qt::Key_V);
    EXPECT_FALSE(SpeechOn());
    settings.sync();
    EXPECT_EQ(settings.value("Speech"), QVariant(false));
    EXPECT_NE(Description().find("Speech is off"), std::string::npos) << Description();
    ClickSlot(2);
    EXPECT_TRUE(recorder->Spoken.empty()) << recorder->Spoken.front();
    Tick(DisplayTicks());

    QTest::keyClick(game, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(SpeechOn()) << "Ctrl+V is not V";
    QTest::keyClick(game, Qt::Key_V);
    EXPECT_TRUE(SpeechOn());
    settings.sync();
    EXPECT_EQ(settings.value("Speech"), QVariant(true));
    ClickSlot(2);
    EXPECT_EQ(recorder->Spoken, std::vector<std::string>{RussianWordOf(2)});
    EXPECT_EQ(GameFiles(), files);
}

// With nothing chosen yet speech is on; a choice stored by an earlier run is what counts.
TEST_F(Speech, StoredChoiceIsReadAndSpeechIsOnByDefault)
{
    QSettings settings("quillmere", "quillmere");
    settings.remove("Speech");
    settings.sync();
    ForgetSpeechChoice();
    EXPECT_TRUE(SpeechOn());
    settings.setValue("Speech", false);
    settings.sync();
    EXPECT_TRUE(SpeechOn()) << "the choice is read once a run";
    ForgetSpeechChoice();
    EXPECT_FALSE(SpeechOn());
    StartGame();
    BeginPlay();
    ClickSlot(1);
    EXPECT_TRUE(recorder->Spoken.empty()) << recorder->Spoken.front();
}

// A card of the alphabet chart says its example word with its stress mark: clicked, pressed by a
// screen reader, or under the ring when Space is pressed. Between the cards, and before an arrow
// key has shown the ring, nothing is said.
TEST_F(Speech, AlphabetCardsSayTheirExampleWords)
{
    game->AlphaBMouseUp(game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
    ASSERT_TRUE(Alpha->Visible());
    // The ring's keys are the chart's, which has the keyboard once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Alpha));
    const auto clickAt = [](std::int32_t x, std::int32_t y) {
        Alpha->Image1->OnMouseUp(Alpha->Image1, TMouseButton::mbLeft, 0, x, y);
    };
    const TRect echo = AlphabetCards[30].Rect;
    clickAt((echo.Left + echo.Right) / 2, (echo.Top + echo.Bottom) / 2);
    clickAt(echo.Right, echo.Top);
    Alpha->Cards[2]->Press();
    QTest::keyClick(Alpha->Image1, Qt::Key_Space);
    QTest::keyClick(Alpha->Image1, Qt::Key_Down);
    QTest::keyClick(Alpha->Image1, Qt::Key_Down);
    QTest::keyClick(Alpha->Image1, Qt::Key_Space);
    EXPECT_EQ(recorder->Spoken, (std::vector<std::string>{"э́хо", "вода́", "го́род"}));
    EXPECT_TRUE(Alpha->Visible()) << "Space does not press Ok";
}

// How each text handed to the speech engine ended, for a test to wait for.
class SpeechEndings {
public:
    SayingEnded For(const std::string& name)
    {
        return [this, name](Saying saying) {
            const std::lock_guard lock(mutex_);
            endings_[name] = saying;
            ended_.notify_all();
        };
    }

    Saying Wait(const std::string& name)
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] { return endings_.contains(name); });
        return endings_.at(name);
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    std::map<std::string, Saying> endings_;
};

// Through the real speech engine with no sound device: a revealed word cuts off the text still
// being said, V silences it, and the game plays on with one line on standard error for all of it.
TEST_F(Speech, TheEngineIsCutOffAndSilencedAndComplainsOnce)
{
    // Read when the engine opens the sound library, at its first sound in this program.
    setenv("CANBERRA_DRIVER", "none", 1);
    SetSpeechHandler(nullptr);
    StartGame();
    BeginPlay();
    std::string longText;
    for (int i = 0; i < 3000; ++i)
        longText += "со́рок ";
    SpeechEndings endings;
    testing::internal::CaptureStderr();
    EXPECT_EQ(SayMarkedText("кот"), Saying::Unheard);
    // The pause lets the engine get into the long text; cut off before it began, it ends the same.
    const auto intoTheText = std::chrono::milliseconds(50);

    SpeakMarkedText(longText, endings.For("cut off by a reveal"));
    std::this_thread::sleep_for(intoTheText);
    ClickSlot(0);
    EXPECT_EQ(endings.Wait("cut off by a reveal"), Saying::CutOff);

    SpeakMarkedText(longText, endings.For("silenced by V"));
    std::this_thread::sleep_for(intoTheText);
    QTest::keyClick(game, Qt::Key_V);
    EXPECT_EQ(endings.Wait("silenced by V"), Saying::CutOff);
    QTest::keyClick(game, Qt::Key_V);
    ASSERT_TRUE(SpeechOn());

    ClickSlot(1);
    EXPECT_EQ(SayMarkedText("вода́"), Saying::Unheard);
    EXPECT_EQ(SayMarkedText("кот"), Saying::Unheard);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no sound device"), std::string::npos) << err;
}

} // namespace
