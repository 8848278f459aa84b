/*
 * Checks that KeyName turns key codes into display names from the tables FillTexts fills for each
 * language, and that ApplyLanguageTexts builds the key captions from the stored options. The
 * tables must be filled before KeyName or KeyCaption reads them. A language other than kFrench or
 * kEnglish leaves the earlier tables in place but still renames the keys.
 */
#include "player/language/key_names.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(KeyNames, NamesEveryKindOfCodeInBothLanguages) {
    struct Case {
        int code;
        const char* french;
        const char* english;
    };
    // Only the mouse buttons and the space bar differ by language. Some codes come back as a
    // single character: 16 gives the byte 0x10.
    const Case cases[] = {
        {2, "Bouton droit", "Right button"},
        {4, "Bouton milieu", "Midle button"},
        {5, "Souris 1", "Mouse 1"},
        {6, "Souris 2", "Mouse 2"},
        {32, "Espace", "Space"},
        {8, "Del", "Del"},
        {20, "CapLock", "CapLock"},
        {36, "Begin", "Begin"},
        {46, "Suppr", "Suppr"},
        {65, "A", "A"},
        {90, "Z", "Z"},
        {48, "0", "0"},
        {57, "9", "9"},
        {96, "Num. 0", "Num. 0"},
        {105, "Num. 9", "Num. 9"},
        {106, "*", "*"},
        {110, ".", "."},
        {112, "F1", "F1"},
        {123, "F12", "F12"},
        {124, "|", "|"},
        {160, "Lshift", "Lshift"},
        {161, "Rshift", "Rshift"},
        {162, "LCtrl", "LCtrl"},
        {165, "Alt Gr", "Alt Gr"},
        {186, "$", "$"},
        {192, "ù", "ù"},
        {220, "*", "*"},
        {222, "²", "²"},
        {226, "<", "<"},
        {128, "€", "€"},
        {16, "\x10", "\x10"},
        {255, "ÿ", "ÿ"},
    };
    TextTables texts;
    for (int language : {kFrench, kEnglish}) {
        FillTexts(texts, language);
        for (const Case& c : cases)
            EXPECT_EQ(KeyName(c.code, texts), language == kFrench ? c.french : c.english)
                << "code " << c.code;
    }
    // Code 0 gives a one-character string holding a NUL byte, not an empty string.
    EXPECT_EQ(KeyName(0, texts), std::string(1, '\0'));
}

TEST(KeyNames, LanguageStoresTheKeyNamesBehindEachLabelCaption) {
    PlayerState state;
    // Caption indexes follow these fields: 0 search, 1 play/pause, 2 zoom, 3 next, 4 previous, 5
    // screenshot, 6 stop.
    state.options.KeySearch = 'A';
    state.options.KeyPlayPause = 32;
    state.options.KeyZoom = 160;
    state.options.KeyNext = 34;
    state.options.KeyPrevious = 33;
    state.options.KeyScreenshot = 2;
    state.options.KeyStop = 123;
    TextTables texts;
    state.options.Language = kFrench;
    ApplyLanguageTexts(texts, state.options);
    EXPECT_EQ(KeyCaption(0, texts), "Recherche   : A");
    EXPECT_EQ(KeyCaption(1, texts), "Play/Pause  : Espace");
    EXPECT_EQ(KeyCaption(2, texts), "Zoom        : Lshift");
    EXPECT_EQ(KeyCaption(3, texts), "Suivant     : Pdown");
    EXPECT_EQ(KeyCaption(4, texts), "Précédent   : Pup");
    EXPECT_EQ(KeyCaption(5, texts), "Prise photo : Bouton droit");
    EXPECT_EQ(KeyCaption(6, texts), "Stop        : F12");
    EXPECT_EQ(texts.Label(30), "Pup");  // the previous key's name at 30, the next's at 31
    EXPECT_EQ(texts.Label(31), "Pdown");

    state.options.Language = kEnglish;
    ApplyLanguageTexts(texts, state.options);
    // English changes only the caption text; index 1 still shows the name of KeyPlayPause.
    EXPECT_EQ(KeyCaption(1, texts), "Slow search : Space");
    EXPECT_EQ(KeyCaption(5, texts), "Sreenshot : Right button");

    // A stored language of neither kind keeps the tables and renames the keys.
    state.options.Language = 7;
    // Only KeyZoom changes, and its caption follows it. Index 7 lies past the seven captions, so
    // it reads as empty.
    state.options.KeyZoom = 'Z';
    ApplyLanguageTexts(texts, state.options);
    EXPECT_EQ(KeyCaption(2, texts), "Zoom        : Z");
    EXPECT_EQ(KeyCaption(7, texts), "");
}

TEST(KeyNames, AStoredLanguageOfNeitherKindLeavesOnlyTheKeyNames) {
    PlayerState state;
    state.options.Language = 3;
    state.options.KeyStop = 'S';
    TextTables texts;
    ApplyLanguageTexts(texts, state.options);
    // With no tables ever filled, the caption is just the key name and the tips are empty.
    EXPECT_EQ(KeyCaption(6, texts), "S");
    EXPECT_EQ(texts.Tip(3), "");
}

}  // namespace
}  // namespace tivolane
