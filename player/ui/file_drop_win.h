// Files dropped on a window: the window is registered as a drop target of
// OLE drag-and-drop (what the shell's file windows use) and accepts any
// drag that carries a list of files, as a copy. On a drop, `onDrop` gets
// the files' full paths in UTF-8, in the order of the list. The thread must
// have called OleInitialize. The registration ends with the owner.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

namespace tivolane::ui {

class FileDropTarget {
  public:
    FileDropTarget(HWND window, std::function<void(std::vector<std::string>)> onDrop);
    ~FileDropTarget();
    FileDropTarget(const FileDropTarget&) = delete;
    FileDropTarget& operator=(const FileDropTarget&) = delete;

    // false when the window could not be registered.
    bool Registered() const { return registered_; }

  private:
    class Target;

    HWND window_;
    Target* target_;
    bool registered_ = false;
};

// The paths of a file list (an HDROP) in UTF-8.
std::vector<std::string> DroppedFilePaths(HDROP drop);

}  // namespace tivolane::ui
