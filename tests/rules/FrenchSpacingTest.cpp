// French spacing: which spaces become non-breaking, and the game's own texts that stay as written.
#include <gtest/gtest.h>

#include <string>

#include "FrenchSpacing.h"
#include "GameTexts.h"

namespace {

// "~" in a case stands for the non-breaking space, to keep the table readable.
std::string Spaced(std::string text)
{
    // Works byte by byte, which is enough for UTF-8: the bytes of "é" or "«" all have the high bit
    // set and can't be mistaken for "~". A text without "~" comes back unchanged.
    std::string out;
    for (char c : text)
        if (c == '~')
            out.append(GameTexts::NoBreakSpace);
        else
            out.push_back(c);
    return out;
}

// Text goes through Spaced as well as Expected, so an input may already hold non-breaking spaces.
// Name is only used to label a failure.
struct TCase {
    const char* Name;
    const char* Text;
    const char* Expected; // with "~" for U+00A0
};

// Where Text and Expected are equal, the row proves that the text is left alone. The others show
// which side of a sign changes: "Le but : gagner" changes only before the colon, while "3 / 7"
// changes on both sides of the slash.
const TCase Cases[] = {
    {"a question mark", "Voulez-vous jouer ?", "Voulez-vous jouer~?"},
    {"an exclamation mark", "Bien joué !", "Bien joué~!"},
    {"a colon, the space after it breaks", "Le but : gagner", "Le but~: gagner"},
    {"a semicolon", "rien ; puis", "rien~; puis"},
    {"inside guillemets", "« Jouer »", "«~Jouer~»"},
    {"a number and its word", "3 actions", "3~actions"},
    {"a word and its number", "tombe à 0.", "tombe à~0."},
    {"a count down", "3, 2, 1", "3,~2,~1"},
    {"a page number", "3 / 7", "3~/~7"},
    {"the computer's block message", "L'ordinateur ne peut plus jouer :\r\nbleu gagne",
     "L'ordinateur ne peut plus jouer~:\r\nbleu gagne"},
    {"the person's block message", "Vous ne pouvez plus jouer :\r\nvert gagne",
     "Vous ne pouvez plus jouer~:\r\nvert gagne"},
    {"the question stays as written", "Abandonner la partie ?", "Abandonner la partie ?"},
    {"the question quoted: only the guillemets", "« Abandonner la partie ? »", "«~Abandonner la partie ?~»"},
    {"a forced undo stays as written",
     "Ce pion n'a plus d'actions possibles.\r\nIl faut annuler au moins la dernière action",
     "Ce pion n'a plus d'actions possibles.\r\nIl faut annuler au moins la dernière action"},
    {"leading spaces of a caption", "       Jouer", "       Jouer"},
    {"a colon without a space", "https://exemple.org", "https://exemple.org"},
    {"a space at the end", "Windows ", "Windows "},
    {"already spaced", "«~Jouer~» à~0~?", "«~Jouer~» à~0~?"},
    {"nothing to do", "", ""},
};

} // namespace

TEST(FrenchSpacingTest, Cases)
{
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = Spaced(c.Text);
        EXPECT_EQ(GameTexts::FrenchSpacing(text), Spaced(c.Expected));
        // Spacing twice changes nothing more.
        EXPECT_EQ(GameTexts::FrenchSpacing(GameTexts::FrenchSpacing(text)), Spaced(c.Expected));
        // Must also hold for the rows that keep an ordinary space before "?", so the check has to
        // know the same exceptions as the function that does the spacing.
        EXPECT_TRUE(GameTexts::HasFrenchSpacing(Spaced(c.Expected)));
    }
}

TEST(FrenchSpacingTest, OwnTextsStayAsWritten)
{
    for (const std::string_view own : GameTexts::AsWritten) {
        EXPECT_EQ(GameTexts::FrenchSpacing(own), own);
        // The quotation adds two ordinary spaces, and just these two may change. The text between
        // them is compared without going through Spaced, so it must come back byte for byte.
        const std::string quoted = "« " + std::string(own) + " »";
        EXPECT_EQ(GameTexts::FrenchSpacing(quoted), Spaced("«~") + std::string(own) + Spaced("~»"));
    }
    // A text that only looks like one of them is spaced.
    EXPECT_FALSE(GameTexts::HasFrenchSpacing("Abandonner la partie en cours ?"));
}
