// The subtitles over the picture: a borderless window owned by the video
// window, cut to the shape of its text (a window region), so that only the
// letters and their dark outline cover the picture, with or without a
// compositor and on any display. It is drawn again when the cues shown
// change, and when the picture's size has settled (while a zoom or a resize
// goes on, the letters drawn last follow the picture's bottom); it lets the
// mouse through to the picture. The video window tells it where the picture
// is on the screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"
#include "player/video/subtitle_layout.h"
#include "player/video/subtitle_track.h"
#include "player/video/video_geometry.h"

namespace tivolane {

class SubtitleOverlay final : public ui::Form, public SubtitleView {
  public:
    // onShown: the subtitles came up (over a full-screen picture, the
    // overlays are lifted again, the subtitles below the control bar).
    explicit SubtitleOverlay(std::function<void()> onShown);
    ~SubtitleOverlay() override;

    // The picture's rectangle on the screen; nothing while no picture shows.
    void FollowPicture(const std::optional<VideoRect>& picture, HWND owner);

    // SubtitleView
    void ShowCues(const std::vector<const SubtitleCue*>& cues) override;
    void HideCues() override;

  protected:
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    // The cues drawn for the picture's size (at once: the cues changed, or
    // nothing shows yet).
    void Draw();
    // The letters drawn last moved to the picture's bottom centre.
    void Place();

    // The fonts of one text height, by style, made when first asked for.
    class Fonts {
      public:
        explicit Fonts(int height) : height_(height) {}
        int Height() const { return height_; }
        HFONT For(const SubtitleSpan& span);

      private:
        int height_;
        std::array<ui::UniqueFont, 8> fonts_;
    };

    std::function<void()> onShown_;
    std::optional<Fonts> fonts_;
    std::vector<SubtitleCue> cues_;
    std::optional<VideoRect> picture_;
    std::optional<VideoRect> drawnFor_;  // the picture the surface was drawn for
    VideoRect box_;                      // the text's place on the screen, as drawn
    HWND owner_ = nullptr;
    std::unique_ptr<ui::Surface> surface_;
};

}  // namespace tivolane
