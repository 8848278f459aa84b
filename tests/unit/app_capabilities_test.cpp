// The player's capabilities: what a first start writes for every type, that
// a second writes nothing, and that a value removed by hand (an empty one
// included) comes back.
#include "player/desktop/app_capabilities.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/memory_registry.h"

namespace tivolane {
namespace {

// Both keys hold one value per player file type, and the loop below reads them back.
constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
constexpr const char* kAssociations = "Software\\Tivolane\\Capabilities\\FileAssociations";
constexpr const char* kSupported = "Software\\Classes\\Applications\\Tivolane.exe\\SupportedTypes";

TEST(AppCapabilities, AFirstStartRegistersEveryTypeAndASecondWritesNothing) {
    MemoryRegistry registry;
    const int types = static_cast<int>(PlayerFileTypes().size());
    // The count is of values written: three for the application itself (name, description and its
    // entry under RegisteredApplications), plus two per file type (one association and one
    // supported type). With 20 types that is 3 + 40 = 43.
    EXPECT_EQ(RegisterCapabilities(registry), 3 + 2 * types);
    EXPECT_EQ(registry.ReadString(kUser, "Software\\Tivolane\\Capabilities", "ApplicationName"),
              "Tivolane");
    EXPECT_NE(
        registry.ReadString(kUser, "Software\\Tivolane\\Capabilities", "ApplicationDescription"),
        "");
    EXPECT_EQ(registry.ReadString(kUser, "Software\\RegisteredApplications", "Tivolane"),
              "Software\\Tivolane\\Capabilities");
    for (const std::string& ext : PlayerFileTypes()) {
        EXPECT_EQ(registry.ReadString(kUser, kAssociations, ext), "Tivolane.Files") << ext;
        // Supported types are written with empty data, so Exists is what proves each one was made;
        // the empty read alone would not show it.
        EXPECT_TRUE(registry.Exists(kUser, kSupported, ext)) << ext;
        EXPECT_EQ(registry.ReadString(kUser, kSupported, ext), "") << ext;
    }
    // A second run finds every value already right and writes none.
    EXPECT_EQ(RegisterCapabilities(registry), 0);

    // Deleting one value and handing one association to another program give exactly two rewrites.
    // The count of 2 relies on .wav and .mp3 both being player types.
    registry.values.erase({kUser, kSupported, ".wav"});
    registry.values[{kUser, kAssociations, ".mp3"}] = "OtherPlayer.mp3";
    EXPECT_EQ(RegisterCapabilities(registry), 2);
    EXPECT_TRUE(registry.Exists(kUser, kSupported, ".wav"));
    EXPECT_EQ(registry.ReadString(kUser, kAssociations, ".mp3"), "Tivolane.Files");
}

}  // namespace
}  // namespace tivolane
