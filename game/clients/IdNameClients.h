#pragma once
// The id and kind of a client template, for telling templates apart in the editor and in logs.
#include "engine/core/Behaviour.h"
#include "game/clients/ClientType.h"

namespace game {

class IdNameClients : public eng::Behaviour {
  public:
    int id = 0;
    ClientType clientType = ClientType::Заяц;

    int Id() const { return id; }
    void SetId(int v) { id = v; }
    ClientType Type() const { return clientType; }
    void SetType(ClientType t) { clientType = t; }

    void Fields(eng::FieldVisitor& v) override;
};

}  // namespace game
