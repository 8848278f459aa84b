// The stored options: a store whose every value comes from the input (the
// values are the input's parts between NUL bytes, a missing one for an empty
// part) loads into keys 0 to 255, a language 0 or 1, a device not below 0,
// a time of day and two-digit alarm fields; saved and loaded again the
// options stay as they are. A stored number read back from its own text
// gives the same number.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "player/startup/settings.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tivolane::TimeOfDay;

// Hands out the input's values one per read in the order the loader asks, whatever the key, so the
// same input fills different keys only if the loader's read order changes; once a key has been
// written, its reads return the written text instead.
class InputStore : public tivolane::SettingsStore {
  public:
    explicit InputStore(std::vector<std::string> values) : values_(std::move(values)) {}
    std::optional<std::string> Read(const std::string& app, const std::string& section,
                                    const std::string& key) override {
        // Written values come first, so the second load after SaveOptions sees the saved text
        // rather than further input parts.
        const auto kept = written_.find({app, section, key});
        if (kept != written_.end()) return kept->second;
        // After the parts run out every read is missing, so short inputs exercise the loader's
        // defaults.
        if (next_ >= values_.size()) return std::nullopt;
        std::string value = values_[next_++];
        // An empty part stands for a missing key: the input "5\0\0x" gives "5", a missing value,
        // then "x".
        if (value.empty()) return std::nullopt;
        return value;
    }
    bool Write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value) override {
        // Writes always succeed and are kept per (app, section, key), so a later Read of the same
        // triple is answered from here.
        written_[{app, section, key}] = value;
        return true;
    }

  private:
    std::vector<std::string> values_;
    size_t next_ = 0;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> written_;
};

// Reports every folder as existing and creatable, with a fixed personal folder, so loading never
// stops on folder setup.
class Shell : public tivolane::FolderShell {
  public:
    std::string PersonalFolder() override { return "C:\\Users\\me\\Documents"; }
    bool FolderExists(const std::string&) override { return true; }
    bool CreateFolder(const std::string&) override { return true; }
};

// Formats without padding, e.g. 7:5:0; Parse goes through ParseTimeOfDay with AM/PM markers, which
// the round trip at the end relies on.
class TwentyFourHours : public tivolane::TimeTextFormat {
  public:
    std::string Format(TimeOfDay time) override {
        return std::to_string(time.Hours()) + ":" + std::to_string(time.Minutes()) + ":" +
               std::to_string(time.Seconds());
    }
    std::optional<TimeOfDay> Parse(const std::string& text) override {
        return tivolane::ParseTimeOfDay(text, "AM", "PM");
    }
};

// The ranges the loader must keep, whatever text the store held: keys 0 to 255, language 0 or 1,
// device not below 0, an alarm time within one day, and two-character alarm fields.
void CheckLoaded(const tivolane::PlayerState& state, const tivolane::OptionsView& view) {
    const auto& options = state.options;
    for (const int32_t key :
         {options.KeySearch, options.KeyPlayPause, options.KeyZoom, options.KeyNext,
          options.KeyPrevious, options.KeyStop, options.KeyScreenshot})
        FUZZ_CHECK(key >= 0 && key <= 255);
    FUZZ_CHECK(options.Language == 0 || options.Language == 1);
    FUZZ_CHECK(options.InputDevice >= 0);
    const int seconds = state.alarm.AlarmTime.secondsOfDay;
    // 24 * 3600 = 86400 seconds, so 23:59:59 is 86399 and is the latest allowed.
    FUZZ_CHECK(seconds >= 0 && seconds < 24 * 3600);
    for (const std::string& field : view.alarmFields) FUZZ_CHECK(field.size() == 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> values;
    // Using <= keeps the part after a trailing NUL, so "a\0" gives "a" and an empty last part, and
    // an empty input gives one empty value.
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\0', start), input.size());
        values.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    InputStore store(values);
    Shell shell;
    TwentyFourHours format;
    tivolane::PlayerState state;
    CheckLoaded(state, tivolane::LoadOptions(state, store, shell, format));

    // Saving into the same store means the second load reads the saved values, and DescribeOptions
    // must then match the state they came from.
    tivolane::SaveOptions(state, store, format);
    tivolane::PlayerState again;
    CheckLoaded(again, tivolane::LoadOptions(again, store, shell, format));
    FUZZ_CHECK(tivolane::DescribeOptions(again) == tivolane::DescribeOptions(state));

    for (const std::string& value : values) {
        // A number accepted from any text must read back the same from its canonical digits, e.g.
        // text parsed as 7 must also parse "7" to 7.
        if (const auto number = tivolane::ParseStoredNumber(value))
            FUZZ_CHECK(tivolane::ParseStoredNumber(std::to_string(*number)) == number);
        if (const auto time = tivolane::ParseTimeOfDay(value, "AM", "PM"))
            FUZZ_CHECK(format.Parse(format.Format(*time)) == time);
    }
    return 0;
}
