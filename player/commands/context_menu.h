// The context menu: its numbered commands (the video layout, automatic
// volume, shutdown at the end, the alarm, the options and playlist windows,
// the update page, full screen and its monitor, quitting) and its items.
// After every command the whole menu is rebuilt from the state, so its
// titles, ticks and icons are never stale; the options window's ticks are
// set again and the options are saved. The menu opens at the pointer after
// the same rebuild.
//
// Command numbers: 0 (titles, separators: rebuild only), 1 to 5 (aspect
// modes and real size), 8 automatic volume, 12/13 shutdown at the end on and
// off, 15 update page, 20 options window, 21 playlist window, 22 quit, 25/26
// alarm on and off, 555 full screen or back, 666 rebuild only, 801 to 810
// full screen on monitor 1 to 10, 900 no subtitles, 901 to 930 the entry's
// subtitle file 1 to 30, 940 the resumed entry from its beginning, 941/942
// resuming long files on and off.
#pragma once

#include <string>
#include <vector>

#include "player/core/controls.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/views.h"
#include "player/language/texts.h"
#include "player/startup/settings.h"

namespace tivolane {

inline constexpr int kMenuRebuild = 666;
inline constexpr int kMenuMonitorFirst = 801;
inline constexpr int kMenuMonitorLast = 810;
inline constexpr int kMenuNoSubtitles = 900;
inline constexpr int kMenuSubtitleFirst = 901;
inline constexpr int kMenuSubtitleLast = 930;
inline constexpr int kMenuStartFromBeginning = 940;
inline constexpr int kMenuResumeOn = 941;
inline constexpr int kMenuResumeOff = 942;

// True for the numbers the menu's command function carries out.
bool IsMenuCommand(int command);

// The menu's items for this state, in order. monitorCount: the monitors
// found (entries for at most 10); alarmTime: the alarm time as the system
// writes it; subtitles: the entry's subtitle files (entries for at most 30,
// and none at all for an entry without them).
std::vector<MenuItem> ContextMenuItems(const PlayerState& state, const TextTables& texts,
                                       int monitorCount, const std::string& alarmTime,
                                       const SubtitleChoice& subtitles);

// The update page for the language (French for any language but English).
std::string UpdatePageAddress(int language);

struct ContextMenuPorts {
    ContextMenuView& menu;
    VideoView& video;
    OptionsWindow& options;
    WindowLayers& layers;
    PlaylistControl& playlist;
    PlaylistWindow& playlistWindow;
    MainWindowFrame& frame;
    PlayerView& view;
    PlayerTimers& timers;
    Dialogs& dialogs;
    Desktop& desktop;
    Screens& screens;
    Pointer& pointer;
    SettingsSaver& settings;
    PendingEvents& events;
    Lifetime& lifetime;
    const TextTables& texts;
    TimeTextFormat& timeFormat;
    SubtitleChoice& subtitles;
    ResumeMenu& resume;
};

class ContextMenu final : public MenuCommands {
  public:
    ContextMenu(PlayerState& state, ContextMenuPorts ports) : state_(state), ports_(ports) {}

    bool RunCommand(int command) override;
    void ShowContextMenu() override;

  private:
    void CarryOut(int command);
    void SetAspect(int command);
    void ReapplyVideoLayout();
    void AutoVolume();
    void ShutdownAtEnd();
    void AlarmOn();
    void ShowPlaylist();
    void FullScreenOn(int monitor);
    void Rebuild();
    // "menu shown <x> <y> <count>", then "menu item <command> <checked> <style> <caption>".
    void TraceShown(ScreenPoint at);

    PlayerState& state_;
    ContextMenuPorts ports_;
    int monitorCount_ = 1;
    std::vector<MenuItem> items_;  // the menu as last built
};

}  // namespace tivolane
