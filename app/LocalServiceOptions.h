#pragma once
// The command-line options of the local services that stand in for the phone's: how rewarded
// videos load, who answers the notification permission, and the notification that started the
// run. They hold for the whole process, across restarts of the game within it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/NotificationPermission.h"
#include "engine/platform/RewardedAds.h"

namespace game {

class LocalServiceOptions {
  public:
    static constexpr const char* kUsage =
        "  --ad-fill FILL        how rewarded videos load: loads[:SECONDS] (default loads:2),\n"
        "                        nofill[:SECONDS], fail or never\n"
        "  --notification-permission allow|deny|ask\n"
        "                        answer the notification permission without a dialog, or ask\n"
        "                        in one (the window asks and headless runs deny by default)\n"
        "  --open-notification TITLE\n"
        "                        start as if the player opened the notification TITLE\n";

    // Takes argv[i] (and its value) when it is one of these options: true when taken, with `i`
    // on the value; false with `error` set when the value is missing or wrong; false with `error`
    // empty when the option is another one.
    bool Take(int argc, char** argv, int& i, std::string& error);
    // Hands the chosen values to the services. A run that draws (the window, or an offscreen
    // screenshot run) asks the player by default; a headless one, where nobody could, denies.
    void Apply(bool drawn) const;

  private:
    std::optional<eng::AdFillSetting> adFill_;
    std::optional<eng::PermissionAnswer> permission_;
    std::string openedTitle_;
    bool opened_ = false;
};

}  // namespace game
