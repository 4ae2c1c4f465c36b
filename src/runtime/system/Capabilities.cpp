#include "runtime/system/Capabilities.h"

#include "runtime/Singletons.h"

namespace runtime::system {

namespace {

struct Values {
    bool isDebugger = false;
    // The density the game's layouts were designed for.
    double screenDPI = 326;
    std::string manufacturer = "Linux";
    // As on the phone, whatever the host: the game handles the back key only on "ARM".
    std::string cpuArchitecture = "ARM";
    std::string os = "Linux";
    double resolutionX = 640;
    double resolutionY = 960;
    std::string language = "zh-CN";
};

Values& values()
{
    static Values& v = [] () -> Values& {
        static Values values;
        registerSingletonReset([] { values = Values {}; });
        return values;
    }();
    return v;
}

}

bool Capabilities::isDebugger() { return values().isDebugger; }
void Capabilities::setIsDebugger(bool value) { values().isDebugger = value; }
double Capabilities::screenDPI() { return values().screenDPI; }
void Capabilities::setScreenDPI(double value) { values().screenDPI = value; }
std::string Capabilities::manufacturer() { return values().manufacturer; }
void Capabilities::setManufacturer(std::string value) { values().manufacturer = std::move(value); }
std::string Capabilities::cpuArchitecture() { return values().cpuArchitecture; }
void Capabilities::setCpuArchitecture(std::string value) { values().cpuArchitecture = std::move(value); }
std::string Capabilities::os() { return values().os; }
void Capabilities::setOs(std::string value) { values().os = std::move(value); }
std::string Capabilities::version() { return "LNX 1,0,0,0"; }
double Capabilities::screenResolutionX() { return values().resolutionX; }
double Capabilities::screenResolutionY() { return values().resolutionY; }
void Capabilities::setScreenResolution(double x, double y)
{
    values().resolutionX = x;
    values().resolutionY = y;
}
std::string Capabilities::language() { return values().language; }
void Capabilities::setLanguage(std::string value) { values().language = std::move(value); }

}
