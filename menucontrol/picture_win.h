// Pictures, fonts and colours as the menu draws them: the pixels of a host's
// picture object at its design size (read again at every redraw), the
// built-in 18 × 13 check
// mark, the default font object, a GDI font made from a font object's
// attributes, and the RGB form of a stored colour.
#pragma once

#include <ocidl.h>
#include <olectl.h>

#include <optional>

#include "menucontrol/handles_win.h"
#include "menucontrol/item_store.h"

namespace kivmenu {

// Pictures larger than this on a side are treated as having no image.
inline constexpr int kLargestPicture = 8192;

// The picture's pixels now; nothing when it has no image (handle 0) or is
// too large or cannot be read.
std::optional<PixelBlock> PicturePixels(IPicture* picture);
bool HasImage(IPictureDisp* picture);

// An item's picture: a reference to the host's object.
class HostPicture final : public PictureSource {
  public:
    explicit HostPicture(ComPtr<IPicture> picture) : picture_(std::move(picture)) {}
    std::optional<PixelBlock> Pixels() const override { return PicturePixels(picture_.Get()); }

  private:
    ComPtr<IPicture> picture_;
};

ComPtr<IPictureDisp> MakeBuiltInCheckMark();
ComPtr<IFontDisp> MakeDefaultFont();
// The font object's name, size, weight, italic, underline, strikethrough and
// character set as a GDI font for a screen of `dpi` dots per inch.
UniqueFont GdiFontFrom(IFontDisp* font, int dpi);

// The RGB form of a stored colour, system colours translated.
COLORREF ResolveColour(uint32_t colour);

}  // namespace kivmenu
