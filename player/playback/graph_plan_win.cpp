/*
 * Turns a DirectShow filter graph into a text plan and builds it again. DescribeGraph writes one
 * "f {clsid}" word pair per filter, ordered from the file sources downstream. It then writes one
 * "c ..." group per connection with its pins and exact media type. BuildGraph creates the filters
 * in that order, loads the file into each source and replays the connections with ConnectDirect.
 * Words are separated by spaces, bytes are lowercase hexadecimal, and a filter is named by its
 * index in the plan. An unreadable graph gives an empty plan; an unreadable or unconnectable plan
 * gives false.
 */
#include "player/playback/graph_plan_win.h"

#include <algorithm>
#include <cstdint>
#include <charconv>
#include <vector>

#include "common/handles_win.h"

namespace tivolane {
namespace {

// A plan larger than these is not one the player wrote.
constexpr size_t kMostFilters = 64;
// Caps a format block at 1 MiB, checked in FromHex before decoding; kMostFilters caps the filters
// BuildGraph creates.
constexpr size_t kMostFormatBytes = 1 << 20;

using Filters = std::vector<ui::ComPtr<IBaseFilter>>;

// Bytes as hexadecimal digits, "-" for none (so that no token is empty).
std::string Hex(const BYTE* bytes, size_t count) {
    if (count == 0) return "-";
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        // The high nibble comes first, so byte 0x3c becomes "3c".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

bool FromHex(const std::string& text, std::vector<BYTE>& bytes) {
    bytes.clear();
    if (text == "-") return true;
    // Odd lengths and blocks over the cap are refused. Uppercase digits are refused too, since Hex
    // writes only lowercase.
    if (text.size() % 2 || text.size() / 2 > kMostFormatBytes) return false;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return true;
}

// A pin's identifier, kept as the bytes of its UTF-16 text.
std::string PinId(IPin* pin) {
    LPWSTR id = nullptr;
    if (FAILED(pin->QueryId(&id)) || !id) return {};
    // The wide text's raw bytes become one space-free token whatever the pin's name, so pin "In"
    // gives "49006e00".
    const std::string text =
        Hex(reinterpret_cast<const BYTE*>(id), wcslen(id) * sizeof(wchar_t));
    // QueryId hands back text allocated by the COM task allocator, which the caller frees.
    CoTaskMemFree(id);
    return text;
}

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", in plain ASCII.
std::string GuidText(const GUID& guid) {
    wchar_t text[40] = {};
    // Forty wide characters hold the 38-character braced form and its terminator. Narrowing each
    // character is exact, since the text holds only hex digits, dashes and braces.
    StringFromGUID2(guid, text, 40);
    return std::string(text, text + wcslen(text));
}

bool ReadGuid(const std::string& token, GUID& guid) {
    // Only the braced 38-character form that GuidText writes gets to CLSIDFromString.
    if (token.size() != 38 || token.front() != '{' || token.back() != '}') return false;
    const std::wstring text(token.begin(), token.end());
    return SUCCEEDED(CLSIDFromString(text.c_str(), &guid));
}

// The filter an output pin feeds; empty when the pin is not connected.
ui::ComPtr<IBaseFilter> Downstream(IPin* out) {
    ui::ComPtr<IPin> in;
    PIN_INFO info{};
    if (FAILED(out->ConnectedTo(in.Put())) || FAILED(in->QueryPinInfo(&info))) return {};
    auto owner = ui::ComPtr<IBaseFilter>::Share(info.pFilter);
    // QueryPinInfo adds a reference to pFilter, which is dropped once the owner holds the filter.
    if (info.pFilter) info.pFilter->Release();
    return owner;
}

// Each output pin of a filter, in the filter's own order.
template <typename Visit>
bool EachOutput(IBaseFilter* filter, Visit visit) {
    ui::ComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(pins.Put()))) return false;
    // Input pins are skipped, and a false from visit ends the walk with false.
    for (ui::ComPtr<IPin> pin; pins->Next(1, pin.Put(), nullptr) == S_OK;) {
        PIN_DIRECTION direction = PINDIR_INPUT;
        if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == PINDIR_OUTPUT &&
            !visit(pin.Get()))
            return false;
    }
    return true;
}

int IndexOf(const Filters& filters, IBaseFilter* filter) {
    for (size_t i = 0; i < filters.size(); ++i)
        if (filters[i].Get() == filter) return static_cast<int>(i);
    return -1;
}

// "c <from> <out pin> <to> <in pin> <major> <sub> <format type> <fixed>
// <temporal> <sample size> <format>" for the connection of an output pin.
std::string DescribeConnection(const Filters& filters, int from, IPin* out) {
    ui::ComPtr<IPin> in;
    if (FAILED(out->ConnectedTo(in.Put()))) return {};
    const int to = IndexOf(filters, Downstream(out).Get());
    AM_MEDIA_TYPE type{};
    // A peer outside the list, or a failed media-type query, gives an empty text, which makes
    // DescribeGraph drop the plan.
    if (to < 0 || FAILED(out->ConnectionMediaType(&type))) return {};
    std::string text = "c " + std::to_string(from) + ' ' + PinId(out) + ' ' + std::to_string(to) +
                       ' ' + PinId(in.Get()) + ' ' + GuidText(type.majortype) + ' ' +
                       GuidText(type.subtype) + ' ' + GuidText(type.formattype) + ' ' +
                       (type.bFixedSizeSamples ? '1' : '0') + ' ' +
                       (type.bTemporalCompression ? '1' : '0') + ' ' +
                       std::to_string(type.lSampleSize) + ' ' +
                       Hex(type.pbFormat, type.pbFormat ? type.cbFormat : 0);
    // The caller owns the format block and pUnk of the type ConnectionMediaType fills, so both are
    // freed here.
    if (type.pbFormat) CoTaskMemFree(type.pbFormat);
    if (type.pUnk) type.pUnk->Release();
    return text;
}

// The words of a plan, read one after the other.
class Words {
  public:
    explicit Words(const std::string& text) {
        // Runs of spaces are skipped, so "f  {x}" gives two words.
        for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string::npos;) {
            const size_t end = std::min(text.find(' ', at), text.size());
            words_.push_back(text.substr(at, end - at));
            at = end;
        }
    }
    bool More() const { return next_ < words_.size(); }
    const std::string& Peek() const { return words_[next_]; }
    // The next word; "" past the end.
    std::string Take() { return More() ? words_[next_++] : std::string(); }
    template <typename Number>
    bool TakeNumber(Number& number) {
        const std::string word = Take();
        // The whole word must parse in base 10. A stray character, a wrong sign or an overflow
        // fails, and the word is used up even then.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        return !word.empty() && error == std::errc() && end == word.data() + word.size();
    }

  private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

bool ReadPinId(const std::string& token, std::wstring& id) {
    std::vector<BYTE> bytes;
    // The bytes must form whole UTF-16 code units, so their count is even and not zero.
    if (!FromHex(token, bytes) || bytes.empty() || bytes.size() % 2) return false;
    id.assign(bytes.size() / 2, L'\0');
    memcpy(id.data(), bytes.data(), bytes.size());
    return true;
}

// Connects every described connection whose pins exist, again and again:
// a splitter's outputs appear only once its input is connected.
bool Connect(IFilterGraph* graph, const Filters& filters, Words& words) {
    struct Link {
        size_t from = 0;
        std::wstring out;
        size_t to = 0;
        std::wstring in;
        AM_MEDIA_TYPE type{};
        std::vector<BYTE> format;
        bool made = false;
    };
    std::vector<Link> all;
    while (words.More()) {
        Link link;
        int fixed = 0;
        int temporal = 0;
        // Each connection takes twelve words. Any bad word, or an index beyond the created
        // filters, refuses the plan before anything connects.
        if (words.Take() != "c" || !words.TakeNumber(link.from) ||
            !ReadPinId(words.Take(), link.out) || !words.TakeNumber(link.to) ||
            !ReadPinId(words.Take(), link.in) || link.from >= filters.size() ||
            link.to >= filters.size() || !ReadGuid(words.Take(), link.type.majortype) ||
            !ReadGuid(words.Take(), link.type.subtype) ||
            !ReadGuid(words.Take(), link.type.formattype) || !words.TakeNumber(fixed) ||
            !words.TakeNumber(temporal) || !words.TakeNumber(link.type.lSampleSize) ||
            !FromHex(words.Take(), link.format))
            return false;
        link.type.bFixedSizeSamples = fixed != 0;
        link.type.bTemporalCompression = temporal != 0;
        all.push_back(std::move(link));
    }
    // A link whose pin is missing is retried on the next pass, after the links made meanwhile may
    // have created it. The passes stop once one makes no new link.
    for (bool progress = true; progress;) {
        progress = false;
        for (Link& link : all) {
            if (link.made) continue;
            ui::ComPtr<IPin> out;
            ui::ComPtr<IPin> in;
            if (FAILED(filters[link.from]->FindPin(link.out.c_str(), out.Put())) ||
                FAILED(filters[link.to]->FindPin(link.in.c_str(), in.Put())))
                continue;
            // The media type points into the link's own format bytes, which outlive ConnectDirect;
            // an empty block goes in as null.
            link.type.cbFormat = static_cast<ULONG>(link.format.size());
            link.type.pbFormat = link.format.empty() ? nullptr : link.format.data();
            link.made = SUCCEEDED(graph->ConnectDirect(out.Get(), in.Get(), &link.type));
            progress = progress || link.made;
        }
    }
    for (const Link& link : all)
        if (!link.made) return false;
    // Every link must be made, and a plan without any connection counts as failed.
    return !all.empty();
}

}  // namespace

std::string DescribeGraph(IFilterGraph* graph) {
    ui::ComPtr<IEnumFilters> each;
    if (!graph || FAILED(graph->EnumFilters(each.Put()))) return {};
    Filters found;
    for (ui::ComPtr<IBaseFilter> filter; each->Next(1, filter.Put(), nullptr) == S_OK;)
        found.push_back(std::move(filter));
    // From the sources down the connections, so that the same graph is
    // always written the same way and built upstream first.
    Filters filters;
    // Only filters with IFileSourceFilter start the walk. Each newly reached downstream filter is
    // appended in turn, so the indices follow the order of discovery.
    for (auto& filter : found)
        if (filter.As<IFileSourceFilter>(IID_IFileSourceFilter)) filters.push_back(filter.Copy());
    for (size_t next = 0; next < filters.size(); ++next) {
        const bool read = EachOutput(filters[next].Get(), [&](IPin* out) {
            auto downstream = Downstream(out);
            if (downstream && IndexOf(filters, downstream.Get()) < 0)
                filters.push_back(std::move(downstream));
            return true;
        });
        if (!read) return {};
    }
    if (filters.size() != found.size()) return {};  // a filter no file feeds
    std::string plan;
    for (const auto& filter : filters) {
        CLSID kind{};
        if (FAILED(filter->GetClassID(&kind))) return {};
        // All filter pairs come before any connection, so BuildGraph can create every filter
        // first. Their order fixes the indices that the "c" groups use.
        plan += "f " + GuidText(kind) + ' ';
    }
    for (size_t i = 0; i < filters.size(); ++i) {
        const bool read = EachOutput(filters[i].Get(), [&](IPin* out) {
            // Unconnected outputs are left out, and a connection that cannot be described drops
            // the whole plan.
            if (!Downstream(out)) return true;
            const std::string connection = DescribeConnection(filters, static_cast<int>(i), out);
            plan += connection + ' ';
            return !connection.empty();
        });
        if (!read) return {};
    }
    return plan;
}

bool BuildGraph(IFilterGraph* graph, const std::string& plan, const std::wstring& file) {
    Words words(plan);
    Filters filters;
    bool loaded = false;
    // The filters come first, then the connections.
    while (words.More() && words.Peek() == "f") {
        words.Take();
        CLSID id{};
        // A filter line beyond kMostFilters, or a malformed class id, refuses the plan.
        if (filters.size() == kMostFilters || !ReadGuid(words.Take(), id)) return false;
        ui::ComPtr<IBaseFilter> filter;
        if (FAILED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                    reinterpret_cast<void**>(filter.Put()))) ||
            FAILED(graph->AddFilter(filter.Get(), nullptr)))
            return false;
        // The file goes into each source as soon as it joins the graph, and a plan without a
        // source fails.
        if (const auto source = filter.As<IFileSourceFilter>(IID_IFileSourceFilter)) {
            if (FAILED(source->Load(file.c_str(), nullptr))) return false;
            loaded = true;
        }
        filters.push_back(std::move(filter));
    }
    // Every word after the last "f" pair is read by Connect as connection groups.
    return loaded && Connect(graph, filters, words);
}

}  // namespace tivolane
