/*
 * Take reads one option and its value from the command line into the members, and Apply later
 * passes them to the engine's services through static calls. main offers each argument to Take
 * before trying its own options, and calls Apply once, after parsing and before the run starts.
 */
#include "app/LocalServiceOptions.h"

#include "engine/platform/LocalNotifications.h"

namespace game {

bool LocalServiceOptions::Take(int argc, char** argv, int& i, std::string& error) {
    // Cleared first, because the caller tells another option from a bad value by this text alone.
    error.clear();
    const std::string_view option = argv[i];
    const bool known = option == "--ad-fill" || option == "--notification-permission" ||
                       option == "--open-notification";
    if (!known) return false;
    if (i + 1 >= argc) {
        error = std::string(option) + " needs a value";
        return false;
    }
    const std::string value = argv[++i];
    if (option == "--ad-fill") {
        adFill_ = eng::AdFillSetting::Parse(value);
        if (!adFill_) {
            error = "--ad-fill needs loads[:SECONDS], nofill[:SECONDS], fail or never";
            return false;
        }
    } else if (option == "--notification-permission") {
        permission_ = eng::NotificationPermission::ParseAnswer(value);
        if (!permission_) {
            error = "--notification-permission needs allow, deny or ask";
            return false;
        }
    } else {
        if (value.empty()) {
            error = "--open-notification needs the notification's title";
            return false;
        }
        openedTitle_ = value;
        opened_ = true;
    }
    return true;
}

void LocalServiceOptions::Apply(bool drawn) const {
    // Without --ad-fill no call is made, so the service keeps its own setting.
    if (adFill_) eng::RewardedAds::SetFill(*adFill_);
    // An explicit answer wins over the kind of run: with ask, even a headless run gets AskPlayer.
    eng::NotificationPermission::SetAnswer(permission_.value_or(
        drawn ? eng::PermissionAnswer::AskPlayer : eng::PermissionAnswer::Deny));
    if (opened_) eng::LocalNotifications::SetLaunchNotification(openedTitle_);
}

}  // namespace game
