/*
 * Lays the letters of a fixed table out as cards on the chart picture, then answers two questions:
 * which card lies under a point, and what a screen reader says for a letter. The layout is
 * computed from the table and the header's size constants, and its result is constant. A letter's
 * place in the table also decides its row and column, so the index from the hit test leads
 * straight to the letter to speak.
 */
#include "windows/AlphabetCards.h"

#include "wordlib/StressMarks.h"

namespace {

// A missing name or sound has to be nullptr, not "": SpokenCard tests the pointer, and an empty
// string would add a bare comma to the speech.
constexpr std::array<AlphabetLetter, 33> Letters = {{
    {"А", "а", "a", nullptr, nullptr, "арбу́з", "watermelon"},
    {"Б", "б", "b", nullptr, nullptr, "брат", "brother"},
    {"В", "в", "v", nullptr, nullptr, "вода́", "water"},
    {"Г", "г", "g", nullptr, nullptr, "го́род", "city"},
    {"Д", "д", "d", nullptr, nullptr, "дом", "house"},
    {"Е", "е", "ye, e", nullptr, "as ye in yes", "еда́", "food"},
    {"Ё", "ё", "yë, ë", nullptr, "said yo", "ёж", "hedgehog"},
    {"Ж", "ж", "zh", nullptr, nullptr, "жук", "beetle"},
    {"З", "з", "z", nullptr, nullptr, "зима́", "winter"},
    {"И", "и", "i", nullptr, nullptr, "игра́", "game"},
    {"Й", "й", "y", "и кра́ткое (short i)", nullptr, "йо́гурт", "yogurt"},
    {"К", "к", "k", nullptr, nullptr, "ко́шка", "cat"},
    {"Л", "л", "l", nullptr, nullptr, "луна́", "moon"},
    {"М", "м", "m", nullptr, nullptr, "мо́ре", "sea"},
    {"Н", "н", "n", nullptr, nullptr, "нос", "nose"},
    {"О", "о", "o", nullptr, nullptr, "окно́", "window"},
    {"П", "п", "p", nullptr, nullptr, "пого́да", "weather"},
    {"Р", "р", "r", nullptr, "rolled", "ры́ба", "fish"},
    {"С", "с", "s", nullptr, nullptr, "слон", "elephant"},
    {"Т", "т", "t", nullptr, nullptr, "торт", "cake"},
    {"У", "у", "u", nullptr, nullptr, "у́тро", "morning"},
    {"Ф", "ф", "f", nullptr, nullptr, "флаг", "flag"},
    {"Х", "х", "kh", nullptr, "as ch in loch", "хлеб", "bread"},
    {"Ц", "ц", "ts", nullptr, nullptr, "цвето́к", "flower"},
    {"Ч", "ч", "ch", nullptr, nullptr, "чай", "tea"},
    {"Ш", "ш", "sh", nullptr, nullptr, "шко́ла", "school"},
    {"Щ", "щ", "shch", nullptr, "a long, soft sh", "щено́к", "puppy"},
    {"Ъ", "ъ", "”", "твёрдый знак (hard sign)", nullptr, "объём", "volume"},
    {"Ы", "ы", "y (hard i)", nullptr, "i with the tongue back", "сыр", "cheese"},
    {"Ь", "ь", "’", "мя́гкий знак (soft sign)", "softens the letter before", "день", "day"},
    {"Э", "э", "e", nullptr, "as in met", "э́хо", "echo"},
    {"Ю", "ю", "yu", nullptr, nullptr, "ю́бка", "skirt"},
    {"Я", "я", "ya", nullptr, nullptr, "я́блоко", "apple"},
}};
// Three columns of eleven rows hold exactly 33 cards, so a letter added without a change to the
// grid stops the build.
static_assert(ChartColumns * ChartRows == static_cast<int>(Letters.size()));

constexpr std::array<AlphabetCard, 33> LayOutCards()
{
    std::array<AlphabetCard, 33> cards{};
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        // Rows fill from the left. Д, at index 4, gets column 1 and row 1: left is 3 + 199 = 202
        // and top is 41 + 3 + 46 = 90, so its card ends at 398, 133.
        const int column = static_cast<int>(i) % ChartColumns;
        const int row = static_cast<int>(i) / ChartColumns;
        const int left = CardGap + column * (CardWidth + CardGap);
        const int top = ChartHeaderHeight + CardGap + row * (CardHeight + CardGap);
        cards[i] = {Letters[i], TRect{left, top, left + CardWidth, top + CardHeight}};
    }
    return cards;
}

} // namespace

const std::array<AlphabetCard, 33> AlphabetCards = LayOutCards();

// Right and bottom edges lie outside a card: the first covers x from 3 to 198, and 199 to 201 is
// gap. Points in a gap, in the header or off the picture give nullopt.
std::optional<std::size_t> AlphabetCardAt(std::int32_t x, std::int32_t y)
{
    for (std::size_t i = 0; i < AlphabetCards.size(); ++i) {
        const TRect& r = AlphabetCards[i].Rect;
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return i;
    }
    return std::nullopt;
}

std::string SpokenCard(const AlphabetLetter& letter)
{
    std::string text = std::string(letter.Capital) + " " + letter.Small + ": " + letter.Latin;
    for (const char* note : {letter.Name, letter.Sound}) {
        if (note != nullptr)
            text += std::string(", ") + note;
    }
    // Marks are removed from the joined text, so those in the letter's name go as well as those in
    // the example.
    return WithoutStressMarks(text + "; " + letter.Example + ", " + letter.Meaning);
}
