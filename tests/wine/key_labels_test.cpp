// The options window's control-key labels against the real GDI.
#include "player/options/key_labels_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dib_surface_win.h"
#include "common/display_scale.h"
#include "player/language/texts.h"
#include "player/ui/form_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

std::wstring WindowText(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

// Where the text's ink ends when it is drawn at (left, top) in the labels'
// font with nothing to stop it, in screen pixels at the scratch surface's
// scale: one past its rightmost and lowest pixel. Ink, not the advance the
// system reports: a slanted last letter reaches beyond its advance.
SIZE InkEnd(ui::Surface& scratch, const std::wstring& text, bool italic) {
    scratch.Resize(scratch.Width(), scratch.Height());  // black again
    scratch.SetFont(kKeyLabelFont.name, kKeyLabelFont.points, italic);
    scratch.PrintText(kKeyLabelFont.left, kKeyLabelFont.top, text, RGB(255, 255, 255));
    ui::DibSurface shown;
    shown.Resize(scratch.ScreenWidth(), scratch.ScreenHeight(), RGB(0, 0, 0));
    scratch.Paint(shown.Dc());
    SIZE end{};
    const uint32_t* pixels = shown.Pixels();
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if ((pixels[y * shown.Width() + x] & 0xFFFFFF) == 0) continue;
            end.cx = std::max<LONG>(end.cx, x + 1);
            end.cy = std::max<LONG>(end.cy, y + 1);
        }
    }
    return end;
}

// Every caption of every slot, with every key name in both languages,
// upright and in italics, ends inside its label's border (screen pixels).
void ExpectEveryCaptionWhole(KeyLabels& labels, ui::Surface& scratch) {
    const int border = scratch.Scale().ToScreen(1);
    std::vector<std::wstring> cut;
    for (const int language : {kFrench, kEnglish}) {
        TextTables texts;
        FillTexts(texts, language);
        for (int slot = 0; slot < kKeySlotCount; ++slot) {
            RECT client{};
            GetClientRect(labels.Window(slot), &client);
            const LONG insideRight = client.right - border;
            const LONG insideBottom = client.bottom - border;
            const std::string prefix =
                texts.Label(kKeySlots[static_cast<size_t>(slot)].prefixLabel);
            ASSERT_FALSE(prefix.empty());
            // Every code a key can have: the named keys and the characters.
            for (int code = 0; code <= 255; ++code) {
                labels.SetCaption(slot, prefix + KeyName(code, texts));
                const std::wstring shown = WindowText(labels.Window(slot));
                for (const bool italic : {false, true}) {
                    const SIZE end = InkEnd(scratch, shown, italic);
                    if (end.cx > scratch.Scale().ToScreen(kKeyLabelFont.left) &&
                        end.cx <= insideRight && end.cy <= insideBottom)
                        continue;
                    cut.push_back(shown + (italic ? L" (italic): " : L": ") +
                                  std::to_wstring(end.cx) + L", " + std::to_wstring(end.cy) +
                                  L" beyond " + std::to_wstring(insideRight) + L", " +
                                  std::to_wstring(insideBottom));
                }
            }
        }
    }
    std::string report;
    for (const std::wstring& text : cut) report += ui::Narrow(text) + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " captions do not fit:\n" << report;
}

// Regression: the captions' face was too wide for the label, so
// "Recherche   : Bouton milieu", "Fast search : Right button" and the like
// lost their last letters, in italics first. At 200 % the font made for
// the scale must fit the doubled label too.
TEST(KeyLabels, EveryPrefixWithEveryKeyNameShowsWholeInBothLanguagesAtEveryScale) {
    for (const int quarters : {4, 8}) {
        const DisplayScale scale = DisplayScale::FromQuarters(quarters);
        SCOPED_TRACE(quarters);
        ui::Form parent(ui::FormDesign{.caption = L"Key labels", .widthTwips = 2 * 6240});
        parent.Load();
        KeyLabels labels(parent.Hwnd(), 0, scale);
        ui::Surface scratch(400, 40, scale);
        ExpectEveryCaptionWhole(labels, scratch);
    }
}

}  // namespace
}  // namespace tivolane
