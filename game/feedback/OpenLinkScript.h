#pragma once
// A button action that opens the web link set in the scene (privacy policy, terms of use) with
// the platform's link opener.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class OpenLinkScript : public eng::Behaviour {
  public:
    std::string url;

    void Fields(eng::FieldVisitor& v) override;
    void OpenLink();
};

}  // namespace game
