// The player's text tables in French and English: Tips (tool tips, 1..100),
// Labels (labels, dialog titles and filters, messages, key names, 1..120)
// and MenuTexts (context-menu entries and their messages, 1..100), indexed
// from 1. FillTexts stores one language's column; reading an index outside
// a table, or one the language leaves empty, gives "". Texts are UTF-8.
// Writing the texts onto the windows' captions and tool tips is not done
// here.
#pragma once

#include <string>
#include <vector>

namespace tivolane {

inline constexpr int kFrench = 0;
inline constexpr int kEnglish = 1;

class TextTables {
  public:
    static constexpr int kTipsCount = 100;
    static constexpr int kLabelsCount = 120;
    static constexpr int kMenuTextsCount = 100;

    TextTables();

    const std::string& Tip(int index) const;
    const std::string& Label(int index) const;
    const std::string& MenuText(int index) const;
    // For the key names the options store in Labels 27 to 32 and 61; an
    // index outside the table is ignored.
    void SetLabel(int index, std::string text);

  private:
    friend void FillTexts(TextTables& tables, int language);

    std::vector<std::string> tips_;
    std::vector<std::string> labels_;
    std::vector<std::string> menuTexts_;
};

// Stores the texts of `language` (kFrench or kEnglish) in every entry of the
// three tables, clearing the entries that language leaves empty. Any other
// language leaves the tables as they are: empty tables stay empty.
void FillTexts(TextTables& tables, int language);

// LanguageNames: 0 "Français", 1 "English", "" for any other index.
std::string LanguageName(int index);

}  // namespace tivolane
