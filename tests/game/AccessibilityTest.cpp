#include "GameDriver.h"
#include "platform/Accessible.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/PictureButton.h"
#include "platform/ProgressBar.h"
#include "platform/TrackBar.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"
#include "words/GlyphCode.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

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
        SetAnnouncementHandler([this](QAccessibleEvent* event) {
            QAccessibleInterface* i = event->accessibleInterface();
            heard.push_back({event->type(), event->object(), i ? i->text(QAccessible::Name).toStdString() : ""});
        });
    }
    void TearDown() override
    {
        SetAnnouncementHandler({});
        GameDriver::TearDown();
    }

    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // The names of the board's buttons, as a screen reader finds them under the board.
    std::vector<std::string> BoardNames() const
    {
        QAccessibleInterface* board = Of(game->Butts);
        std::vector<std::string> names;
        for (int i = 0; i < board->childCount(); ++i)
            names.push_back(board->child(i)->text(QAccessible::Name).toStdString());
        return names;
    }

    // What the player sees on every slot, from the game's own state: the decoded word of a
    // face-up slot, "hidden" or "cleared" otherwise.
    std::vector<std::string> Expected(const std::vector<int>& faceUp) const
    {
        std::vector<std::string> names;
        for (int slot = 0; slot < 16; ++slot) {
            const bool left = slot < 8;
            if (std::find(faceUp.begin(), faceUp.end(), slot) != faceUp.end())
                names.push_back(DecodeGlyphs(game->Words.Cells(left ? 0 : 1, left ? slot : slot - 8)));
            else
                names.push_back(game->Present[static_cast<std::size_t>(slot)] ? "hidden" : "cleared");
        }
        return names;
    }

    std::vector<Announcement> NameChanges() const
    {
        std::vector<Announcement> changes;
        for (const Announcement& a : heard)
            if (a.Type == QAccessible::NameChanged)
                changes.push_back(a);
        return changes;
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
        {"Time", game->Time, QAccessible::ProgressBar, "Time remaining", "43"},
        {"Panel2", game->Panel2, QAccessible::StaticText, "Time Remaining:", none},
        {"LevelShow", game->LevelShow, QAccessible::StaticText, "Level", "1"},
        {"ScoreView", game->ScoreView, QAccessible::StaticText, "Score", "5000"},
        {"Butts", game->Butts, QAccessible::Grouping, "Board", none},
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
        {"chart", Alpha->Image1, QAccessible::Graphic, "Alphabet chart", none},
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

// The board's sixteen buttons say what the player sees through a level: nothing before the first
// game, the words in the study phase, "hidden" faces in play, a revealed word (announced as its
// button's new name), "cleared" once its pair is found, and the next level's words.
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
    EXPECT_EQ(BoardNames(), std::vector<std::string>(16, "hidden"));

    StartGame();
    const std::vector<int> all {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(BoardNames(), Expected(all));
    EXPECT_NE(BoardNames()[0], "") << "the dealt words should have readable names";

    BeginPlay();
    EXPECT_EQ(BoardNames(), std::vector<std::string>(16, "hidden"));

    heard.clear();
    const int partner = PartnerOf(2);
    ClickSlot(2);
    EXPECT_EQ(BoardNames(), Expected({2}));
    EXPECT_EQ(NameChanges(),
        (std::vector<Announcement> {{QAccessible::NameChanged, game->SlotButtons[2], Expected({2})[2]}}));
    ClickSlot(partner);
    EXPECT_EQ(BoardNames(), Expected({2, partner}));

    heard.clear();
    Tick(DisplayTicks());
    EXPECT_EQ(BoardNames()[2], "cleared");
    EXPECT_EQ(BoardNames()[static_cast<std::size_t>(partner)], "cleared");
    EXPECT_EQ(BoardNames(), Expected({}));
    EXPECT_EQ(NameChanges().size(), 2u) << "only the two cleared buttons changed their names";

    for (int slot = 0; slot < 8; ++slot) {
        if (!game->Present[static_cast<std::size_t>(slot)])
            continue;
        ClickSlot(slot);
        ClickSlot(PartnerOf(slot));
        Tick(DisplayTicks());
    }
    ASSERT_EQ(game->Level, 2);
    EXPECT_EQ(BoardNames(), Expected(all));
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

    heard.clear();
    EXPECT_FALSE(button->state().focused);
    game->PlaceFocusRing(2);
    QTest::keyClick(game, Qt::Key_Right);
    EXPECT_TRUE(button->state().focused);
    EXPECT_EQ(Of(game->Butts)->focusChild(), button);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().Type, QAccessible::Focus);
    EXPECT_EQ(heard.back().Object, game->SlotButtons[10]);
}

// The level and score displays carry their values, and a change of value is announced.
TEST_F(Accessibility, DisplaysAnnounceTheirValues)
{
    StartGame();
    BeginPlay();
    heard.clear();
    ClickSlot(0);
    QAccessibleInterface* score = Of(game->ScoreView);
    EXPECT_EQ(score->text(QAccessible::Value), "4975");
    ASSERT_NE(score->valueInterface(), nullptr);
    EXPECT_EQ(score->valueInterface()->currentValue().toInt(), 4975);
    const auto valueChange = std::find_if(heard.begin(), heard.end(),
        [this](const Announcement& a) { return a.Type == QAccessible::ValueChanged && a.Object == game->ScoreView; });
    EXPECT_NE(valueChange, heard.end());
    EXPECT_EQ(Of(game->LevelShow)->text(QAccessible::Value), "1");
}

// The accessibility layer answers on the offscreen platform although no screen reader listens.
TEST_F(Accessibility, InterfacesAnswerWithoutAScreenReader)
{
    EXPECT_FALSE(QAccessible::isActive());
    EXPECT_NE(Of(game->Butts)->child(0), nullptr);
}

}
