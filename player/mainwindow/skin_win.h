// The skin's Win32 side: the skin file next to the program, and the
// built-in pictures kept as bitmap resources of the program (see
// player/resources/). A bitmap resource is read as a raw 32-bit block
// whatever depth it is stored in.
#pragma once

#include <windows.h>

#include <string>

#include "common/bitmap_resource_win.h"  // LoadBitmapResource
#include "player/mainwindow/skin.h"
#include "player/playback/time_display.h"

namespace tivolane {

// The program's folder followed by "\Skins\Save.skn".
std::wstring SkinFilePath();

// The skin in the file at `path`: no skin and an empty problem when the file
// does not exist; no skin and the reason when it cannot be read or is damaged.
SkinFileResult ReadSkinFile(const std::wstring& path);

// The three built-in images name + "0", "1", "2" into Image0..Image2 of
// `element`, whose Width and Height become the first image's size.
void LoadBuiltInElement(SkinRecord& skin, int element, const std::wstring& name);

// Elements 0 to 9 ("OPEN" ... "FERMETURE"), 11 ("PROGRESS") and 12
// ("VOLUME") from the built-in images.
void LoadBuiltInSkin(SkinRecord& skin);

// The displays' small pictures: "PICTLEC0" and "PICTLEC1" (playing,
// stopped), "MINIAT0" to "MINIAT4" (the two title separators, then wake-up,
// shutdown and neither).
DisplayPictures LoadDisplayPictures();

}  // namespace tivolane
