/*
 * Checks the language text tables. FillTexts writes one language's column into a TextTables, and
 * Tip, Label and MenuText read it back by index. The tests cover the exact stored texts for both
 * languages, switching language and back, language numbers that fill nothing, indexes outside the
 * tables, and LanguageName. SetLabel stores key names into the label table, and the next fill
 * clears them.
 */
#include "player/language/texts.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

// One expected entry: which table, the index in it, and the text each language must hold there.
struct TextCase {
    const char* table;
    int index;
    const char* french;
    const char* english;
};

// Any table name other than "Tips" or "Labels" reads the menu texts, so a misspelt name in a case
// silently checks the menu table instead.
const std::string& Read(const TextTables& tables, const std::string& table, int index) {
    if (table == "Tips") return tables.Tip(index);
    if (table == "Labels") return tables.Label(index);
    return tables.MenuText(index);
}

TEST(Texts, EachLanguageStoresItsColumnExactly) {
    // Expected texts are copied byte for byte, spelling slips and odd spacing included, because
    // the test checks exact storage. Tip 25 and label 27 are empty in both languages.
    const TextCase cases[] = {
        {"Tips", 1, "Réduction", "Reduce"},
        {"Tips", 23, "Affiche le panneau d'enregistrement de windows",
         "to show the Windows's record panel"},
        {"Tips", 30, "Morçeau précédent", "Choose a key for: Previous file"},
        {"Tips", 51, "Sélection de la langue", "To select the language"},
        {"Tips", 25, "", ""},
        {"Labels", 3, "Chargement", "Please wait"},
        {"Labels", 5, "Taille", "Taille"},
        {"Labels", 9, "Taille", "Taille"},
        {"Labels", 10, "Recherche   : ", "Fast search : "},
        {"Labels", 15, "Prise photo : ", "Sreenshot : "},
        {"Labels", 18, "Arret PC fin de la  playlist", "Stop PC at end of playlist"},
        {"Labels", 52,
         "Tout |*.*|Video|*.avi;*.mpeg;*.mpg;*.wmv;*.m2v|Audio |*.mp3;*.wav;*.aiff|Fichiers "
         "playlist|*.m3u;*.m3u8",
         "All |*.*|Video|*.avi;*.mpeg;*.mpg;*.wmv;*.m2v|Audio |*.mp3;*.wav;*.aiff"},
        {"Labels", 81, "Impossible a ouvrir", "Can not open this file"},
        {"Labels", 95,
         "Ce format risque de ne pas pouvoir être lu par Tivolane.\r\nVoulez vous quand même "
         "continuer?",
         "This format can not be read by Tivolane. Do you want to continue? "},
        {"Labels", 105, "Réveil matin", "Wake up"},
        {"Labels", 27, "", ""},  // a key name, stored by the options
        {"MenuTexts", 20, "Super autovolume", "Super autovolume"},
        {"MenuTexts", 30, "Plein écran sur écran N°", "Full screnn on screen N°"},
        {"MenuTexts", 50,
         "Cette fonction, éteindra votre ordinateur, à la fin de la lecture.\r\nEtes vous sur ?",
         "This function, will extinguish your computer, at the end of the playlist.\r\nAre you "
         "sure ?"},
        {"MenuTexts", 60, "Réveil à ", "Wake up at "},
    };
    TextTables tables;
    // The same tables are filled twice in a row. The English fill must replace every French text
    // checked, and must not append to it or skip entries.
    FillTexts(tables, kFrench);
    for (const TextCase& c : cases)
        EXPECT_EQ(Read(tables, c.table, c.index), c.french) << c.table << c.index;
    FillTexts(tables, kEnglish);
    for (const TextCase& c : cases)
        EXPECT_EQ(Read(tables, c.table, c.index), c.english) << c.table << c.index;
}

// Label 27 is a key-name slot written by SetLabel. After switching to English and back to French
// it reads empty again, while ordinary labels come back in French.
TEST(Texts, SwitchingBackRestoresTheFirstLanguageAndClearsKeyNames) {
    TextTables tables;
    FillTexts(tables, kFrench);
    tables.SetLabel(27, "F5");
    FillTexts(tables, kEnglish);
    FillTexts(tables, kFrench);
    EXPECT_EQ(tables.Label(1), "Durée");
    EXPECT_EQ(tables.Label(27), "") << "key names are stored again after each fill";
}

TEST(Texts, AnotherLanguageLeavesTheTablesAsTheyAre) {
    TextTables fresh;
    // Language numbers 2 and -1 fill nothing. A fresh table therefore stays empty in all three
    // tables, read here up to one past kLabelsCount, which also exercises a read just beyond the
    // end.
    FillTexts(fresh, 2);
    FillTexts(fresh, -1);
    for (int i = 0; i <= TextTables::kLabelsCount + 1; ++i) {
        EXPECT_EQ(fresh.Label(i), "") << i;
        EXPECT_EQ(fresh.Tip(i), "") << i;
        EXPECT_EQ(fresh.MenuText(i), "") << i;
    }
    TextTables english;
    FillTexts(english, kEnglish);
    // An unknown language after a real one leaves the English texts in place rather than clearing
    // them.
    FillTexts(english, 7);
    EXPECT_EQ(english.Label(3), "Please wait");
}

TEST(Texts, IndexesOutsideTheTablesReadEmptyAndAreNotWritten) {
    TextTables tables;
    FillTexts(tables, kFrench);
    // 0, -1, 101, 121 and 1 << 30 all read as empty tips and menu texts instead of failing.
    for (int index : {0, -1, 101, 121, 1 << 30}) {
        EXPECT_EQ(tables.Tip(index), "") << index;
        EXPECT_EQ(tables.MenuText(index), "") << index;
    }
    EXPECT_EQ(tables.Label(120), "");
    EXPECT_EQ(tables.Label(121), "");
    // Writes to labels 121 and 0 are dropped and still read empty. A write to 61, inside the
    // table, is kept.
    tables.SetLabel(121, "x");
    tables.SetLabel(0, "x");
    EXPECT_EQ(tables.Label(121), "");
    EXPECT_EQ(tables.Label(0), "");
    tables.SetLabel(61, "Echap");
    EXPECT_EQ(tables.Label(61), "Echap");
}

TEST(Texts, LanguageNames) {
    EXPECT_EQ(LanguageName(0), "Français");
    EXPECT_EQ(LanguageName(1), "English");
    // An unknown language number gives an empty name.
    EXPECT_EQ(LanguageName(2), "");
}

}  // namespace
}  // namespace tivolane
