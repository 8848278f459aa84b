/*
 * Holds the player's French and English texts as rows of an index and two columns, and copies one
 * column into the three tables of a TextTables. Compile-time checks keep each row's index within
 * its table, which lets Store write without bounds checks. FillTexts rewrites every entry, so
 * entries set earlier through SetLabel, such as key names, are lost and must be stored again
 * afterwards. Readers go through Entry, which turns any index outside a table into a shared empty
 * string.
 */
#include "player/language/texts.h"

#include <span>

namespace tivolane {
namespace {

// One text: its 1-based index in a table and its French and English wording.
struct TextRow {
    int index;
    const char* french;
    const char* english;
};

// Entries not listed stay empty in both languages.
constexpr TextRow kTips[] = {
    {1, "Réduction", "Reduce"},
    {2, "Plein écran / Réduction écran", "Full screen/Reduce screen"},
    {3, "Fermer Tivolane", "Close Tivolane"},
    {4, "Volume", "Volume"},
    {5, "Mises à jours", "Updates"},
    {6, "Options", "Options"},
    {7, "Play-list", "Play-list"},
    {8, "Barre de progression", "Progress bar"},
    {9, "Ouvrir un Fichier", "Open a file"},
    {10, "Précédent", "Previous file"},
    {11, "Lecture/Pause", "Play/Pause"},
    {12, "Suivant", "Next file"},
    {13, "Stop", "Stop"},
    {14, "Garder les Proportions de l'image", "Keep video proportions"},
    {15, "Forcer le rapport 4/3", "Keep 4/3"},
    {16, "Forcer le rapport 16/9", "Keep 16/9"},
    {17, "Cacher play-list", "Hide play-list"},
    {18, "Déplacer sélection vers le haut", "Move up selection"},
    {19, "Déplacer sélection vers le bas", "Move down selection"},
    {20, "Supprimer sélection de la play-list", "Erase selection from play-list"},
    {21, "Lit la play-list en boucle", "Loop"},
    {22, "Fermer", "Close"},
    {23, "Affiche le panneau d'enregistrement de windows", "to show the Windows's record panel"},
    {24, "Répertoire et format des photos", "Screenshot destination and format"},
    {26, "Sélection du péripherique audio", "Audio device"},
    {27, "Recherche rapide", "Choose a key for: Fast scroll"},
    {28, "Lecture/Pause/Image par image",
     "Choose a key for: Play/Pause/Slow scroll (step by step)"},
    {29, "Zoom de l'image", "Choose a key for: Zoom"},
    {30, "Morçeau précédent", "Choose a key for: Previous file"},
    {31, "Morçeau suivant", "Choose a key for: Next file"},
    {32, "Prise de photos (Pour les fichiers avi)",
     "Choose a key for: Screenshot (From .avi videos)"},
    {33, "Si coché, les films seront lancés en plein écran", "Full screen start"},
    {34, "Active ou désactive le volume automatique", "Automatic volume"},
    {35, "Si séléctionné, le PC s'éteint à la fin de la play-list", "Stop PC after play-list"},
    {40, "Sauvegarder la play list", "Save the play list"},
    {50, "Lecture aléatoire de la playlist", "Read all the playlist randomly"},
    {51, "Sélection de la langue", "To select the language"},
};

// 27 to 32 and 61 are the control keys' names, stored by the options.
constexpr TextRow kLabels[] = {
    {1, "Durée", "Duration"},
    {2, "Taille", "Size"},
    {3, "Chargement", "Please wait"},
    {4, "Ouvrir", "Open"},
    {5, "Taille", "Taille"},
    {6, "Taille", "Taille"},
    {7, "Taille", "Taille"},
    {8, "Taille", "Taille"},
    {9, "Taille", "Taille"},
    {10, "Recherche   : ", "Fast search : "},
    {11, "Play/Pause  : ", "Slow search : "},
    {12, "Zoom        : ", "Zoom        : "},
    {13, "Suivant     : ", "Next        : "},
    {14, "Précédent   : ", "Previous    : "},
    {15, "Prise photo : ", "Sreenshot : "},
    {16, "Plein écran au démarage", "Full screen start"},
    {17, "Volume Automatique", "Automatic volume"},
    {18, "Arret PC fin de la  playlist", "Stop PC at end of playlist"},
    {19, "Loop (playlist)", "Loop (playlist)"},
    {20, "Espace", "Space"},
    {21, "Bouton droit", "Right button"},
    {22, "Bouton milieu", "Midle button"},
    {23, "Souris 1", "Mouse 1"},
    {24, "Souris 2", "Mouse 2"},
    {25, "Touche : ", "Key : "},
    {26, "Periph. Audio", "Audio device"},
    {50, "Répertoire des photos", "Screenshots directory"},
    {51, "Ouvrir un fichier audio ou vidéo", "Open a file"},
    {52,
     "Tout |*.*|Video|*.avi;*.mpeg;*.mpg;*.wmv;*.m2v|Audio |*.mp3;*.wav;*.aiff|Fichiers "
     "playlist|*.m3u;*.m3u8",
     "All |*.*|Video|*.avi;*.mpeg;*.mpg;*.wmv;*.m2v|Audio |*.mp3;*.wav;*.aiff"},
    {55, "Enregistrement de la play list", "Save the play list"},
    {56, "Fichiers playlist|*.m3u;*.m3u8|Tout|*.*", "Playlist files|*.m3u;*.m3u8|All files|*.*"},
    {60, "Stop        : ", "Stop        : "},
    {80, "Voir photos", "Show pictures"},
    {81, "Impossible a ouvrir", "Can not open this file"},
    {85, "Contrôles", "Control keys"},
    {95,
     "Ce format risque de ne pas pouvoir être lu par Tivolane.\r\nVoulez vous quand même "
     "continuer?",
     "This format can not be read by Tivolane. Do you want to continue? "},
    {105, "Réveil matin", "Wake up"},
    {106, "Reprise à ", "Resumed at "},
};

// Menu texts use indexes up to 64 of the table's 100; the rest stay empty in both languages.
constexpr TextRow kMenuTexts[] = {
    {1, "Réduction", "Reduce"},
    {2, "Plein écran", "Full screen"},
    {3, "Proportions d'origine", "Normal size"},
    {4, "Proportions écran", "Screen size"},
    {5, "Proportions 16/9", "16/9 Mode"},
    {6, "Proportions 4/3", "4/3 Mode"},
    {7, "Auto-volume", "Auto-volume"},
    {8, "Grouper player et playlist", "Group player and playlist"},
    {9, "Arret PC fin de playlist", "Stop PC at end of playlist"},
    {10, "Mises à jour", "Update"},
    {11, "Taille réelle", "Real size"},
    {12, "Vidéo", "Video"},
    {15, "Afficher options", "Show options"},
    {16, "Afficher playlist", "Show playlist"},
    {17, "Affichage", "View"},
    {20, "Super autovolume", "Super autovolume"},
    {30, "Plein écran sur écran N°", "Full screnn on screen N°"},
    {50, "Cette fonction, éteindra votre ordinateur, à la fin de la lecture.\r\nEtes vous sur ?",
     "This function, will extinguish your computer, at the end of the playlist.\r\nAre you sure ?"},
    {51, "Attention", "Be careful"},
    {60, "Réveil à ", "Wake up at "},
    {61, "Sous-titres : ", "Subtitles: "},
    {62, "Sans sous-titres", "No subtitles"},
    {63, "Reprendre au début", "Start from the beginning"},
    {64, "Reprendre où j'en étais", "Resume where I left off"},
};

// Evaluated at compile time: a row whose index is below 1 or above the table's count makes the
// matching static_assert below fail the build.
constexpr bool IndexesWithin(std::span<const TextRow> rows, int count) {
    for (const TextRow& row : rows) {
        if (row.index < 1 || row.index > count) return false;
    }
    return true;
}
// These checks are what keep Store's writes inside the vectors, which hold count + 1 entries each.
static_assert(IndexesWithin(kTips, TextTables::kTipsCount));
static_assert(IndexesWithin(kLabels, TextTables::kLabelsCount));
static_assert(IndexesWithin(kMenuTexts, TextTables::kMenuTextsCount));

// A single empty string that Entry can return by reference for missing entries, valid beyond any
// call.
const std::string kEmpty;

// Index 0 is rejected even though its slot exists, and the upper bound comes from the vector's
// size, count + 1, so Labels accepts 120 and rejects 121. The reference returned stays valid until
// that entry is next written.
const std::string& Entry(const std::vector<std::string>& table, int index) {
    if (index < 1 || index >= static_cast<int>(table.size())) return kEmpty;
    return table[static_cast<size_t>(index)];
}

void Store(std::vector<std::string>& table, std::span<const TextRow> rows, int language) {
    // Clearing first means a language leaves only its own rows: entries the other language had,
    // and labels stored through SetLabel, become empty.
    for (std::string& entry : table) entry.clear();
    for (const TextRow& row : rows) {
        // Any language other than kFrench takes the English column; FillTexts only passes kFrench
        // or kEnglish. The index needs no check here because of the static_asserts.
        table[static_cast<size_t>(row.index)] = language == kFrench ? row.french : row.english;
    }
}

}  // namespace

// Slot 0 is never used, so index i lives at [i].
TextTables::TextTables()
    : tips_(kTipsCount + 1), labels_(kLabelsCount + 1), menuTexts_(kMenuTextsCount + 1) {}

// Each accessor returns a reference into its table or to the shared empty string, so Tip(0) and
// MenuText(101) both give "".
const std::string& TextTables::Tip(int index) const { return Entry(tips_, index); }
const std::string& TextTables::Label(int index) const { return Entry(labels_, index); }
const std::string& TextTables::MenuText(int index) const { return Entry(menuTexts_, index); }

void TextTables::SetLabel(int index, std::string text) {
    // The same range as the reads, 1 to 120 inclusive; any other index is dropped without notice.
    if (index < 1 || index > kLabelsCount) return;
    labels_[static_cast<size_t>(index)] = std::move(text);
}

void FillTexts(TextTables& tables, int language) {
    // An unknown language returns before any table is touched, keeping whatever texts were there,
    // or the empty entries of a new TextTables.
    if (language != kFrench && language != kEnglish) return;
    Store(tables.tips_, kTips, language);
    Store(tables.labels_, kLabels, language);
    Store(tables.menuTexts_, kMenuTexts, language);
}

std::string LanguageName(int index) {
    if (index == kFrench) return "Français";
    if (index == kEnglish) return "English";
    return "";
}

}  // namespace tivolane
