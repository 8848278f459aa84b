// The connection point of the event interface __KIVmenu: sinks advise and
// unadvise by cookie, and Fire calls each sink's IDispatch::Invoke with the
// event's Index passed by reference. The point lives inside its container
// and counts references on it.
#pragma once

#include <ocidl.h>

#include <cstdint>

#include <utility>
#include <vector>

#include "menucontrol/handles_win.h"

namespace kivmenu {

class EventConnectionPoint final : public IConnectionPoint {
  public:
    EventConnectionPoint(IConnectionPointContainer& container, const IID& events)
        : container_(container), events_(events) {}

    // Raises the event with that DISPID on every sink; a change a handler
    // makes to Index is ignored.
    void Fire(DISPID event, int16_t index);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return container_.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return container_.Release(); }
    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** out) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** out) override;

  private:
    IConnectionPointContainer& container_;
    IID events_;
    std::vector<std::pair<DWORD, ComPtr<IDispatch>>> sinks_;
    DWORD nextCookie_ = 1;
};

}  // namespace kivmenu
