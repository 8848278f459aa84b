/*
 * Implements a connection point that keeps its sinks as cookie and IDispatch pairs in the order
 * they advised, with cookies counted up from 1. Events go out through IDispatch::Invoke with a
 * single by-reference short argument. Reference counts go to the owning container, and enumerating
 * connections is refused.
 */
#include "menucontrol/connection_point_win.h"

#include <olectl.h>

namespace kivmenu {

void EventConnectionPoint::Fire(DISPID event, int16_t index) {
    // A handler may advise or unadvise: call the sinks known at the start.
    std::vector<ComPtr<IDispatch>> sinks;
    // The loop runs over its own vector, so a handler that erases from sinks_ cannot invalidate
    // it.
    for (const auto& entry : sinks_) sinks.push_back(entry.second.Copy());
    for (const auto& sink : sinks) {
        // Each sink gets a fresh copy of Index, so a change one handler makes is not seen by the
        // next.
        SHORT argument = index;
        VARIANT arg;
        VariantInit(&arg);
        V_VT(&arg) = VT_BYREF | VT_I2;
        V_I2REF(&arg) = &argument;
        // One positional argument and no named ones; Invoke's result, exception info and argument
        // error are dropped, so a failing sink does not stop the rest.
        DISPPARAMS params{&arg, nullptr, 1, 0};
        sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                     nullptr, nullptr);
    }
}

HRESULT EventConnectionPoint::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
        *out = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT EventConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) return E_POINTER;
    *iid = events_;
    return S_OK;
}

HRESULT EventConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
    if (!out) return E_POINTER;
    *out = &container_;
    container_.AddRef();
    return S_OK;
}

HRESULT EventConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    ComPtr<IDispatch> dispatch;
    // The sink's own event interface is asked first, then plain IDispatch; either way it is kept
    // as IDispatch, and a sink offering neither is refused.
    if (FAILED(sink->QueryInterface(events_, reinterpret_cast<void**>(dispatch.Put()))) &&
        FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.Put()))))
        return CONNECT_E_CANNOTCONNECT;
    try {
        // When the push fails, *cookie stays 0 and the counter does not move.
        sinks_.emplace_back(nextCookie_, std::move(dispatch));
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    *cookie = nextCookie_++;
    return S_OK;
}

HRESULT EventConnectionPoint::Unadvise(DWORD cookie) {
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
        if (it->first == cookie) {
            // Only the first matching entry is removed.
            sinks_.erase(it);
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

HRESULT EventConnectionPoint::EnumConnections(IEnumConnections** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

}  // namespace kivmenu
