#pragma once
// The restaurant's dining tables and the clients moving through them: it calls clients from the
// pool to free open tables, keeps the clients who sit waiting for a chef and those whose order
// was taken, sends a served client out and back to the pool, opens further tables when the
// new-table booster is bought, and saves which tables are open.
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/clients/Table.h"

namespace game {

class ObjectsPool;

class QueueController : public eng::Behaviour {
  public:
    static constexpr float kStartSpacing = 0.6f;  // between clients called at the scene start
    static constexpr float kOpenSpacing = 1.0f;   // between clients called to newly opened tables

    // Editor data. The list order is the order in which tables are filled, opened and saved; the
    // list never changes while the scene runs, so its tables can be held by address.
    eng::Ref<ObjectsPool> objectsPool;
    std::vector<Table> tables;

    std::deque<eng::Ref<eng::GameObject>> waitingClients;
    std::deque<eng::Ref<eng::GameObject>> clientsAwaitingOrders;

    bool HasWaitingClients() const { return !waitingClients.empty(); }
    // The oldest waiting client, taken out of the queue; none when nobody waits.
    eng::GameObject* GetNextWaitingClient();
    void AddClientToAwaitingOrders(eng::GameObject* client);
    bool HasClientsAwaitingOrders() const { return !clientsAwaitingOrders.empty(); }
    // The client's last portion was delivered: its table is freed (read CurrentTable before
    // calling), it walks out, and free tables are filled again in this frame.
    void ClientServed(eng::GameObject* client);
    void OpenNewTables(float numberOfTables);
    void CheckForFreeTableAndCallClient(float delay);

    eng::Routine CallClientsWithDelayCoroutine(float delay);
    void MoveClientToTable(eng::GameObject* client, Table& table);
    void AddClientToWaitingList(eng::GameObject* client);
    void FreeTableForClient(eng::GameObject* client);
    void MoveClientToExit(eng::GameObject* client);
    void LoadState();
    void SaveState();

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace game
