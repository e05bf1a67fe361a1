/*
 * Finds sounds by bare name in two catalogues, one per folder, each read from the embedded index
 * on its first request and kept from then on.
 */
#include "SoundAssets.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Xml.h"

#include <map>

namespace gw {
namespace {

using Catalogue = std::map<std::string, Sound, std::less<>>;

/// The sounds that were baked into the folder, by name.
Catalogue readCatalogue(std::string_view folder) {
    const XmlElement index = XmlElement::embedded("sounds/index.xml");
    Catalogue sounds;
    for (const XmlElement& entry : index.children) {
        const std::string file(entry.attribute("file"));
        // For "sounds/game/bonusloop.ogg" the folder takes 12 characters and the last dot is at
        // 21, so the 9 between, "bonusloop", become the key. Of two files that differ only in
        // extension, the later entry wins.
        if (file.starts_with(folder))
            sounds[file.substr(folder.size(), file.rfind('.') - folder.size())] = {
                file, Seconds(entry.number("seconds"))};
    }
    return sounds;
}

const Sound& lookUp(const Catalogue& sounds, std::string_view name) {
    // Static, because callers get a reference that must outlive this call.
    static const Sound kSilence;
    if (const auto found = sounds.find(name); found != sounds.end())
        return found->second;
    trace("missing sound " + std::string(name));
    return kSilence;
}

} // namespace

const Sound& SoundAssetsBase::getSound(std::string_view name) {
    static const Catalogue kSounds = readCatalogue("sounds/base/");
    return lookUp(kSounds, name);
}

const Sound& SoundAssets::getSound(std::string_view name) {
    static const Catalogue kSounds = readCatalogue("sounds/game/");
    return lookUp(kSounds, name);
}

} // namespace gw
