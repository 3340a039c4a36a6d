// Registers (or with -u unregisters) the class library in the per-user
// component registry.

#include <gmr/Component.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool unregister = argc > 1 && std::strcmp(argv[1], "-u") == 0;
    const std::int32_t result = unregister ? DllUnregisterServer() : DllRegisterServer();
    if (result != gmr::S_OK) {
        std::fprintf(stderr, "gmr-regsvr: %s failed (0x%08X)\n", unregister ? "DllUnregisterServer" : "DllRegisterServer",
                     static_cast<unsigned>(result));
        return 1;
    }
    std::printf("%s %s\n", unregister ? "Unregistered" : "Registered", qPrintable(gmr::componentRegistryPath()));
    return 0;
}
