// The skin's Win32 side against the real API: the bitmap resources linked
// into this test program, and skin files read from disk.
#include "player/mainwindow/skin_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "player/playback/time_display.h"
#include "player/ui/text_win.h"
#include "tests/unit/skin_file_writer.h"
#include "tests/wine/playlist_temp_folder.h"

namespace tivolane {
namespace {

// Pixels of this colour are treated as cut out of the window shape; the test below checks where
// they lie.
constexpr Colour kKeyColour = 0x00241CED;

// Each button picture is linked in three resources with the suffixes 0, 1 and 2, and every one
// must have the listed size; for example PROGRESS1 is 359 x 9, which is 3,231 pixels.
TEST(BuiltInBitmaps, EveryPictureHasItsSize) {
    struct Size {
        const wchar_t* name;
        int width, height;
    };
    const Size sizes[] = {
        {L"OPEN", 57, 9},  {L"GAUCHE", 57, 9},     {L"DROIT", 57, 9},     {L"LECTURE", 57, 9},
        {L"PAUSE", 57, 9}, {L"STOP", 57, 9},       {L"PLIST", 30, 9},     {L"REDUC", 15, 11},
        {L"PE", 15, 11},   {L"FERMETURE", 15, 11}, {L"PROGRESS", 359, 9}, {L"VOLUME", 13, 39},
    };
    for (const Size& size : sizes) {
        for (const wchar_t* suffix : {L"0", L"1", L"2"}) {
            const std::wstring name = std::wstring(size.name) + suffix;
            const PixelBlock picture = LoadBitmapResource(name.c_str());
            EXPECT_EQ(picture.width, size.width) << ui::Narrow(name);
            EXPECT_EQ(picture.height, size.height) << ui::Narrow(name);
            // The pixels are held row after row with no padding, so their count is exactly width
            // times height.
            EXPECT_EQ(picture.pixels.size(), size_t(size.width) * size.height);
        }
    }
    // Pictures with a single resource each, checked only for their size.
    const Size others[] = {
        {L"PICTURESKIN", 371, 102}, {L"CASE0", 14, 11},    {L"CASE1", 14, 11},
        {L"CASEPTE0", 12, 9},       {L"CASEPTE1", 12, 9},  {L"CURSEURV", 3, 9},
        {L"CURSEUR0", 10, 3},       {L"PICTLEC0", 11, 11}, {L"PICTLEC1", 11, 11},
        {L"MINIAT0", 9, 9},         {L"MINIAT4", 9, 9},
    };
    for (const Size& size : others) {
        const PixelBlock picture = LoadBitmapResource(size.name);
        EXPECT_EQ(picture.width, size.width) << ui::Narrow(size.name);
        EXPECT_EQ(picture.height, size.height) << ui::Narrow(size.name);
    }
    // An unknown name gives an empty block instead of failing.
    EXPECT_EQ(LoadBitmapResource(L"NOSUCHPICTURE").pixels.size(), 0u);
}

TEST(BuiltInBitmaps, DisplayPicturesFitTheDisplays) {
    const DisplayPictures pictures = LoadDisplayPictures();
    const std::pair<const PixelBlock*, int> cases[] = {
        {&pictures.playing, 11},       {&pictures.stopped, 11}, {&pictures.audioSeparator, 9},
        {&pictures.videoSeparator, 9}, {&pictures.alarm, 9},    {&pictures.shutdown, 9},
        {&pictures.neither, 9},
    };
    for (const auto& [picture, side] : cases) {
        // Square, and no taller than 11: they sit at y 1 or 2 of a 13-pixel display.
        EXPECT_EQ(picture->width, side);
        EXPECT_EQ(picture->height, side);
        EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(side) * side);
    }
    // The pairs must differ, so the same resource loaded twice would be caught.
    EXPECT_NE(pictures.playing.pixels, pictures.stopped.pixels);
    EXPECT_NE(pictures.alarm.pixels, pictures.neither.pixels);
}

TEST(BuiltInBitmaps, BackgroundIsKeyedOutsideItsPanels) {
    const PixelBlock background = LoadBitmapResource(L"PICTURESKIN");
    ASSERT_EQ(background.width, 371);
    // pixels holds the stored form, so the key is compared through PixelOf, while At returns a
    // Colour that compares with it directly.
    EXPECT_EQ(background.pixels[0], PixelOf(kKeyColour));
    EXPECT_EQ(background.At(100, 67), kKeyColour) << "between the panels";
    EXPECT_EQ(background.At(4, 4), kKeyColour) << "a rounded corner";
    EXPECT_EQ(background.At(370, 101), kKeyColour);
    // Inside each panel, away from its rounded corners, nothing is cut out.
    for (const auto [top, bottom] : {std::pair{4, 64}, std::pair{71, 97}}) {
        for (int y = top; y <= bottom; ++y) {
            const bool cornerRow = y < top + 3 || y > bottom - 3;
            for (int x = cornerRow ? 7 : 4; x <= (cornerRow ? 363 : 366); ++x) {
                ASSERT_NE(background.At(x, y), kKeyColour) << x << "," << y;
            }
        }
    }
}

TEST(LoadBuiltInSkin, GivesTheButtonsBarAndGauge) {
    SkinRecord skin;
    LoadBuiltInSkin(skin);
    // The loop relies on the elements from kSkinOpen to kSkinStop being consecutive.
    for (int button = kSkinOpen; button <= kSkinStop; ++button) {
        EXPECT_EQ(skin[button].Width, 57) << button;
        EXPECT_EQ(skin[button].Height, 9) << button;
        EXPECT_EQ(skin[button].Image2.pixels.size(), 57u * 9) << button;
        // Hover darker, pressed lighter: compare a corner of plain metal.
        const Colour normal = skin[button].Image0.At(0, 0);
        // Only the lowest byte of each colour is compared: lower in the hover image, higher in the
        // pressed one.
        EXPECT_LT(skin[button].Image1.At(0, 0) & 0xFF, normal & 0xFF) << button;
        EXPECT_GT(skin[button].Image2.At(0, 0) & 0xFF, normal & 0xFF) << button;
    }
    EXPECT_EQ(skin[kSkinPlaylist].Width, 30);
    EXPECT_EQ(skin[kSkinClose].Height, 11);
    EXPECT_EQ(skin[kSkinProgress].Width, 359);
    EXPECT_EQ(skin[kSkinProgress].Height, 9);
    // In the progress bar's Image1, a pixel in the middle of the track is white.
    EXPECT_EQ(skin[kSkinProgress].Image1.At(100, 4), 0x00FFFFFFu) << "the empty bar is white";
    EXPECT_EQ(skin[kSkinVolume].Width, 13);
    EXPECT_EQ(skin[kSkinVolume].Height, 39);
}

TEST(LoadBuiltInElement, UnknownNameLeavesTheElementEmpty) {
    SkinRecord skin;
    LoadBuiltInElement(skin, kSkinOpen, L"NOSUCH");
    EXPECT_EQ(skin[kSkinOpen].Width, 0);
    EXPECT_EQ(skin[kSkinOpen].Height, 0);
    EXPECT_TRUE(skin[kSkinOpen].Image0.pixels.empty());
    EXPECT_TRUE(skin[kSkinOpen].Image2.pixels.empty());
    // Indexes past either end must be ignored without writing anywhere; the test only requires
    // that neither call fails.
    LoadBuiltInElement(skin, kSkinElementCount, L"OPEN");  // no such element: nothing happens
    LoadBuiltInElement(skin, -1, L"OPEN");
}

TEST(SkinFilePath, IsInTheProgramsFolder) {
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring folder(program, length);
    // Cutting at the last backslash leaves the folder of this program's file.
    folder.resize(folder.find_last_of(L'\\'));
    EXPECT_EQ(SkinFilePath(), folder + L"\\Skins\\Save.skn");
}

// Each test gets its own temporary folder through the fixture's member.
class ReadSkinFileTest : public testing::Test {
  protected:
    void WriteBytes(const std::wstring& name, const std::vector<uint8_t>& bytes) {
        folder.Write(name, std::string(bytes.begin(), bytes.end()));
    }
    PlaylistTempFolder folder;
};

TEST_F(ReadSkinFileTest, MissingFileIsNoSkinAndNoProblem) {
    for (const wchar_t* name : {L"Save.skn", L"NoFolder\\Save.skn"}) {
        const SkinFileResult result = ReadSkinFile(folder.Path(name).wstring());
        EXPECT_FALSE(result.skin);
        // An empty problem tells "no skin saved yet" apart from a file that could not be read,
        // both for a missing file and for a missing folder.
        EXPECT_EQ(result.problem, "") << ui::Narrow(name);
    }
}

TEST_F(ReadSkinFileTest, GoodFileGivesTheSkin) {
    const test_skin::SkinFileWriter writer;
    WriteBytes(L"Save.skn", writer.Bytes());
    const SkinFileResult result = ReadSkinFile(folder.Path(L"Save.skn").wstring());
    ASSERT_TRUE(result.skin) << result.problem;
    // Element 17 is the last one the writer produces; its Left of -17 and its pixels come from the
    // writer's pattern, which SourcePixel reproduces for element 17, image 2, at the last index.
    const SkinElement& last = (*result.skin)[17];
    EXPECT_EQ(last.Left, -17);
    ASSERT_FALSE(last.Image2.pixels.empty());
    EXPECT_EQ(last.Image2.pixels.back(),
              test_skin::SourcePixel(17, 2, last.Image2.pixels.size() - 1));
}

TEST_F(ReadSkinFileTest, DamagedOrUnreadableFileGivesAProblem) {
    std::vector<uint8_t> shortened = test_skin::SkinFileWriter().Bytes();
    // Dropping the last two bytes cuts the images short, and the problem text says so.
    shortened.resize(shortened.size() - 2);
    WriteBytes(L"short.skn", shortened);
    EXPECT_NE(ReadSkinFile(folder.Path(L"short.skn").wstring()).problem.find("images end"),
              std::string::npos);

    // Larger than any skin: refused from its size alone.
    const HANDLE large = CreateFileW(folder.Path(L"large.skn").c_str(), GENERIC_WRITE, 0, nullptr,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(large, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end{};
    // (64 << 20) + 1 is 67,108,865 bytes, one more than 64 MiB. SetEndOfFile gives the file that
    // length without any data being written, and the message quotes the exact count.
    end.QuadPart = (int64_t{64} << 20) + 1;
    SetFilePointerEx(large, end, nullptr, FILE_BEGIN);
    SetEndOfFile(large);
    CloseHandle(large);
    const SkinFileResult tooLarge = ReadSkinFile(folder.Path(L"large.skn").wstring());
    EXPECT_FALSE(tooLarge.skin);
    EXPECT_EQ(tooLarge.problem, "the file has 67108865 bytes, more than a skin file can have");

    // A folder with a skin file's name cannot be read as one, so a problem is reported.
    CreateDirectoryW(folder.Path(L"folder.skn").c_str(), nullptr);
    const SkinFileResult folderResult = ReadSkinFile(folder.Path(L"folder.skn").wstring());
    EXPECT_FALSE(folderResult.skin);
    EXPECT_NE(folderResult.problem, "");
}

}  // namespace
}  // namespace tivolane
