/*
 * Declares static getters for facts about the device, most of them paired with a setter that
 * replaces the value. The version can be read but has no setter here, and the two resolution axes
 * are read separately but set together.
 */
#pragma once

#include <string>

namespace runtime::system {

// What the platform reports about the device. Every value can be set, for tests.
class Capabilities {
public:
    static bool isDebugger();
    static void setIsDebugger(bool value);
    static double screenDPI();
    static void setScreenDPI(double value);
    static std::string manufacturer();
    static void setManufacturer(std::string value);
    static std::string cpuArchitecture();
    static void setCpuArchitecture(std::string value);
    static std::string os();
    static void setOs(std::string value);
    static std::string version();
    static double screenResolutionX();
    static double screenResolutionY();
    static void setScreenResolution(double x, double y);
    static std::string language();
    static void setLanguage(std::string value);
};

}
