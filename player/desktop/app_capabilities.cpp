#include "player/desktop/app_capabilities.h"

#include <string>

namespace tivolane {

int RegisterCapabilities(Registry& registry) {
    constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
    int written = 0;
    const auto put = [&](const std::string& key, const std::string& name, const std::string& text) {
        // An empty text reads as a missing value: whether it exists decides.
        const bool inPlace = text.empty() ? registry.Exists(kUser, key, name)
                                          : registry.ReadString(kUser, key, name) == text;
        if (!inPlace && registry.WriteString(kUser, key, name, text)) ++written;
    };
    put(kCapabilitiesKey, "ApplicationName", "Tivolane");
    put(kCapabilitiesKey, "ApplicationDescription", "Lecteur audio et vidéo");
    const std::string associations = std::string(kCapabilitiesKey) + "\\FileAssociations";
    // The shell lists a program for a type it names among its supported types.
    const std::string supported = "Software\\Classes\\Applications\\Tivolane.exe\\SupportedTypes";
    for (const std::string& ext : PlayerFileTypes()) {
        put(associations, ext, kFileClass);
        put(supported, ext, "");
    }
    put("Software\\RegisteredApplications", "Tivolane", kCapabilitiesKey);
    return written;
}

}  // namespace tivolane
