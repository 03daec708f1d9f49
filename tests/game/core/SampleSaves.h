/*
 * Builds one fixed save record whose rows differ from each other and mostly from the defaults, so
 * a field lost or mixed up while saving shows when records are compared.
 */
#pragma once
// Save records shaped like a first level well under way: 4 dishes of 3 stations, 4 chef slots,
// 6 tables and 12 bought boosters.
#include "engine/text/DateTime.h"
#include "game/core/GameData.h"

namespace coretest {

inline game::GameData MidLevelSave() {
    game::GameData g;
    const bool open[6] = {true, true, true, true, false, false};
    for (bool o : open) g.queueControllerData.tables.push_back({o});
    g.multiplicatorSaveData.usedBoosterIDs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    g.chefsData = {
        {5.0f, true, false}, {7.5f, true, true}, {7.5f, true, true}, {1.0f, false, false}};
    const char* names[4] = {"dish_01", "dish_02", "dish_03", "dish_04"};
    for (int i = 0; i < 4; ++i) {
        game::DishSaveData d;
        d.DishName = names[i];
        d.ISPurchased = {true, i < 3, i < 1};
        // The four dishes get levels 30, 23, 16 and 9, and stars 3, 2, 1 and 0.
        d.CurrentLevel = 30 - 7 * i;
        d.CurrentStars = 3 - i;
        d.CurrentBoosReward = i == 0 ? 2 : 1;
        d.CurrentBoosPreparationTime = i == 1 ? 2.0f : 1.0f;
        d.IsNewlyOpened = i == 3;
        d.SecondStationOpened = i < 3;
        d.MaxLevelReached = i == 0;
        d.IsAvalibleDish = true;
        g.dishSaveData.push_back(d);
    }
    g.coins = "123456789012345";
    g.diamonds = 42;
    g.currentLevel = "Level_1";
    g.levelOpened = true;
    // Must be false for the coins to survive a load: the loader clears them while a level change
    // is pending.
    g.ToTheNextLevel = false;
    g.beginningOfLevelEventSent = true;
    // The added ticks give a fraction of .1234567 seconds, so all seven decimals must survive the
    // time's text form.
    g.levelStartTime = eng::DateTime(
        eng::DateTime::FromParts(2026, 5, 1, 10, 20, 30).Ticks() + 1234567, eng::DateTimeKind::Utc);
    g.totalLevelPlayTime = 1234.5678;
    g.progressTrackingData = {true, true, true, false, false};
    return g;
}

}  // namespace coretest
