/*
 * Implements the OLE drop target behind FileDropTarget. The constructor registers a
 * reference-counted Target for the window, whose drag methods accept a drag only when it offers a
 * file list. Its Drop reads the paths with DroppedFilePaths and hands them to onDrop. The
 * destructor revokes the registration, clears the callback and drops its own reference.
 */
#include "player/ui/file_drop_win.h"

#include <oleidl.h>
#include <shellapi.h>

#include "player/ui/guard_win.h"
#include "player/ui/text_win.h"

namespace tivolane::ui {

// The COM side of the drop target: reference counted, owned by its
// registrations and by FileDropTarget, which forgets the callback on leaving.
class FileDropTarget::Target final : public IDropTarget {
  public:
    explicit Target(std::function<void(std::vector<std::string>)> onDrop)
        : onDrop_(std::move(onDrop)) {}

    void Forget() { onDrop_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDropTarget) {
            *object = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        // The last Release frees the object, whether it comes from FileDropTarget or from the
        // system.
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        return Guarded(
            "FileDropTarget::DragEnter",
            [&] {
                FORMATETC format = FileListFormat();
                // Whether the drag carries an HDROP list is decided once here and reused by each
                // DragOver.
                accepting_ = data && data->QueryGetData(&format) == S_OK;
                return Answer(effect);
            },
            [&] { return Refuse(effect); });
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        return Guarded(
            "FileDropTarget::DragOver", [&] { return Answer(effect); },
            [&] { return Refuse(effect); });
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        return Guarded(
            "FileDropTarget::DragLeave",
            [&] {
                accepting_ = false;
                return S_OK;
            },
            [] { return E_UNEXPECTED; });
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        // Reset before the guarded body, so a failing drop leaves no acceptance behind for the
        // next drag.
        accepting_ = false;
        return Guarded(
            "FileDropTarget::Drop", [&] { return TakeDrop(data, effect); },
            [&] { return Refuse(effect); });
    }

  private:
    HRESULT TakeDrop(IDataObject* data, DWORD* effect) {
        if (effect) *effect = DROPEFFECT_NONE;
        if (!data) return S_OK;
        std::vector<std::string> paths;
        {
            FORMATETC format = FileListFormat();
            StorageMedium medium;
            if (FAILED(data->GetData(&format, &medium.value))) return S_OK;
            // Only a global-memory medium holds an HDROP; any other medium leaves paths empty and
            // calls nothing.
            if (medium.value.tymed == TYMED_HGLOBAL && medium.value.hGlobal) {
                paths = DroppedFilePaths(static_cast<HDROP>(medium.value.hGlobal));
            }
        }
        if (effect) *effect = DROPEFFECT_COPY;
        // The drop is answered first: the source is waiting, and adding the
        // files may take long and let messages run.
        if (onDrop_ && !paths.empty()) {
            // A copy of the callback runs, so a callback that destroys the owner, whose destructor
            // clears onDrop_, does not destroy the function while it is running.
            auto onDrop = onDrop_;
            onDrop(std::move(paths));
        }
        return S_OK;
    }

    // The data a source handed over, released on every path out.
    struct StorageMedium {
        STGMEDIUM value{};
        StorageMedium() = default;
        // A medium GetData never filled stays zeroed (TYMED_NULL), which ReleaseStgMedium leaves
        // alone.
        ~StorageMedium() { ReleaseStgMedium(&value); }
        StorageMedium(const StorageMedium&) = delete;
        StorageMedium& operator=(const StorageMedium&) = delete;
    };

    static FORMATETC FileListFormat() {
        return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    }
    HRESULT Answer(DWORD* effect) const {
        if (effect) *effect = accepting_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }
    // What every method answers when it failed: no drop here.
    static HRESULT Refuse(DWORD* effect) {
        if (effect) *effect = DROPEFFECT_NONE;
        return E_UNEXPECTED;
    }

    // One reference belongs to FileDropTarget and is released in its destructor; a registration
    // adds the system's own.
    LONG references_ = 1;
    bool accepting_ = false;
    std::function<void(std::vector<std::string>)> onDrop_;
};

FileDropTarget::FileDropTarget(HWND window, std::function<void(std::vector<std::string>)> onDrop)
    : window_(window), target_(new Target(std::move(onDrop))) {
    // A null window or a failed registration leaves registered_ false, so the destructor does not
    // revoke.
    registered_ = window_ && SUCCEEDED(RegisterDragDrop(window_, target_));
}

FileDropTarget::~FileDropTarget() {
    if (registered_) RevokeDragDrop(window_);
    // Forget comes before Release, so a reference the system still holds can never reach the
    // owner's callback.
    target_->Forget();
    target_->Release();
}

std::vector<std::string> DroppedFilePaths(HDROP drop) {
    std::vector<std::string> paths;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // With a null buffer the call returns the name's length without its terminating NUL, hence
        // length + 1 below.
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0) continue;
        std::wstring path(length + 1, L'\0');
        const UINT copied = DragQueryFileW(drop, i, path.data(), length + 1);
        // Trimmed to the characters actually copied, which drops the NUL.
        path.resize(copied);
        if (!path.empty()) paths.push_back(Narrow(path));
    }
    return paths;
}

}  // namespace tivolane::ui
