#include "app/LocalServiceOptions.h"

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NotificationPermission.h"
#include "engine/platform/RewardedAds.h"

namespace game {

bool LocalServiceOptions::Take(int argc, char** argv, int& i, std::string& error) {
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
        if (!eng::AdFillSetting::Parse(value)) {
            error = "--ad-fill needs loads[:SECONDS], nofill[:SECONDS], fail or never";
            return false;
        }
        adFill_ = value;
    } else if (option == "--notification-permission") {
        if (!eng::NotificationPermission::ParseAnswer(value)) {
            error = "--notification-permission needs allow, deny or ask";
            return false;
        }
        permission_ = value;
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
    if (!adFill_.empty()) eng::RewardedAds::SetFill(*eng::AdFillSetting::Parse(adFill_));
    if (!permission_.empty())
        eng::NotificationPermission::SetAnswer(
            eng::NotificationPermission::ParseAnswer(permission_));
    else
        eng::NotificationPermission::SetAnswer(drawn ? eng::PermissionAnswer::AskPlayer
                                                     : eng::PermissionAnswer::Deny);
    if (opened_) eng::LocalNotifications::SetLaunchNotification(openedTitle_);
}

}  // namespace game
