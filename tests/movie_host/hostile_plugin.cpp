// A QML extension plugin that writes "plugin-ran" beside itself as soon as it is loaded,
// before the engine even asks it for anything: the bait of a hostile movie's qmldir.
#include <QQmlEngineExtensionPlugin>
#include <dlfcn.h>
#include <fstream>
#include <string>

namespace {

void markLoaded() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&markLoaded), &info) == 0 || !info.dli_fname)
        return;
    std::string path(info.dli_fname);
    path = path.substr(0, path.rfind('/') + 1) + "plugin-ran";
    std::ofstream(path) << "native code ran\n";
}

struct MarkOnLoad {
    MarkOnLoad() { markLoaded(); }
} markOnLoad;

} // namespace

class HostilePlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)
};

#include "hostile_plugin.moc"
