#include "GameDriver.h"
#include "platform/accessibility/Accessible.h"
#include "platform/accessibility/ScreenReader.h"
#include "platform/components/Button.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Memo.h"
#include "platform/components/Panel.h"
#include "platform/components/PictureButton.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/ScrollBox.h"
#include "platform/components/TrackBar.h"
#include "windows/AlphabetCards.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"
#include "support/PlatformRecorder.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/StressMarks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a screen reader was told: the event, and the name of the object at that moment.
struct Announcement {
    QAccessible::Event Type;
    QObject* Object;
    std::string Name;
    bool operator==(const Announcement&) const = default;
};

void PrintTo(const Announcement& a, std::ostream* out)
{
    *out << "{" << a.Type << " " << (a.Object ? a.Object->metaObject()->className() : "null") << " \"" << a.Name
         << "\"}";
}

class Accessibility : public GameDriver {
protected:
    void SetUp() override
    {
        GameDriver::SetUp();
        // What an earlier test left unsaid is not this one's.
        TakeAnnouncement();
        SetAnnouncementHandler([this](QAccessibleEvent* event) {
            QAccessibleInterface* i = event->accessibleInterface();
            heard.push_back({event->type(), event->object(), i ? i->text(QAccessible::Name).toStdString() : ""});
        });
    }
    void TearDown() override
    {
        SetScreenReaderProbe({});
        SetAnnouncementHandler({});
        GameDriver::TearDown();
    }

    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // A screen reader follows the keyboard, which is only in the active window.
    static void ShowActive(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The names of the board's buttons, as a screen reader finds them under the board.
    std::vector<std::string> BoardNames() const
    {
        QAccessibleInterface* board = Of(game->Butts);
        std::vector<std::string> names;
        for (int i = 0; i < board->childCount(); ++i)
            names.push_back(board->child(i)->text(QAccessible::Name).toStdString());
        return names;
    }

    // The word on a slot as the player reads it, stress marks and all.
    std::string WordOn(int slot) const
    {
        const bool left = slot < 8;
        return DecodeGlyphs(game->Words.Cells(left ? 0 : 1, left ? slot : slot - 8));
    }

    // Where a slot stands, as its button's name says: "left 3".
    static std::string Place(int slot)
    {
        return (slot < 8 ? "left " : "right ") + std::to_string(slot % 8 + 1);
    }

    // A face-up slot's name: its word as a speech engine reads it best, and its place.
    std::string FaceUpName(int slot) const { return WithoutStressMarks(WordOn(slot)) + ", " + Place(slot); }

    // What the player sees on every slot, from the game's own state: the word of a face-up slot
    // as a speech engine reads it best, or "hidden" or "cleared" and where the slot stands.
    std::vector<std::string> Expected(const std::vector<int>& faceUp) const
    {
        std::vector<std::string> names;
        for (int slot = 0; slot < 16; ++slot) {
            if (std::find(faceUp.begin(), faceUp.end(), slot) != faceUp.end()) {
                names.push_back(FaceUpName(slot));
                continue;
            }
            const std::string state = game->Present[static_cast<std::size_t>(slot)] ? "hidden" : "cleared";
            names.push_back(state + ", " + Place(slot));
        }
        return names;
    }

    // What the screen reader was told since the list was last cleared, once the running handlers
    // have returned.
    const std::vector<Announcement>& Heard()
    {
        // A game event's words wait one more turn of the event loop, for the focus presented in
        // the same turn to take them along.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return heard;
    }

    // The board's buttons that were renamed, in order.
    std::vector<Announcement> NameChanges() const
    {
        std::vector<Announcement> changes;
        for (const Announcement& a : heard) {
            const auto* face = qobject_cast<const TPictureButtonFace*>(a.Object);
            const bool onBoard = face != nullptr
                && std::find(game->SlotButtons.begin(), game->SlotButtons.end(), face->Button())
                    != game->SlotButtons.end();
            if (a.Type == QAccessible::NameChanged && onBoard)
                changes.push_back(a);
        }
        return changes;
    }

    // In play, in the active window, with the ring brought by the arrow keys to the second button
    // of the left column: the first Down only shows the ring.
    void PlayWithTheRingOnTheSecondButton()
    {
        StartGame();
        BeginPlay();
        ShowActive(game);
        QTest::keyClick(game, Qt::Key_Down);
        QTest::keyClick(game, Qt::Key_Down);
        ASSERT_EQ(game->FocusSlot, 1);
    }

    // The word-file dialog as the player first sees it, with a file of one new entry.
    void OfferAWordFile()
    {
        WriteFile("mine.tsv", "ёж\thedgehog\n");
        WordFileDialog->Offer("mine.tsv");
    }

    std::vector<Announcement> heard;
};

struct ControlCase {
    const char* What;
    QObject* Control;
    QAccessible::Role Role;
    QString Name;
    QString Value; // checked only when not null
};

// Every control of every window, as a screen reader names it.
TEST_F(Accessibility, EveryControlHasItsNameAndRole)
{
    game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 5, 5);
    OfferAWordFile();
    const QString none;
    const ControlCase controls[] = {
        {"main window", game, QAccessible::Window, "Quillmere  --  quillmere.example", none},
        {"Quit", game->Quit, QAccessible::Button, "Quit", none},
        {"New", game->New, QAccessible::Button, "New Game", none},
        {"Scores", game->Scores, QAccessible::Button, "Scores", none},
        {"AlphaB", game->AlphaB, QAccessible::Button, "Alphabit", none},
        {"Pause", game->Pause, QAccessible::Button, "Pause", none},
        {"Continue", game->Continue, QAccessible::Button, "Continue", none},
        {"HideAllButtons", game->HideAllButtons, QAccessible::Button, "Hide and Begin", none},
        {"Help", game->Help, QAccessible::Button, "Help", none},
        {"Speed", game->Speed, QAccessible::Slider, "Time words stay shown", "10"},
        {"Time", game->Time, QAccessible::ProgressBar, "Time remaining 100%", none},
        {"Panel2", game->Panel2, QAccessible::StaticText, "Time Remaining:", none},
        {"LevelShow", game->LevelShow, QAccessible::StaticText, "Level 1", none},
        {"ScoreView", game->ScoreView, QAccessible::StaticText, "Score 5000", none},
        {"Butts", game->Butts, QAccessible::ToolBar, "Board, paused", none},
        {"Begin", game->Begin, QAccessible::Graphic, "Quillmere", none},
        {"Scores window", GameOver, QAccessible::Dialog, "Quillmere - Scores", none},
        {"SayGameOver", GameOver->SayGameOver, QAccessible::StaticText, "Game Over", none},
        {"Scores Label2", GameOver->Label2, QAccessible::StaticText, "Previous Game Score Log", none},
        {"HighScore", GameOver->HighScore, QAccessible::StaticText, "High Score!!!", none},
        {"Scores Label4", GameOver->Label4, QAccessible::StaticText, "Click \"New Game\" to start a new game", none},
        {"Scores Ok", GameOver->Button1, QAccessible::Button, "Ok", none},
        {"score list", GameOver->ScoreView, QAccessible::EditableText, "Previous Game Score Log", "Memo1"},
        {"Help window", HelpView, QAccessible::Dialog, "Quillmere - Help", none},
        {"help text", HelpView->Memo3, QAccessible::EditableText, "Help text", none},
        {"Help Label2", HelpView->Label2, QAccessible::StaticText, "For more words, go to", none},
        {"Help Label1", HelpView->Label1, QAccessible::StaticText, "quillmere.example", none},
        {"Help Label3", HelpView->Label3, QAccessible::StaticText,
            "...and be sure to check out our other high quality", none},
        {"Help Label4", HelpView->Label4, QAccessible::StaticText, "language learning products, while you are there.",
            none},
        {"Help Label5", HelpView->Label5, QAccessible::StaticText, HelpView->Label5->text(), none},
        {"Help Ok", HelpView->Ok, QAccessible::Button, "Ok", none},
        {"alphabet window", Alpha, QAccessible::Dialog, "Quillmere - Alphabit Info", none},
        {"chart", Alpha->Image1, QAccessible::List, "Alphabet chart", none},
        {"Alpha Label2", Alpha->Label2, QAccessible::StaticText, "More handy learning tools are available at", none},
        {"Alpha Label1", Alpha->Label1, QAccessible::StaticText, "quillmere.example", none},
        {"Alpha Ok", Alpha->Button1, QAccessible::Button, "Ok", none},
        {"out-of-words window", NoWords, QAccessible::Dialog, "Quillmere - Out of words", none},
        {"NoWords Label3", NoWords->Label3, QAccessible::StaticText, "We're sorry, you've run out of new words.",
            none},
        {"NoWords Label1", NoWords->Label1, QAccessible::StaticText, "Please purchase more words from", none},
        {"NoWords Label2", NoWords->Label2, QAccessible::StaticText, "quillmere.example", none},
        {"NoWords Ok", NoWords->Button1, QAccessible::Button, "Ok", none},
        {"word-file dialog", WordFileDialog, QAccessible::Dialog, "Quillmere - Add words", none},
        {"word file name", WordFileDialog->FileName, QAccessible::StaticText, "mine.tsv", none},
        {"word file summary", WordFileDialog->Summary, QAccessible::StaticText,
            "1 entry: 1 new, 0 already present, 0 refused.", none},
        {"word file details", WordFileDialog->Details, QAccessible::EditableText, "Details of the word file", none},
        {"Add to new words", WordFileDialog->AddToNewWords, QAccessible::Button, "Add to new words", none},
        {"Play from the next levels", WordFileDialog->PlayNow, QAccessible::Button, "Play from the next levels",
            none},
        {"word file Cancel", WordFileDialog->Cancel, QAccessible::Button, "Cancel", none},
    };
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.What);
        QAccessibleInterface* i = Of(c.Control);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), c.Role);
        EXPECT_EQ(i->text(QAccessible::Name), c.Name);
        if (!c.Value.isNull()) {
            EXPECT_EQ(i->text(QAccessible::Value), c.Value);
        }
    }
    EXPECT_FALSE(HelpView->Label5->text().isEmpty());
}

// The slider's value counts from 0 for a screen reader, which reads a value as its share of the
// range's width: the top reads 100 percent, not 105. Setting the value moves the slider.
TEST_F(Accessibility, SliderReadsItsShareOfTheRange)
{
    QAccessibleValueInterface* value = Of(game->Speed)->valueInterface();
    ASSERT_NE(value, nullptr);
    game->Speed->SetPosition(game->Speed->maximum());
    EXPECT_EQ(value->currentValue().toDouble() / (value->maximumValue().toDouble() - value->minimumValue().toDouble()), 1.0);
    game->Speed->SetPosition(game->Speed->minimum());
    EXPECT_EQ(value->currentValue().toDouble(), 0.0);
    value->setCurrentValue(9);
    EXPECT_EQ(game->Speed->Position(), 10);
    EXPECT_EQ(Of(game->Speed)->text(QAccessible::Value), "10");
}

// Nothing a screen reader lands on is left without a name: only frames, scroll areas and their
// scroll bars go nameless.
TEST_F(Accessibility, NoControlGoesNameless)
{
    OfferAWordFile();
    std::vector<QAccessibleInterface*> pending;
    for (QWidget* window :
         std::initializer_list<QWidget*>{game, GameOver, HelpView, Alpha, NoWords, WordFileDialog}) {
        // Shown, so that only the controls hidden on purpose count as invisible.
        window->show();
        pending.push_back(Of(window));
    }
    int seen = 0;
    int named = 0;
    while (!pending.empty()) {
        QAccessibleInterface* i = pending.back();
        pending.pop_back();
        ++seen;
        const QAccessible::Role role = i->role();
        const bool container
            = role == QAccessible::Grouping || role == QAccessible::Client || role == QAccessible::ScrollBar;
        const bool invisible = i->state().invisible;
        if (!container && !invisible) {
            ++named;
            EXPECT_FALSE(i->text(QAccessible::Name).isEmpty())
                << "role " << role << " " << (i->object() ? i->object()->metaObject()->className() : "");
        }
        for (int c = 0; c < i->childCount(); ++c)
            pending.push_back(i->child(c));
    }
    EXPECT_GT(seen, 50);
    EXPECT_GT(named, 40);
}

// A screen reader's press on a toolbar button runs that panel's own press and release handlers.
TEST_F(Accessibility, ToolbarButtonsPressLikeAClick)
{
    for (TPanel* panel : {game->Quit, game->New, game->Scores, game->AlphaB, game->Pause, game->Continue,
             game->HideAllButtons, game->Help}) {
        SCOPED_TRACE(panel->Caption());
        std::vector<std::string> journal;
        panel->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState, int, int) {
            journal.push_back(sender == panel && button == TMouseButton::mbLeft ? "down" : "stray down");
        };
        panel->OnMouseUp = [&](TObject* sender, TMouseButton button, TShiftState, int, int) {
            journal.push_back(sender == panel && button == TMouseButton::mbLeft ? "up" : "stray up");
        };
        QAccessibleActionInterface* actions = Of(panel)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(journal, (std::vector<std::string> {"down", "up"}));
    }
}

// A toolbar button's press action names its key, in the AT-SPI form "mnemonic;sequence;shortcut",
// so that a screen reader tells the key along with the button.
TEST_F(Accessibility, ToolbarButtonsNameTheirKeys)
{
    const std::pair<TPanel*, QString> keys[] = {
        {game->Quit, ";;<Control>q"}, {game->New, ";;n"}, {game->Scores, ";;s"}, {game->AlphaB, ";;a"},
        {game->Pause, ";;p"}, {game->Continue, ";;c"}, {game->HideAllButtons, ";;h"}, {game->Help, ";;F1"},
    };
    for (const auto& [panel, binding] : keys) {
        SCOPED_TRACE(panel->Caption());
        QAccessibleActionInterface* actions = Of(panel)->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList {binding});
    }
}

// The board's sixteen buttons say what the player sees through a level: hidden faces before the
// first game, the words in the study phase, hidden faces in play, a revealed word (announced as
// its button's new name), "cleared" once its pair is found, and the next level's words. A hidden
// or cleared button says where it stands.
TEST_F(Accessibility, BoardButtonsFollowTheLevel)
{
    QAccessibleInterface* board = Of(game->Butts);
    ASSERT_EQ(board->childCount(), 16);
    for (int slot = 0; slot < 16; ++slot) {
        QAccessibleInterface* button = board->child(slot);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->parent(), board);
        EXPECT_EQ(board->indexOfChild(button), slot);
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        EXPECT_EQ(button->rect(), QRect(game->Butts->mapToGlobal(QPoint(r.Left, r.Top)), QSize(310, 45)));
    }
    EXPECT_EQ(BoardNames(), Expected({}));
    EXPECT_EQ(BoardNames()[10], "hidden, right 3");

    StartGame();
    const std::vector<int> all {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(BoardNames(), Expected(all));
    EXPECT_NE(BoardNames()[0], "") << "the dealt words should have readable names";

    BeginPlay();
    EXPECT_EQ(BoardNames(), Expected({}));

    heard.clear();
    const int partner = PartnerOf(2);
    ClickSlot(2);
    EXPECT_EQ(BoardNames(), Expected({2}));
    EXPECT_EQ(NameChanges(),
        (std::vector<Announcement> {{QAccessible::NameChanged, game->SlotButtons[2]->Face(), Expected({2})[2]}}));
    ClickSlot(partner);
    EXPECT_EQ(BoardNames(), Expected({2, partner}));

    heard.clear();
    Tick(DisplayTicks());
    EXPECT_EQ(BoardNames()[2], "cleared, left 3");
    EXPECT_EQ(BoardNames(), Expected({}));
    EXPECT_EQ(NameChanges().size(), 2u) << "only the two cleared buttons changed their names";

    ClearTheRestOfTheLevel();
    ASSERT_EQ(game->Level, 2);
    EXPECT_EQ(BoardNames(), Expected(all));
}

// The board's name tells the phase of the game, which a screen reader says with the focused
// button when asked where the focus is. The buttons' names stay as they were, so moving the ring
// takes no longer to hear.
TEST_F(Accessibility, BoardNamesThePhaseOfTheGame)
{
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(game, k); }; };
    const struct {
        const char* What;
        std::function<void()> Do;
        QString Name;
    } steps[] = {
        {"before the first game", [] {}, "Board, between games"},
        {"new game", [this] { StartGame(); }, "Board, studying"},
        {"help", [this] { game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 5, 5); }, "Board, paused"},
        {"help closed", [] { HelpView->Hide(); }, "Board, studying"},
        {"hide and begin", [this] { BeginPlay(); }, "Board, finding pairs"},
        {"a pick", [this] { ClickSlot(0); }, "Board, finding pairs"},
        {"its word hides", [this] { Tick(DisplayTicks()); }, "Board, finding pairs"},
        {"pause", [this] { PauseCommand(); }, "Board, paused"},
        {"continue", [this] { ContinueCommand(); }, "Board, finding pairs"},
        {"the time runs out", [this] {
             LastTimeStepNext();
             Tick();
         }, "Board, between games"},
        {"scores closed", [] { GameOver->Hide(); }, "Board, between games"},
        {"untimed chosen", key(Qt::Key_T), "Board, between games"},
        {"untimed game", [this] { StartGame(); }, "Board, untimed, studying"},
        {"untimed play", [this] { BeginPlay(); }, "Board, untimed, finding pairs"},
        {"untimed pause", [this] { PauseCommand(); }, "Board, untimed, paused"},
        {"finish", key(Qt::Key_F), "Board, between games"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do();
        EXPECT_EQ(Of(game->Butts)->text(QAccessible::Name), step.Name);
    }
    EXPECT_EQ(Of(game->Butts)->role(), QAccessible::ToolBar);
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(Of(game->SlotButtons[static_cast<std::size_t>(slot)]->Face())->text(QAccessible::Name).toStdString(),
            "hidden, " + Place(slot));
}

// Every board button is named for what it shows: the word and its place on a face-up button, or
// where a hidden or cleared button stands. With a screen reader running and speech on, the game's
// voice says a face-up Russian word, and its button gives only its place. Each script is played by
// keys in the active window, with and without a screen reader, the names checked after every step:
// N, H, V, T, F, p (P), c (C) and the arrows (<, >, ^, v) as keys, Space picks under the ring, P clicks the
// partner of the button under the ring, "." lets the display time run out, C clears the rest of
// the level, and E runs the time out; the Scores window that a game's end opens is closed.
TEST_F(Accessibility, BoardNamesNeverFallBehindTheFaces)
{
    const char* const scripts[] = {
        "N>vvN",
        "NH>vv .v N",
        "NHv P.v  .E N>v",
        "NH>  E vN",
        "NHv P C^ v",
        "N^vHv> ..PvN<<",
        "N>vVvV^VN",
        "NH>v V V .vV PV v",
        "TNH>v PV.vV  CF N T",
        "TNH> V PVC vV F T N",
        "N>vpcVpVcH pc.v pVc",
    };
    for (const bool readerRunning : {false, true}) {
        SetScreenReaderProbe([readerRunning] { return readerRunning; });
        const auto expected = [this, readerRunning](int slot) {
            const std::string face = FaceOf(slot);
            const std::string place = Place(slot);
            if (face == "revealed" || face == "framed")
                return readerRunning && SpeechOn() && slot < 8 ? place : FaceUpName(slot);
            return (face == "hidden" ? "hidden" : face == "blank" ? "cleared" : "a " + face + " face") + ", " + place;
        };
        const auto closeScores = [this] {
            if (GameOver->Visible()) {
                GameOver->Button1->click();
                ShowActive(game);
            }
        };
        ShowActive(game);
        for (const char* script : scripts) {
            const std::string played(script);
            for (std::size_t step = 0; step < played.size(); ++step) {
                SCOPED_TRACE(std::string(readerRunning ? "with" : "without") + " a screen reader: \""
                             + played.substr(0, step + 1) + "\"");
                switch (played[step]) {
                case 'N': QTest::keyClick(game, Qt::Key_N); break;
                case 'H': QTest::keyClick(game, Qt::Key_H); break;
                case 'V': QTest::keyClick(game, Qt::Key_V); break;
                case 'T': QTest::keyClick(game, Qt::Key_T); break;
                case 'p': QTest::keyClick(game, Qt::Key_P); break;
                case 'c': QTest::keyClick(game, Qt::Key_C); break;
                case 'F': QTest::keyClick(game, Qt::Key_F); closeScores(); break;
                case '<': QTest::keyClick(game, Qt::Key_Left); break;
                case '>': QTest::keyClick(game, Qt::Key_Right); break;
                case '^': QTest::keyClick(game, Qt::Key_Up); break;
                case 'v': QTest::keyClick(game, Qt::Key_Down); break;
                case ' ': QTest::keyClick(game, Qt::Key_Space); break;
                case 'P': ClickSlot(PartnerOf(game->FocusSlot)); break;
                case '.': Tick(DisplayTicks()); break;
                case 'C': ClearTheRestOfTheLevel(); break;
                case 'E':
                    LastTimeStepNext();
                    Tick();
                    ASSERT_TRUE(GameOver->Visible());
                    closeScores();
                    break;
                }
                QCoreApplication::processEvents();
                const std::vector<std::string> names = BoardNames();
                for (int slot = 0; slot < 16; ++slot)
                    EXPECT_EQ(names[static_cast<std::size_t>(slot)], expected(slot)) << "slot " << slot;
                // What the game's voice was saying has ended: the reader is told what waited for it.
                recorder->EndSaying();
                QCoreApplication::processEvents();
                if (QAccessibleInterface* focused = Of(game->Butts)->focusChild()) {
                    EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), expected(game->FocusSlot));
                }
            }
        }
    }
}

// A screen reader's press on a board button picks it as a click in its middle does, and the
// focus ring moving onto a button is announced as that button taking the focus.
TEST_F(Accessibility, BoardButtonsPressAndTakeTheRing)
{
    StartGame();
    BeginPlay();
    QAccessibleInterface* button = Of(game->Butts)->child(10);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(game->PickCount, 1);
    EXPECT_EQ(game->Picks[0], 10);
    EXPECT_EQ(FaceOf(10), "revealed");

    ShowActive(game);
    game->PlaceFocusRing(2);
    QTest::keyClick(game, Qt::Key_Right); // shows the ring on slot 2
    heard.clear();
    EXPECT_FALSE(button->state().focused);
    QTest::keyClick(game, Qt::Key_Right);
    EXPECT_TRUE(button->state().focused);
    EXPECT_EQ(Of(game->Butts)->focusChild(), button);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().Type, QAccessible::Focus);
    EXPECT_EQ(heard.back().Object, game->SlotButtons[10]->Face());
}

// The level and score displays and the time bar carry their numbers in their names, where a
// screen reader reads them, and a change is announced as a new name. None offers actions that do
// nothing: no value interface, so no Increase and Decrease.
TEST_F(Accessibility, DisplaysCarryTheirNumbersInTheirNames)
{
    StartGame();
    BeginPlay();
    heard.clear();
    ClickSlot(0);
    EXPECT_EQ(Of(game->ScoreView)->text(QAccessible::Name), "Score 4975");
    EXPECT_EQ(Of(game->LevelShow)->text(QAccessible::Name), "Level 1");
    const auto renamed = [this](QObject* object) {
        return std::find_if(heard.begin(), heard.end(), [object](const Announcement& a) {
            return a.Type == QAccessible::NameChanged && a.Object == object;
        }) != heard.end();
    };
    EXPECT_TRUE(renamed(game->ScoreView));

    heard.clear();
    game->Time->SetPosition(21);
    EXPECT_EQ(Of(game->Time)->text(QAccessible::Name), "Time remaining 49%");
    EXPECT_TRUE(renamed(game->Time));

    for (QObject* display : std::initializer_list<QObject*>{game->LevelShow, game->ScoreView, game->Time}) {
        QAccessibleInterface* i = Of(display);
        EXPECT_EQ(i->valueInterface(), nullptr) << i->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(i->actionInterface() == nullptr || i->actionInterface()->actionNames().isEmpty());
    }
}

// A word revealed under the ring reaches a screen reader the way it speaks: the button is
// renewed as a new accessible object, which then takes the focus. A screen reader ignores a bare
// name change, and a focus event for what it already presents.
TEST_F(Accessibility, RevealUnderTheRingIsPresentedAsAFocusChange)
{
    ASSERT_NO_FATAL_FAILURE(PlayWithTheRingOnTheSecondButton());
    Heard();
    TPictureButtonFace* before = game->SlotButtons[1]->Face();
    heard.clear();

    QTest::keyClick(game, Qt::Key_Space);
    ASSERT_GE(Heard().size(), 2u);
    const std::string word = FaceUpName(1);
    TPictureButtonFace* after = game->SlotButtons[1]->Face();
    ASSERT_NE(after, before);
    std::vector<Announcement> presented;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(presented), [](const Announcement& a) {
        // A destroyed face is gone by now.
        if (a.Type == QAccessible::ObjectDestroyed)
            return false;
        const auto* face = qobject_cast<const TPictureButtonFace*>(a.Object);
        return face != nullptr && face->Button() == Form1->SlotButtons[1];
    });
    EXPECT_EQ(heard.back().Type, QAccessible::Focus);
    EXPECT_EQ(presented,
        (std::vector<Announcement> {{QAccessible::ObjectCreated, after, word}, {QAccessible::Focus, after, word}}));
    EXPECT_EQ(before->Name(), "hidden, left 2") << "the face the screen reader presented keeps its name";
    EXPECT_FALSE(Of(before)->state().focused);
    EXPECT_TRUE(Of(after)->state().focused);
    EXPECT_EQ(Of(game->Butts)->child(1), Of(after)) << "the board holds the new face";

    heard.clear();
    ClickSlot(9);
    for (const Announcement& a : Heard())
        EXPECT_NE(a.Type, QAccessible::Focus) << "a button away from the ring is no reason to move the focus";

    heard.clear();
    Tick(DisplayTicks());
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(heard.back(), (Announcement {QAccessible::Focus, game->SlotButtons[1]->Face(), "hidden, left 2"}))
        << "the word hiding again is presented too";
    EXPECT_EQ(after->Name(), word);
}

// The words that announce a game event, each time a notification appeared in the status bar.
std::vector<std::string> Notifications(const std::vector<Announcement>& heard)
{
    std::vector<std::string> said;
    for (const Announcement& a : heard) {
        if (a.Type != QAccessible::ObjectShow)
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a.Object);
        if (i != nullptr && i->role() == QAccessible::Notification && i->parent() != nullptr
            && i->parent()->role() == QAccessible::StatusBar)
            said.push_back(a.Name);
    }
    return said;
}

// A game event is said once the handlers have returned, all its words in one notification, since
// each thing a screen reader is told cuts short what it was saying; with the board's ring presented
// in the same event, the words go with it, after the button's name.
TEST_F(Accessibility, GameEventsAreSaidInOnePiece)
{
    ASSERT_NO_FATAL_FAILURE(PlayWithTheRingOnTheSecondButton());
    Heard();
    heard.clear();
    Announce("One");
    Announce("two");
    EXPECT_TRUE(Notifications(heard).empty()) << "nothing is said while the handler runs";
    EXPECT_EQ(Notifications(Heard()), (std::vector<std::string> {"One. two"}));
    EXPECT_EQ(Of(game->SlotButtons[1]->Face())->text(QAccessible::Description), "");

    heard.clear();
    QTest::keyClick(game, Qt::Key_Space);
    const int other = PartnerOf(1) == 8 ? 9 : 8;
    game->PlaceFocusRing(other);
    QTest::keyClick(game, Qt::Key_Space);
    EXPECT_TRUE(Notifications(Heard()).empty());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().Type, QAccessible::Focus);
    EXPECT_EQ(heard.back().Object, game->SlotButtons[static_cast<std::size_t>(other)]->Face());
    EXPECT_EQ(Of(heard.back().Object)->text(QAccessible::Description), "No pair");

    heard.clear();
    Tick(DisplayTicks());
    Heard();
    EXPECT_EQ(Of(game->SlotButtons[static_cast<std::size_t>(other)]->Face())->text(QAccessible::Description), "")
        << "the remark goes with the word";
}

// Every game event reaches a screen reader in words, in the order of play; the I key tells the
// level, the score and the time left whenever it is asked.
TEST_F(Accessibility, EveryGameEventIsSaid)
{
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(game, k); }; };
    // The seven pairs left, found with no event between them, are said with the level's end.
    std::string lastPairs;
    for (int pair = 0; pair < 7; ++pair)
        lastPairs += "A pair, 250 points. ";
    const struct {
        const char* What;
        std::function<void()> Do;
        std::vector<std::string> Said;
    } steps[] = {
        {"status before a game", key(Qt::Key_I), {"No game yet. N starts one"}},
        {"new game", [this] { StartGame(); }, {"Level 1"}},
        {"status at the start", key(Qt::Key_I), {"Level 1, score 5000, time left 100%, about 31 seconds"}},
        {"status later", [this] {
             game->Time->SetPosition(21);
             game->TickCount = 10;
             QTest::keyClick(game, Qt::Key_I);
         }, {"Level 1, score 5000, time left 49%, about 15 seconds"}},
        {"a pair", [this] {
             BeginPlay();
             ClickSlot(0);
             ClickSlot(PartnerOf(0));
         }, {"A pair, 250 points"}},
        {"two words of a column", [this] {
             Tick(DisplayTicks());
             ClickSlot(1);
             ClickSlot(2);
         }, {"No pair"}},
        {"pause", [this] { PauseCommand(); }, {"Paused. C continues"}},
        {"status paused", key(Qt::Key_I), {"Level 1, score 5150, time left 49%, about 15 seconds, paused"}},
        {"continue", [this] { ContinueCommand(); }, {"The game goes on"}},
        {"speech", key(Qt::Key_V), {"Speech off"}},
        {"level cleared", [this] {
             Tick(DisplayTicks());
             ClearTheRestOfTheLevel();
         }, {lastPairs + "Level cleared. Level 2, bonus 2500"}},
    };
    ShowActive(game);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.What);
        heard.clear();
        step.Do();
        EXPECT_EQ(Notifications(Heard()), step.Said);
    }

    LastTimeStepNext();
    Tick();
    ASSERT_TRUE(GameOver->Visible());
    const std::string end = "Game Over. Final score " + game->ScoreView->Caption() + ", level 2.";
    EXPECT_EQ(Of(GameOver)->text(QAccessible::Description).toStdString(),
        GameOver->HighScore->Visible() ? end + " High Score!!!" : end)
        << "a screen reader reads a window's description as it opens";
    GameOver->Button1->click();
    heard.clear();
    QTest::keyClick(game, Qt::Key_I);
    EXPECT_EQ(Notifications(Heard()), (std::vector<std::string> {"Game over. Level 2, score " + game->ScoreView->Caption()}));
}

// A word's name is as a speech engine reads it best, without stress marks, and nothing else
// carries the marked form for a screen reader to say a second time, wrongly stressed. The demo
// words carry marks, so some of the dealt words do.
TEST_F(Accessibility, NamesLeaveStressMarksOut)
{
    StartGame();
    int marked = 0;
    for (int slot = 0; slot < 16; ++slot) {
        QAccessibleInterface* button = Of(game->SlotButtons[static_cast<std::size_t>(slot)]->Face());
        const std::string written = WordOn(slot);
        EXPECT_EQ(button->text(QAccessible::Name).toStdString(), WithoutStressMarks(written) + ", " + Place(slot));
        EXPECT_EQ(button->text(QAccessible::Name).indexOf(QChar(0x0301)), -1);
        EXPECT_EQ(button->text(QAccessible::Description), "");
        marked += written.find("\u0301") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(marked, 0);
}

// Each of the alphabet chart's 33 cards is a child of the chart with its letter, Latin letters,
// name or sound where it has them, and example word; a point on the chart finds its card.
TEST_F(Accessibility, AlphabetCardsAreReadOneByOne)
{
    QAccessibleInterface* chart = Of(Alpha->Image1);
    ASSERT_EQ(chart->childCount(), 33);
    const struct {
        int Index;
        const char* Name;
    } cards[] = {
        {0, "А а: a; арбуз, watermelon"},
        {10, "Й й: y, и краткое (short i); йогурт, yogurt"},
        {26, "Щ щ: shch, a long, soft sh; щенок, puppy"},
        {29, "Ь ь: ’, мягкий знак (soft sign), softens the letter before; день, day"},
        {32, "Я я: ya; яблоко, apple"},
    };
    Alpha->Show();
    for (const auto& c : cards) {
        SCOPED_TRACE(c.Name);
        QAccessibleInterface* card = chart->child(c.Index);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_EQ(card->text(QAccessible::Name).toStdString(), c.Name);
        const QPoint middle = card->rect().center();
        EXPECT_EQ(chart->childAt(middle.x(), middle.y()), card);
        const TRect& r = AlphabetCards[static_cast<std::size_t>(c.Index)].Rect;
        EXPECT_EQ(AlphabetCardAt(r.Left, r.Top), std::optional<std::size_t>(c.Index));
        EXPECT_EQ(AlphabetCardAt(r.Right - 1, r.Bottom - 1), std::optional<std::size_t>(c.Index));
    }
    EXPECT_EQ(AlphabetCardAt(0, 0), std::nullopt) << "the title is no card";
    EXPECT_EQ(AlphabetCardAt(AlphabetCards[0].Rect.Right, AlphabetCards[0].Rect.Top), std::nullopt)
        << "the gap between two cards is none";
}

// The alphabet window opens on the chart, and the arrow keys move a ring over the cards, the
// first one showing it where it stands; the box scrolls to keep the ring in view.
TEST_F(Accessibility, ArrowKeysReadTheAlphabetCards)
{
    game->AlphaBMouseUp(game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
    ASSERT_TRUE(Alpha->Visible());
    ShowActive(Alpha);
    EXPECT_EQ(Alpha->focusWidget(), Alpha->Image1);
    EXPECT_FALSE(Of(Alpha->Cards[0]->Face())->state().invisible);
    EXPECT_TRUE(Of(Alpha->Cards[32]->Face())->state().invisible) << "the last row is out of sight";
    QTest::keyClick(Alpha->Image1, Qt::Key_Down);
    EXPECT_EQ(Alpha->Image1->FocusedButton(), Alpha->Cards[0]);
    QTest::keyClick(Alpha->Image1, Qt::Key_Right);
    QTest::keyClick(Alpha->Image1, Qt::Key_Down);
    EXPECT_EQ(Alpha->Image1->FocusedButton(), Alpha->Cards[4]);
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(heard.back(), (Announcement {QAccessible::Focus, Alpha->Cards[4]->Face(), "Д д: d; дом, house"}));

    for (int i = 0; i < 12; ++i)
        QTest::keyClick(Alpha->Image1, Qt::Key_Down);
    EXPECT_EQ(Alpha->Image1->FocusedButton(), Alpha->Cards[31]) << "the ring stops at the last row";
    QWidget* viewport = Alpha->ScrollBox1->viewport();
    const QRect card = Of(Alpha->Cards[31]->Face())->rect();
    EXPECT_TRUE(QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).contains(card))
        << "the box scrolled to the ring";
    EXPECT_GT(Alpha->ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(Of(Alpha->Cards[31]->Face())->state().invisible);
    EXPECT_TRUE(Of(Alpha->Cards[0]->Face())->state().invisible) << "the first row scrolled out of sight";
    QTest::keyClick(Alpha->Image1, Qt::Key_Escape);
    EXPECT_FALSE(Alpha->Visible()) << "Escape still closes the window";
}

// The board's ring reaches a screen reader only while the board holds the keyboard: with the focus
// on the slider, a reveal under the ring and the next level's start are not presented as the
// focus, and they leave the keyboard on the slider. An arrow key takes it back to the board.
TEST_F(Accessibility, BoardRingSpeaksOnlyWhereTheKeyboardIs)
{
    ASSERT_NO_FATAL_FAILURE(PlayWithTheRingOnTheSecondButton());
    ASSERT_EQ(QApplication::focusWidget(), game->Butts);
    game->Speed->setFocus();
    heard.clear();

    // The word under the ring first.
    ClickSlot(1);
    ClickSlot(PartnerOf(1));
    Tick(DisplayTicks());
    ClearTheRestOfTheLevel();
    ASSERT_EQ(game->Level, 2);
    ASSERT_EQ(game->FocusSlot, 0) << "the level starts with the ring on the first button";
    for (const Announcement& a : Heard())
        EXPECT_NE(a.Type, QAccessible::Focus) << a.Name;
    EXPECT_EQ(QApplication::focusWidget(), game->Speed);

    QTest::keyClick(game->Speed, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), game->Butts);
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(heard.back().Type, QAccessible::Focus);
    EXPECT_EQ(heard.back().Object, game->SlotButtons[1]->Face());
}

// The alphabet chart's ring is the chart's: with the Ok button focused, the arrow keys leave the
// ring where it is, and Space presses Ok instead of saying the card's word.
TEST_F(Accessibility, AlphabetRingKeysActOnlyOnTheChart)
{
    game->AlphaBMouseUp(game->AlphaB, TMouseButton::mbLeft, 0, 5, 5);
    ShowActive(Alpha);
    QTest::keyClick(Alpha->Image1, Qt::Key_Down);
    ASSERT_EQ(Alpha->Image1->FocusedButton(), Alpha->Cards[0]);
    Alpha->Button1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Alpha->Button1);
    heard.clear();
    recorder->Spoken.clear();

    QTest::keyClick(Alpha->Button1, Qt::Key_Right);
    EXPECT_EQ(Alpha->Image1->FocusedButton(), Alpha->Cards[0]);
    // The arrow key moves the keyboard off a button, as in any dialog.
    Alpha->Button1->setFocus();
    QTest::keyClick(Alpha->Button1, Qt::Key_Space);
    EXPECT_TRUE(recorder->Spoken.empty()) << recorder->Spoken.front();
    EXPECT_FALSE(Alpha->Visible()) << "Space on Ok should press it";
    for (const Announcement& a : Heard())
        EXPECT_NE(a.Type, QAccessible::Focus) << a.Name;
}

// Every window opens with a named control holding the keyboard: the board on the main window.
TEST_F(Accessibility, EveryWindowOpensOnANamedControl)
{
    game->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(game->focusWidget(), game->Butts);
    for (TForm* window : {static_cast<TForm*>(GameOver), static_cast<TForm*>(HelpView), static_cast<TForm*>(Alpha),
             static_cast<TForm*>(NoWords), static_cast<TForm*>(WordFileDialog)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        // The word-file dialog opens only on a file.
        if (window == WordFileDialog)
            OfferAWordFile();
        else
            window->Show();
        QCoreApplication::processEvents();
        QWidget* focus = window->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_FALSE(Of(focus)->text(QAccessible::Name).isEmpty()) << focus->metaObject()->className();
        window->Hide();
    }
}

// Tab and Shift+Tab take the keyboard round each window's controls, the same way forwards and back:
// from the board to the slider on the main window, and out of the help text, which takes no tab
// character for it.
TEST_F(Accessibility, TabGoesRoundEveryWindowsControls)
{
    const struct {
        TForm* Window;
        std::function<void()> Open;
        std::vector<QWidget*> Round;
    } windows[] = {
        {game, [this] { ShowActive(game); }, {game->Butts, game->Speed}},
        {HelpView, [this] { game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 5, 5); },
            {HelpView->Memo3, HelpView->Ok}},
        {GameOver, [this] { game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 5, 5); },
            {GameOver->Button1, GameOver->ReviewButton, GameOver->Progress}},
        {Alpha, [this] { game->AlphaBMouseUp(game->AlphaB, TMouseButton::mbLeft, 0, 5, 5); },
            {Alpha->Image1, Alpha->Button1}},
        {WordFileDialog, [this] { OfferAWordFile(); },
            {WordFileDialog->PlayNow, WordFileDialog->Cancel, WordFileDialog->Details, WordFileDialog->AddToNewWords}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Window->windowTitle().toStdString());
        w.Open();
        ShowActive(w.Window);
        const std::string helpText = HelpView->Memo3->toPlainText().toStdString();
        ASSERT_EQ(QApplication::focusWidget(), w.Round.front());
        const std::size_t n = w.Round.size();
        for (std::size_t step = 1; step <= n; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), w.Round[step % n]) << "Tab " << step;
        }
        for (std::size_t step = 1; step <= n; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), w.Round[(n - step % n) % n]) << "Shift+Tab " << step;
        }
        EXPECT_EQ(HelpView->Memo3->toPlainText().toStdString(), helpText);
        if (w.Window != game)
            w.Window->Hide();
    }
}

// The main window's description holds its opening words, which a screen reader says each time the
// window becomes active: once another window of the program has been active, the description is
// empty, so that coming back from a side window says where the focus is and no more. Speech
// turned on or off is said as it happens.
TEST_F(Accessibility, MainWindowSaysItsOpeningWordsOnce)
{
    const auto description = [this] { return Of(game)->text(QAccessible::Description).toStdString(); };
    ShowActive(game);
    EXPECT_NE(description().find("V turns"), std::string::npos) << description();
    QTest::keyClick(game, Qt::Key_T);
    EXPECT_NE(description().find("Untimed from the next New Game"), std::string::npos) << description();

    game->HelpMouseUp(game->Help, TMouseButton::mbLeft, 0, 5, 5);
    ShowActive(HelpView);
    HelpView->Hide();
    ShowActive(game);
    EXPECT_EQ(description(), "");
    heard.clear();
    QTest::keyClick(game, Qt::Key_V);
    EXPECT_EQ(description(), "");
    EXPECT_EQ(Notifications(Heard()), (std::vector<std::string> {"Speech off"}));
    game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 5, 5);
    EXPECT_EQ(Of(GameOver)->text(QAccessible::Description), "High Score!!!") << "a side window says its own";
}

// The accessibility layer answers on the offscreen platform although no screen reader listens.
TEST_F(Accessibility, InterfacesAnswerWithoutAScreenReader)
{
    EXPECT_FALSE(QAccessible::isActive());
    EXPECT_NE(Of(game->Butts)->child(0), nullptr);
}


// With a screen reader running and speech on, the game's own voice says each Russian word the
// reader would be shown, stressed as marked, and the reader says only where it stands; what the
// reader is to be told next waits until the word has been said, so that the two never talk at
// once. A word the game's voice could not make heard goes to the reader after all.
class ScreenReaderVoice : public Accessibility {
protected:
    void SetUp() override
    {
        Accessibility::SetUp();
        SetScreenReaderProbe([] { return true; });
        ShowActive(game);
    }
    void TearDown() override
    {
        SetScreenReaderProbe({});
        Accessibility::TearDown();
    }

    // The focus events a screen reader was given for the board's buttons, and the name then.
    std::vector<std::string> FocusedNames()
    {
        std::vector<std::string> names;
        for (const Announcement& a : Heard())
            if (a.Type == QAccessible::Focus && qobject_cast<const TPictureButtonFace*>(a.Object) != nullptr)
                names.push_back(a.Name);
        return names;
    }
};

TEST_F(ScreenReaderVoice, TheGameSaysTheWordAndTheReaderWaitsToSayThePlace)
{
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(game, k); }; };
    const auto said = [this](int slot) { return std::vector<std::string> {WordOn(slot)}; };
    const struct {
        const char* What;
        std::function<void()> Do;
        std::function<std::vector<std::string>()> Spoken; // by the game's voice, in the step
        std::function<std::string()> Presented;            // to the reader, once the word is said
    } steps[] = {
        {"the ring shown on a word", key(Qt::Key_Down), [&] { return said(0); }, [] { return "left 1"; }},
        {"the ring onto a meaning", key(Qt::Key_Right), [] { return std::vector<std::string> {}; },
            [this] { return FaceUpName(8); }},
        {"back onto the word", key(Qt::Key_Left), [&] { return said(0); }, [] { return "left 1"; }},
        {"a word picked in study", key(Qt::Key_Space), [&] { return said(0); }, [] { return ""; }},
        {"into play", [this] { BeginPlay(); }, [] { return std::vector<std::string> {}; },
            [] { return "hidden, left 1"; }},
        {"a reveal after its meaning", [this] {
             ClickSlot(PartnerOf(0));
             QTest::keyClick(game, Qt::Key_Space);
         }, [&] { return said(0); }, [] { return "left 1"; }},
    };
    StartGame();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.What);
        recorder->Spoken.clear();
        heard.clear();
        step.Do();
        EXPECT_EQ(recorder->Spoken, step.Spoken());
        const std::string presented = step.Presented();
        if (!step.Spoken().empty()) {
            EXPECT_EQ(FocusedNames(), std::vector<std::string> {}) << "the reader speaks before the word is said";
            EXPECT_EQ(Notifications(heard), std::vector<std::string> {});
        }
        recorder->EndSaying();
        EXPECT_EQ(FocusedNames(), presented.empty() ? std::vector<std::string> {} : std::vector<std::string> {presented});
    }
    EXPECT_EQ(Of(game->SlotButtons[0]->Face())->text(QAccessible::Description), "A pair, 250 points")
        << "the pair is said with the place, after the word";

    // A new deal leaves the name under the ring as it was presented ("left 1"), which a screen
    // reader would take for what it presents and not say: the level's start goes as a notice.
    recorder->Spoken.clear();
    heard.clear();
    QTest::keyClick(game, Qt::Key_N);
    EXPECT_EQ(recorder->Spoken, said(0));
    EXPECT_EQ(Notifications(Heard()), std::vector<std::string> {});
    recorder->EndSaying();
    EXPECT_EQ(FocusedNames(), std::vector<std::string> {});
    EXPECT_EQ(Notifications(heard), std::vector<std::string> {"Level 1"});
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(BoardNames()[static_cast<std::size_t>(slot)].find_first_of("\xd0\xd1"), std::string::npos)
            << "slot " << slot << " gives the reader its Russian word";
}

// Who says the words follows the player's V and the voice's fate: speech off, or a voice that
// was not heard, gives every name its word back, and nothing waits for the game's voice.
TEST_F(ScreenReaderVoice, TheReaderHasTheWordsWhenTheGameCannotSayThem)
{
    StartGame();
    EXPECT_EQ(BoardNames()[2], "left 3");
    QTest::keyClick(game, Qt::Key_V);
    EXPECT_EQ(BoardNames(), Expected({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})) << "speech off";
    QTest::keyClick(game, Qt::Key_V);
    EXPECT_EQ(BoardNames()[2], "left 3") << "speech on again";

    heard.clear();
    QTest::keyClick(game, Qt::Key_Down);
    ASSERT_FALSE(recorder->BeingSaid.empty());
    recorder->EndSaying(false);
    EXPECT_EQ(FocusedNames(), std::vector<std::string> {FaceUpName(0)});
    EXPECT_EQ(BoardNames(), Expected({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})) << "voice unheard";

    heard.clear();
    QTest::keyClick(game, Qt::Key_Down);
    EXPECT_TRUE(recorder->BeingSaid.empty());
    EXPECT_EQ(FocusedNames(), std::vector<std::string> {FaceUpName(1)}) << "nothing waits for an unheard voice";
}

}
