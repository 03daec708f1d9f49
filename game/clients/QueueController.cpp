/*
 * Runs clients through a loop: a pass over the tables takes a pooled client for a free open table,
 * the client walks there and joins waitingClients, and once served it frees the table, walks out
 * and returns to the pool. A client taken with GetNextWaitingClient has to be handed to
 * AddClientToAwaitingOrders by the caller, since ClientServed does nothing while that second queue
 * is empty. IsOccupied is shared by the passes and keeps a table from being given out twice.
 */
#include "game/clients/QueueController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/clients/ClientPositionPairTracker.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/ObjectsPool.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"

namespace game {

void QueueController::Fields(eng::FieldVisitor& v) {
    v.Field("objectsPool", objectsPool);
    v.Field("tables", tables);
}

void QueueController::Start() {
    if (tables.empty())
        eng::Debug::LogError("QueueController on '" + gameObject().Path() +
                             "' has no tables, so no client will come");
    if (!objectsPool)
        eng::Debug::LogError("QueueController on '" + gameObject().Path() +
                             "' has no client pool, so no client will come");
    for (size_t i = 0; i < tables.size(); ++i)
        if (!tables[i].Position)
            eng::Debug::LogError("QueueController on '" + gameObject().Path() + "': table " +
                                 std::to_string(i + 1) +
                                 " has no Position, so no client is called to it");
    // The saved open flags must be in place before the first pass, which skips closed tables.
    LoadState();
    StartCoroutine(CallClientsWithDelayCoroutine(kStartSpacing));
}

eng::GameObject* QueueController::GetNextWaitingClient() {
    if (waitingClients.empty()) return nullptr;
    eng::GameObject* client = waitingClients.front().get();
    waitingClients.pop_front();
    return client;
}

void QueueController::AddClientToAwaitingOrders(eng::GameObject* client) {
    clientsAwaitingOrders.emplace_back(client);
}

void QueueController::AddClientToWaitingList(eng::GameObject* client) {
    waitingClients.emplace_back(client);
}

eng::Routine QueueController::CallClientsWithDelayCoroutine(float delay) {
    // One pass over the tables; each table is marked occupied before any wait, so routines that
    // run side by side never call two clients to one table.
    for (size_t i = 0; i < tables.size(); ++i) {
        Table& table = tables[i];
        if (!table.IsOpen || table.IsOccupied || !table.Position) continue;
        eng::GameObject* client = objectsPool ? objectsPool->GetPooledObject() : nullptr;
        // With no client to be had the table stays free, so a later pass can still fill it.
        if (!client) continue;
        client->SetActive(true);
        table.IsOccupied = true;
        MoveClientToTable(client, table);
        // Waits only after a client was called, so skipped tables cost no time; a delay of 0 runs
        // the whole pass without a pause.
        if (delay > 0) co_await eng::WaitForSeconds{delay};
    }
}

void QueueController::CheckForFreeTableAndCallClient(float delay) {
    StartCoroutine(CallClientsWithDelayCoroutine(delay));
}

void QueueController::MoveClientToTable(eng::GameObject* client, Table& table) {
    auto* walker = client ? client->GetComponent<ClientsMovement>() : nullptr;
    if (!walker) return;
    eng::Ref<QueueController> self(this);
    eng::Ref<eng::GameObject> who(client);
    // This runs when the walk ends, so both references are tested again before the client joins
    // the queue.
    walker->MoveToPosition(table.Position->position(), [self, who] {
        if (self && who) self->AddClientToWaitingList(who.get());
    });
    // The walker keeps the address of this list element, which is how FreeTableForClient later
    // clears the flag on the very same table.
    walker->SetCurrentTable(&table);
    table.IsOccupied = true;
}

void QueueController::ClientServed(eng::GameObject* client) {
    if (clientsAwaitingOrders.empty()) return;
    // The oldest entry goes, whichever client it is: only the queue's length matters.
    clientsAwaitingOrders.pop_front();
    // The table has to be freed before the new pass starts, or that pass would skip it.
    FreeTableForClient(client);
    MoveClientToExit(client);
    StartCoroutine(CallClientsWithDelayCoroutine(0));
}

void QueueController::FreeTableForClient(eng::GameObject* client) {
    auto* walker = client ? client->GetComponent<ClientsMovement>() : nullptr;
    if (!walker || !walker->CurrentTable()) return;
    walker->CurrentTable()->IsOccupied = false;
    // With the link cleared, a second call for this client returns early and cannot free a table
    // since given to someone else.
    walker->SetCurrentTable(nullptr);
}

void QueueController::MoveClientToExit(eng::GameObject* client) {
    if (!client) return;
    auto* walker = client->GetComponent<ClientsMovement>();
    auto* tracker = client->GetComponent<ClientPositionPairTracker>();
    if (!walker || !tracker || !tracker->CurrentPair || !tracker->CurrentPair->endPosition) return;
    eng::Ref<ObjectsPool> pool = objectsPool;
    eng::Ref<eng::GameObject> who(client);
    eng::Ref<ClientsMovement> feet(walker);
    walker->MoveToPosition(tracker->CurrentPair->endPosition->position(), [pool, who, feet] {
        if (pool && who) pool->ReturnObjectToPool(who.get());
        if (feet) feet->SetIsOrderTaken(false);
    });
}

void QueueController::OpenNewTables(float numberOfTables) {
    int opened = 0;
    for (Table& table : tables) {
        // The limit is compared as a float, so a fraction rounds up: 1.5 opens two tables, as 0
        // and 1 are below it and 2 is not.
        if (static_cast<float>(opened) < numberOfTables && !table.IsOpen) {
            table.IsOpen = true;
            ++opened;
            eng::Debug::Log("Новый стол открыт.");
        }
    }
    if (opened == 0)
        eng::Debug::Log("Все столы уже открыты или нет доступных столов для открытия.");
    else
        for (int i = 0; i < opened; ++i)
            StartCoroutine(CallClientsWithDelayCoroutine(kOpenSpacing));
    SaveState();
}

void QueueController::SaveState() {
    // Starts from the stored record and replaces just the table part, so the rest of the progress
    // is kept.
    GameData data = SaveSystem::LoadGameData();
    QueueControllerData record;
    for (const Table& table : tables) record.tables.push_back({table.IsOpen});
    data.queueControllerData = std::move(record);
    SaveSystem::SaveGameData(data);
}

void QueueController::LoadState() {
    GameDataManager* manager = GameDataManager::Instance.get();
    if (!manager) return;
    const std::vector<QueueControllerData::TableData>& saved =
        manager->GetGameData().queueControllerData.tables;
    // Matches tables by index up to the shorter list: with 3 saved and 5 in the scene, the last 2
    // keep their editor flag.
    size_t n = std::min(saved.size(), tables.size());
    for (size_t i = 0; i < n; ++i) tables[i].IsOpen = saved[i].IsOpen;
}

}  // namespace game
