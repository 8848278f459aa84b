// The context menu: its items for each state, and each of its commands with
// the rest of the player faked.
#include "player/commands/context_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

// Builds the menu over the rig's own state and fakes. menu is declared last, so state, texts, view
// and host are all constructed before ContextMenu is given them.
struct MenuRig {
    PlayerState state;
    TextTables texts;
    testing::FakeView view;
    testing::FakePlayerPorts host;
    ContextMenu menu{state, host.ContextMenuPortsWith(view, texts)};

    // French texts by default, and an alarm at 7:30 that appears in the alarm caption.
    MenuRig() {
        FillTexts(texts, kFrench);
        state.alarm.AlarmTime = TimeOfDay::FromParts(7, 30, 0);
    }
    void PlayVideo() {
        state.media.MediaActive = true;
        state.media.AudioOnly = false;
    }
    // Captions in menu order, with separators as empty strings.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const MenuItem& item : host.menuItems) captions.push_back(item.caption);
        return captions;
    }
    // Returns the first item with that caption. A missing one throws, which fails the test instead
    // of comparing against nothing.
    const MenuItem& Item(const std::string& caption) const {
        for (const MenuItem& item : host.menuItems)
            if (item.caption == caption) return item;
        throw std::runtime_error("no item " + caption);
    }
    // Actions joined with ", ", as the cases spell them.
    std::string Actions() const {
        std::string text;
        for (const auto& action : host.actions) text += (text.empty() ? "" : ", ") + action;
        return text;
    }
};

// The sections shown when no video plays, in French. The empty strings are separators, including
// the last item.
const std::vector<std::string> kAudioPart = {"Audio",
                                             "Auto-volume",
                                             "Options",
                                             "Arret PC fin de playlist",
                                             "Réveil à 7:30",
                                             "Reprendre où j'en étais",
                                             "Affichage",
                                             "Afficher options",
                                             "Afficher playlist",
                                             "",
                                             "Mises à jour",
                                             "",
                                             "Fermer Tivolane",
                                             ""};

TEST(ContextMenuItems, AudioOnlyStartsWithTheAudioTitle) {
    MenuRig rig;
    ASSERT_TRUE(rig.menu.RunCommand(kMenuRebuild));
    EXPECT_EQ(rig.Captions(), kAudioPart);
    // The fields are caption, style, checked, command and icon. A ticked option carries the
    // command that turns it off, as kMenuResumeOff shows, and these command numbers are the ones
    // the command tests below run.
    const MenuItem expected[] = {
        {"Audio", MenuItem::kTitle, false, 0, MenuIcon::None},
        {"Auto-volume", MenuItem::kNormal, false, 8, MenuIcon::AutoVolume},
        {"Arret PC fin de playlist", MenuItem::kNormal, false, 12, MenuIcon::Shutdown},
        {"Réveil à 7:30", MenuItem::kNormal, false, 25, MenuIcon::Alarm},
        {"Reprendre où j'en étais", MenuItem::kNormal, true, kMenuResumeOff, MenuIcon::None},
        {"Afficher options", MenuItem::kNormal, false, 20, MenuIcon::None},
        {"Afficher playlist", MenuItem::kNormal, false, 21, MenuIcon::None},
        {"Mises à jour", MenuItem::kNormal, false, 15, MenuIcon::None},
        {"Fermer Tivolane", MenuItem::kNormal, false, 22, MenuIcon::Close},
    };
    for (const MenuItem& item : expected) EXPECT_EQ(rig.Item(item.caption), item) << item.caption;
    // The menu always closes on a separator.
    EXPECT_EQ(rig.host.menuItems.back().style, MenuItem::kSeparator);
}

TEST(ContextMenuItems, VideoSectionFollowsTheAspectFullScreenAndMonitors) {
    MenuRig rig;
    rig.PlayVideo();
    rig.menu.RunCommand(kMenuRebuild);
    std::vector<std::string> video = {
        "Plein écran",      "Vidéo",           "Proportions d'origine", "Proportions écran",
        "Proportions 16/9", "Proportions 4/3", "Taille réelle"};
    std::vector<std::string> expected = video;
    expected.insert(expected.end(), kAudioPart.begin(), kAudioPart.end());
    // With video, seven video items come first; with one monitor, no monitor lines follow them.
    EXPECT_EQ(rig.Captions(), expected) << "one monitor: no monitor entries";
    // The first item toggles full screen under command 555, with its own icon.
    EXPECT_EQ(rig.host.menuItems[0],
              (MenuItem{"Plein écran", 0, false, 555, MenuIcon::FullScreen}));
    // Keeping the original proportions is the default tick.
    EXPECT_TRUE(rig.Item("Proportions d'origine").checked);
    EXPECT_FALSE(rig.Item("Proportions écran").checked);

    // Two monitors, the second chosen, in full screen, filling the screen, in English.
    rig.host.monitors = 2;
    rig.state.video.FullScreen = true;
    // 802 picks the second monitor and 2 the screen-filling proportions. Any rebuild after that,
    // here through command 0, shows the English texts.
    rig.menu.RunCommand(802);
    rig.menu.RunCommand(2);
    FillTexts(rig.texts, kEnglish);
    rig.menu.RunCommand(0);
    // In full screen, the first item offers to reduce instead, with the Reduce icon, under the
    // same 555.
    EXPECT_EQ(rig.host.menuItems[0], (MenuItem{"Reduce", 0, false, 555, MenuIcon::Reduce}));
    EXPECT_TRUE(rig.Item("Screen size").checked);
    EXPECT_FALSE(rig.Item("Normal size").checked);
    // After the seven video items comes a separator, then one line per monitor numbered from 801
    // with the chosen one ticked, then the audio title at index 10.
    EXPECT_EQ(rig.host.menuItems[7].style, MenuItem::kSeparator);
    EXPECT_EQ(rig.host.menuItems[8], (MenuItem{"Full screnn on screen N°1", 0, false, 801}));
    EXPECT_EQ(rig.host.menuItems[9], (MenuItem{"Full screnn on screen N°2", 0, true, 802}));
    EXPECT_EQ(rig.host.menuItems[10].caption, "Audio");

    // Twelve monitors: entries for the first ten only.
    rig.host.monitors = 12;
    // With twelve monitors only 801 to 810 appear. Seven video items, a separator and ten monitor
    // lines put Audio at index 18.
    rig.menu.RunCommand(0);
    EXPECT_EQ(rig.Item("Full screnn on screen N°10").command, 810);
    EXPECT_EQ(rig.Captions()[18], "Audio");
}

TEST(ContextMenuItems, SubtitleFilesGiveALineEachAndNoSubtitlesTheShownOneTicked) {
    MenuRig rig;
    rig.PlayVideo();
    rig.host.monitors = 2;
    rig.host.subtitleFiles = {"C:\\v\\clip.fr.srt", "C:\\v\\Subs\\clip.en.srt"};
    rig.host.shownSubtitle = 0;
    rig.menu.RunCommand(kMenuRebuild);
    // Items 7 to 10 are the subtitle block, right after the seven video items.
    const std::vector<MenuItem> subtitles(rig.host.menuItems.begin() + 7,
                                          rig.host.menuItems.begin() + 11);
    // Each file gets a line showing only its file name, numbered from 901 in list order, then 900
    // for no subtitles. The shown index 0 ticks 901.
    EXPECT_EQ(subtitles,
              (std::vector<MenuItem>{{"", MenuItem::kSeparator},
                                     {"Sous-titres : clip.fr.srt", MenuItem::kNormal, true, 901},
                                     {"Sous-titres : clip.en.srt", MenuItem::kNormal, false, 902},
                                     {"Sans sous-titres", MenuItem::kNormal, false, 900}}));
    EXPECT_EQ(rig.host.menuItems[11].style, MenuItem::kSeparator) << "the monitors follow";

    // Each choice goes to the subtitles and the menu shows it.
    FillTexts(rig.texts, kEnglish);
    // Each command rebuilds the menu, so afterwards only the chosen line is ticked. 902 picks
    // index 1, 900 gives -1, and 901 picks index 0.
    for (const auto& [command, chosen, ticked] : {std::tuple{902, 1, "Subtitles: clip.en.srt"},
                                                  {900, -1, "No subtitles"},
                                                  {901, 0, "Subtitles: clip.fr.srt"}}) {
        ASSERT_TRUE(rig.menu.RunCommand(command)) << command;
        EXPECT_EQ(rig.host.shownSubtitle, chosen) << command;
        for (const MenuItem& item : rig.host.menuItems)
            if (item.command >= 900 && item.command <= 930) {
                EXPECT_EQ(item.checked, item.caption == ticked) << command << " " << item.caption;
            }
    }
    // Numbers past the entry's files are the subtitles' to refuse; past 930, no command.
    EXPECT_TRUE(rig.menu.RunCommand(930));
    EXPECT_FALSE(rig.menu.RunCommand(931));
    EXPECT_FALSE(rig.menu.RunCommand(899));

    // Sound has no video section, and so no subtitle lines.
    FillTexts(rig.texts, kFrench);
    rig.state.media.AudioOnly = true;
    // Command 0 rebuilds, and as sound the menu falls back to the bare audio part.
    rig.menu.RunCommand(0);
    EXPECT_EQ(rig.Captions(), kAudioPart);
}

TEST(ContextMenuItems, AResumedEntryOffersItsBeginningAndTheChoiceIsTicked) {
    MenuRig rig;
    rig.state.media.MediaActive = true;
    rig.state.media.Resumed = true;
    ASSERT_TRUE(rig.menu.RunCommand(kMenuRebuild));
    // A resumed entry puts a start-again item and a separator before everything else.
    EXPECT_EQ(rig.host.menuItems[0],
              (MenuItem{"Reprendre au début", MenuItem::kNormal, false, kMenuStartFromBeginning}));
    EXPECT_EQ(rig.host.menuItems[1].style, MenuItem::kSeparator);
    const std::vector<std::string> captions = rig.Captions();
    EXPECT_EQ(std::vector<std::string>(captions.begin() + 2, captions.end()), kAudioPart);

    rig.host.actions.clear();
    ASSERT_TRUE(rig.menu.RunCommand(kMenuStartFromBeginning));
    ASSERT_TRUE(rig.menu.RunCommand(kMenuResumeOff));
    // Each of the two commands is recorded on the host and followed by a save.
    EXPECT_EQ(rig.Actions(), "from the beginning, settings saved, resume off, settings saved");

    // The menu shows what the state says: the choice off, no entry resumed.
    rig.state.options.ResumeOn = false;
    rig.state.media.Resumed = false;
    rig.menu.RunCommand(kMenuRebuild);
    EXPECT_EQ(rig.Item("Reprendre où j'en étais"),
              (MenuItem{"Reprendre où j'en étais", MenuItem::kNormal, false, kMenuResumeOn}));
    EXPECT_EQ(rig.host.menuItems[0].caption, "Audio");
    rig.host.actions.clear();
    rig.menu.RunCommand(kMenuResumeOn);
    EXPECT_EQ(rig.Actions(), "resume on, settings saved");
    FillTexts(rig.texts, kEnglish);
    // Running kMenuResumeOn above only went to the host, and state.options.ResumeOn is still false
    // here.
    rig.state.media.Resumed = true;
    rig.menu.RunCommand(kMenuRebuild);
    EXPECT_EQ(rig.host.menuItems[0].caption, "Start from the beginning");
    EXPECT_EQ(rig.Item("Resume where I left off").command, kMenuResumeOn) << "the state says off";
}

TEST(ContextMenuCommands, EachCommandRebuildsTicksTheOptionsAndSaves) {
    MenuRig rig;
    rig.state.video.ZoomLevel = 3;
    rig.state.ui.MenuOpen = true;
    // Command 8 switches auto-volume on at level 60 without drawing the gauge, then rebuilds the
    // menu with the tick. The tick letters become aVs (alarm, auto-volume, shutdown, capital when
    // on). It also resets the zoom, marks the menu closed and saves.
    ASSERT_TRUE(rig.menu.RunCommand(8));
    EXPECT_TRUE(static_cast<bool>(rig.state.volume.AutoVolume));
    EXPECT_EQ(rig.state.volume.AutoVolumeLevel, 60);
    EXPECT_EQ(rig.view.gaugeDrawn, 0);
    EXPECT_TRUE(rig.Item("Auto-volume").checked) << "the menu shows the new state";
    EXPECT_EQ(rig.host.ticks, "aVs");
    EXPECT_EQ(rig.state.video.ZoomLevel, 0);
    EXPECT_FALSE(static_cast<bool>(rig.state.ui.MenuOpen));
    EXPECT_EQ(rig.Actions(), "settings saved");

    rig.menu.RunCommand(8);
    EXPECT_FALSE(static_cast<bool>(rig.state.volume.AutoVolume));
    EXPECT_EQ(rig.state.volume.AutoVolumeLevel, 100);
    // Switching off brings the level back to 100, and the main window's indicator has now recorded
    // on, then off.
    EXPECT_EQ(rig.view.gaugeDrawn, 1) << "switched off, the gauge shows the volume again";
    EXPECT_EQ(rig.view.autoVolumeTicks, (std::vector<bool>{true, false}))
        << "the indicator follows";

    // Titles and separators change nothing but still rebuild and save.
    rig.host.actions.clear();
    // A snapshot to show that command 0 changes no state.
    const PlayerState before = rig.state;
    rig.menu.RunCommand(0);
    EXPECT_EQ(rig.state.volume.AutoVolume, before.volume.AutoVolume);
    EXPECT_EQ(rig.Actions(), "settings saved");

    // Numbers outside the menu do nothing at all.
    rig.host.actions.clear();
    rig.host.menuItems.clear();
    // Numbers between and beyond the menu's ranges return false with no save and no rebuild, which
    // is why menuItems stays empty.
    for (int command : {-1, 6, 7, 9, 14, 23, 556, 800, 811, 1003}) {
        EXPECT_FALSE(rig.menu.RunCommand(command)) << command;
    }
    EXPECT_TRUE(rig.host.actions.empty());
    EXPECT_TRUE(rig.host.menuItems.empty());
}

TEST(ContextMenuCommands, AspectModesExcludeEachOtherAndReapplyTheLayout) {
    struct Case {
        int command;
        bool keep, wide, square;
    };
    // 1 keeps the original proportions, 2 fills the screen (all three flags off), 3 forces 16/9
    // and 4 forces 4/3. Each clears the others, so the Force43 set beforehand survives only
    // command 4.
    const Case cases[] = {{1, true, false, false},
                          {2, false, false, false},
                          {3, false, true, false},
                          {4, false, false, true}};
    for (const Case& c : cases) {
        MenuRig rig;
        rig.state.video.Force43 = true;
        rig.menu.RunCommand(c.command);
        EXPECT_EQ(static_cast<bool>(rig.state.video.KeepAspect), c.keep) << c.command;
        EXPECT_EQ(static_cast<bool>(rig.state.video.Force169), c.wide) << c.command;
        EXPECT_EQ(static_cast<bool>(rig.state.video.Force43), c.square) << c.command;
        EXPECT_EQ(rig.Actions(), "settings saved") << "no picture: the layout stays";

        // With video playing, the layout is applied again before the save, windowed or full screen
        // as the state says.
        rig.host.actions.clear();
        rig.PlayVideo();
        rig.menu.RunCommand(c.command);
        EXPECT_EQ(rig.Actions(), "windowed, settings saved") << c.command;
        rig.host.actions.clear();
        rig.state.video.FullScreen = true;
        rig.menu.RunCommand(c.command);
        EXPECT_EQ(rig.Actions(), "full screen, settings saved") << c.command;
    }

    MenuRig rig;
    rig.state.video.VideoWindowWidth = 640;
    rig.state.video.VideoWindowHeight = 480;
    rig.state.video.Force169 = true;
    rig.state.video.KeepAspect = false;
    // Command 5, real size, clears the stored window size to 0 by 0 and returns to keeping the
    // proportions.
    rig.menu.RunCommand(5);
    EXPECT_EQ(rig.state.video.VideoWindowWidth, 0);
    EXPECT_EQ(rig.state.video.VideoWindowHeight, 0);
    EXPECT_TRUE(static_cast<bool>(rig.state.video.KeepAspect));
    EXPECT_FALSE(static_cast<bool>(rig.state.video.Force169));
    EXPECT_EQ(rig.Actions(), "windowed, settings saved");
}

TEST(ContextMenuCommands, ShutdownAndAlarmExcludeEachOther) {
    MenuRig rig;
    rig.state.alarm.AlarmOn = true;
    // answerYes starts false, so the question titled Attention is declined, yet the alarm is still
    // switched off.
    rig.menu.RunCommand(12);  // declined
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd));
    EXPECT_FALSE(static_cast<bool>(rig.state.alarm.AlarmOn)) << "declining still ends the alarm";
    EXPECT_EQ(rig.host.actions.front(), "ask Attention");

    rig.host.answerYes = true;
    // Accepted, shutdown is on, its item turns into command 13 and is ticked, and the ticks read
    // avS.
    rig.menu.RunCommand(12);
    EXPECT_TRUE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd));
    EXPECT_EQ(rig.Item("Arret PC fin de playlist").command, 13);
    EXPECT_TRUE(rig.Item("Arret PC fin de playlist").checked);
    EXPECT_EQ(rig.host.ticks, "avS");

    rig.host.entries = 2;
    rig.state.alarm.AlarmFired = true;
    // With two entries, command 25 switches the alarm on, clears AlarmFired and cancels the
    // shutdown at the end; its item becomes 26.
    rig.menu.RunCommand(25);
    EXPECT_TRUE(static_cast<bool>(rig.state.alarm.AlarmOn));
    EXPECT_FALSE(static_cast<bool>(rig.state.alarm.AlarmFired)) << "it may fire again";
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd));
    EXPECT_EQ(rig.Item("Réveil à 7:30").command, 26);
    EXPECT_EQ(rig.host.ticks, "Avs");

    // 26 and 13 are the off commands of the two items.
    rig.menu.RunCommand(26);
    EXPECT_FALSE(static_cast<bool>(rig.state.alarm.AlarmOn));
    rig.state.playlist.ShutdownAtEnd = true;
    rig.menu.RunCommand(13);
    EXPECT_FALSE(static_cast<bool>(rig.state.playlist.ShutdownAtEnd));
}

TEST(ContextMenuCommands, AlarmWithAnEmptyPlaylistAsksForAFile) {
    struct Case {
        bool yes;
        std::string chosen;
        bool alarmOn;
        std::string actions;
    };
    // With an empty playlist, a no skips the file dialog and a yes opens it between the timers.
    // The alarm goes on only when a new file, other than OpenPath, is opened.
    const Case cases[] = {
        {false, "", false, "ask Attention, settings saved"},
        {true, "", false, "ask Attention, timers off, dialog, timers on, settings saved"},
        {true, "C:\\open.mp3", false,
         "ask Attention, timers off, dialog, timers on, settings saved"},
        {true, "C:\\music\\wake.mp3", true,
         "ask Attention, timers off, dialog, open C:\\music\\wake.mp3, timers on, settings saved"},
    };
    for (const Case& c : cases) {
        MenuRig rig;
        rig.host.entries = 0;
        rig.host.answerYes = c.yes;
        rig.host.chosen = c.chosen;
        rig.state.media.OpenPath = "C:\\open.mp3";
        rig.menu.RunCommand(25);
        EXPECT_EQ(static_cast<bool>(rig.state.alarm.AlarmOn), c.alarmOn) << c.chosen;
        EXPECT_EQ(rig.Actions(), c.actions) << c.chosen;
    }
}

TEST(ContextMenuCommands, WindowsPagesFullScreenAndQuitting) {
    struct Case {
        int command;
        bool fullScreen;
        std::string actions;
    };
    // Every command ends with a save except 22, which quits. In windowed mode 803 only saves; in
    // full screen it hides the overlays and lays out full screen again first.
    const Case cases[] = {
        {15, false, "web https://tivolane.example/fr/mises-a-jour, settings saved"},
        {20, false, "layer 5, options, settings saved"},
        {21, false, "dock, show playlist, settings saved"},
        {21, true, "full-screen playlist, settings saved"},
        {555, false, "full screen, settings saved"},
        {555, true, "windowed, settings saved"},
        {803, false, "settings saved"},
        {803, true, "overlays hidden, full screen, settings saved"},
        {22, false, "quit"},
    };
    for (const Case& c : cases) {
        MenuRig rig;
        rig.state.video.FullScreen = c.fullScreen;
        rig.state.video.ZoomLevel = 2;
        // A marker item shows whether a rebuild happened; after quitting it stays the only item.
        rig.host.menuItems.push_back({"left as it was"});
        rig.menu.RunCommand(c.command);
        EXPECT_EQ(rig.Actions(), c.actions) << c.command;
        if (c.command == 22) {
            EXPECT_TRUE(static_cast<bool>(rig.state.transport.Quitting));
            EXPECT_EQ(rig.host.menuItems.size(), 1u) << "no rebuild after quitting";
        }
    }

    MenuRig rig;
    // With English chosen, 15 opens the English page. 804 then picks monitor 4 and ticks it alone
    // among the ten.
    rig.state.options.Language = kEnglish;
    rig.menu.RunCommand(15);
    EXPECT_EQ(rig.host.actions.front(), "web https://tivolane.example/en/updates");
    rig.menu.RunCommand(804);
    EXPECT_EQ(rig.state.video.FullScreenMonitor, 4);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(static_cast<bool>(rig.state.video.MonitorChecks.at(i)), i == 4) << i;
}

TEST(ContextMenuCommands, ShowingRebuildsThenOpensAtThePointerInTwips) {
    MenuRig rig;
    rig.state.video.ZoomLevel = 5;
    // The pointer at 200 by 30 opens the menu at 3000 by 360 after a rebuild and save. MenuCursor
    // keeps the pointer's own 200 by 30, the menu stays marked open, and the zoom resets.
    rig.host.pointer = {200, 30};
    rig.menu.ShowContextMenu();
    EXPECT_EQ(rig.Actions(), "settings saved, menu at 3000 360");
    EXPECT_EQ(rig.host.menuItems.size(), kAudioPart.size());
    EXPECT_TRUE(static_cast<bool>(rig.state.ui.MenuOpen)) << "open until the next command";
    EXPECT_EQ(rig.state.ui.MenuCursor.x, 200);
    EXPECT_EQ(rig.state.ui.MenuCursor.y, 30);
    EXPECT_EQ(rig.state.video.ZoomLevel, 0);
}

}  // namespace
}  // namespace tivolane
